// Every solar eclipse of 1900 to 2100 found and computed as the Moon-phases
// list and its eclipse buttons do it: the Moon's latitude at each new Moon,
// then the whole eclipse where a button shows; beside it the position
// requests alone, to see their share.
#include "core/bodies/body_id.h"
#include "core/chebyshev/chebyshev_columns.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"
#include "ephemeris/moon/syzygy_latitude.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr double From1900 = 2415020.5;
constexpr double To2100 = 2488069.5;

bool HasEclipseButton(double jdTT) { return *SolarEclipseButtonText(MoonAbsoluteEclipticLatitude(jdTT)) != '\0'; }

template <typename Visit>
void ForEachNewMoon(Visit visit)
{
    for (int k = -1237; k <= 1237; ++k) {
        const double jd = MoonPhaseInstant(0, k);
        if (jd >= From1900 && jd < To2100)
            visit(jd);
    }
}

void BM_SolarEclipses1900To2100(benchmark::State& state)
{
    int eclipses = 0;
    for (auto _ : state) {
        eclipses = 0;
        ForEachNewMoon([&](double jd) {
            if (!HasEclipseButton(jd))
                return;
            SolarEclipse e;
            ComputeSolarEclipse(e, jd);
            if (e.type != NoEclipse)
                ++eclipses;
        });
    }
    state.counters["eclipses"] = eclipses;
}

// The same position requests without anything else: the latitude at
// every new Moon, the Moon and the Sun at the seven nodes of each fit.
void BM_PositionRequestsOfTheEclipses(benchmark::State& state)
{
    int requests = 0;
    for (auto _ : state) {
        requests = 0;
        ForEachNewMoon([&](double jd) {
            ++requests;
            if (!HasEclipseButton(jd))
                return;
            double s[8];
            for (double node : ChebyshevNodes(7, jd - 0.2, jd + 0.2)) {
                const Instant t = InstantFromJD(TimeScaleTT, node);
                benchmark::DoNotOptimize(ComputeBodyState(t, MoonId, EarthId, "00NL", s));
                benchmark::DoNotOptimize(ComputeBodyState(t, SunId, EarthId, "00NL", s));
                requests += 2;
            }
        });
    }
    state.counters["requests"] = requests;
}

BENCHMARK(BM_SolarEclipses1900To2100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionRequestsOfTheEclipses)->Unit(benchmark::kMillisecond);

} // namespace
