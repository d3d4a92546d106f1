// Every lunar eclipse of 1900-2100 with its circumstances: the full Moons
// of the phases series, the latitude filter of the phases list, and for
// each eclipse the middle, the contacts and their position angles.
#include "ephemeris/eclipses/lunar_eclipse.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/moon/syzygy_latitude.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LunarEclipses1900To2100(benchmark::State& state)
{
    const int first = FirstLunationIndex(1900, 2415020.5);
    const double end = 2488069.5;  // 2100 January 1
    int eclipses = 0;
    for (auto _ : state) {
        eclipses = 0;
        double checksum = 0.0;
        for (int k = first; MoonPhaseInstant(0, k) <= end; ++k) {
            const double full = MoonPhaseInstant(2, k + 0.5);
            if (!LunarEclipsePossible(MoonAbsoluteEclipticLatitude(full)))
                continue;
            const LunarEclipseGeometry g1 = LunarEclipseAt(full, DanjonCorrection);
            if (g1[0] == NoLunarEclipse)
                continue;
            ++eclipses;
            const double firstMiddle = full + g1[4];
            const LunarEclipseGeometry g = LunarEclipseAt(firstMiddle, DanjonCorrection);
            const double middle = firstMiddle + g[4];
            checksum += MoonPositionAngle(middle - g[1]) + MoonPositionAngle(middle + g[1]);
            if (g[0] > PenumbralLunarEclipse)
                checksum += MoonPositionAngle(middle - g[2]) + MoonPositionAngle(middle + g[2]);
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["eclipses"] = eclipses;
}
BENCHMARK(BM_LunarEclipses1900To2100)->Unit(benchmark::kMillisecond);

} // namespace
