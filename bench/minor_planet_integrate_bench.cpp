// The orbit integrator: 1,000 main-belt bodies over 100 years (366 blocks
// of 100 days) at a 1-day step with the analytic perturbers, on one thread
// and on all cores.
#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

MinorPlanetSet MainBelt(int bodies)
{
    MinorPlanetSet set;
    set.epoch = 2451545.0;
    for (int k = 0; k < bodies; ++k) {
        MinorPlanetRecord record;
        record.number = k + 1;
        record.name = "Body";
        const double r = 2.1 + 1.2 * k / bodies;
        const double phase = 0.37 * k;
        const double speed = 0.01720209895 / std::sqrt(r);
        const double tilt = 0.1 * std::sin(0.7 * k);
        record.states.rows = 1;
        record.states.columns = 6;
        record.states.data = {r * std::cos(phase),
                              r * std::sin(phase) * std::cos(tilt),
                              r * std::sin(phase) * std::sin(tilt),
                              -speed * std::sin(phase),
                              speed * std::cos(phase) * std::cos(tilt),
                              speed * std::cos(phase) * std::sin(tilt)};
        set.records.push_back(record);
    }
    return set;
}

void BM_IntegrateCentury(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    const int bodies = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        MinorPlanetSet set = MainBelt(bodies);
        AnalyticOrbitPerturbers perturbers;
        state.ResumeTiming();
        const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, 366, 1.0, perturbers, threads);
        if (outcome.failed)
            state.SkipWithError(outcome.message.c_str());
        benchmark::DoNotOptimize(set.records.back().states.data.back());
    }
}
// Threads (1: one, 0: all cores) and bodies; one body measures the
// perturbers' share.
BENCHMARK(BM_IntegrateCentury)->Args({1, 1000})->Args({0, 1000})->Args({1, 1})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
