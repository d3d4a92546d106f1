// Reading positions from a JPL ephemeris file at random dates.
#include "ephemlib/ephemlib.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The file to read: $KELVANE_JPL_FILE, or the DE405 test file of the build.
const char* JplPath()
{
    if (const char* path = std::getenv("KELVANE_JPL_FILE"))
        return path;
    return "build/tests/ephemlib/jpl/de405/UNIX.405";
}

void BM_JplEphRandomDates(benchmark::State& state)
{
    if (JPLopen(JplPath())) {
        state.SkipWithError("cannot open the JPL file (set KELVANE_JPL_FILE)");
        return;
    }
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> dates(2437000.0, 2473000.0);
    std::vector<std::vector<double>> jds(4096);
    for (auto& d : jds) {
        const double jd = dates(random);
        d = {std::floor(jd), jd - std::floor(jd)};
    }
    double st[6];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JPLeph(jds[i++ % jds.size()], static_cast<int>(state.range(0)), 11, st));
    }
    state.counters["positions/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JplEphRandomDates)->Arg(3)->Arg(5)->Arg(10);

} // namespace
