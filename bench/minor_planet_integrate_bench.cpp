// The orbit integrator: 1,000 main-belt bodies over 100 years (366 blocks
// of 100 days) at a 1-day step with the analytic perturbers, on one thread
// and on all cores; the block set-up of the perturbers against the nine
// runs fitted straight from the position engine; one thread against all
// cores within one run; and the first 1,000 bodies of the default set over
// 20 years.
#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/integration/orbit_perturbers.h"
#include "tests/support/main_belt_set.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>

namespace {

MinorPlanetSet MainBelt(int bodies) { return testing_support::MainBeltSet(bodies); }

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

// The default set's first 1,000 bodies (LargestAsteroids.bin) over 20 years
// (73 blocks of 100 days) at a 1-day step with the analytic perturbers, on
// one thread and on all cores: the run of the page's "Integrate" on real
// orbits; and on one thread over the century. Each iteration reads the file
// again, outside the timing.
MinorPlanetSet FirstBodiesOfDefaultSet(int bodies)
{
    MinorPlanetSet set;
    std::ifstream in(KELVANE_DEFAULT_MINOR_PLANETS, std::ios::binary);
    if (!in || ReadMinorPlanetFile(set, in))
        return {};
    if (set.records.size() > static_cast<std::size_t>(bodies))
        set.records.resize(static_cast<std::size_t>(bodies));
    return set;
}

void BM_IntegrateDefaultSet(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        MinorPlanetSet set = FirstBodiesOfDefaultSet(1000);
        AnalyticOrbitPerturbers perturbers;
        state.ResumeTiming();
        if (set.records.empty()) {
            state.SkipWithError("the default set could not be read");
            break;
        }
        const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, static_cast<int>(state.range(1)), 1.0, perturbers, threads);
        if (outcome.failed)
            state.SkipWithError(outcome.message.c_str());
        benchmark::DoNotOptimize(set.records.back().states.data.back());
    }
}
BENCHMARK(BM_IntegrateDefaultSet)->ArgNames({"threads", "blocks"})->Args({1, 73})->Args({0, 73})->Args({1, 366})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

template <typename Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One block's perturbers: the integrator's set-up, and the nine runs fitted
// with every node taken from the position engine (the Sun's offset from
// the barycentre computed again at each of them). The counter
// "engine / set-up" is how many times longer the engine's runs take.
void BM_BlockSetUp(benchmark::State& state)
{
    static constexpr char frame[4] = {'0', '0', '0', '0'};
    double setUp = 0.0;
    double engine = 0.0;
    double t = 2451545.0;
    for (auto _ : state) {
        AnalyticOrbitPerturbers perturbers;
        setUp += SecondsOf([&] { perturbers.SetUpPerturbers(true, t); });
        std::array<ChebyshevPieceRun, AnalyticPerturberCount> runs;
        engine += SecondsOf([&] {
            for (std::size_t j = 0; j < runs.size(); ++j) {
                const AnalyticPerturber& body = AnalyticPerturbers[j];
                BuildPieceRun(body.body, BarycentreId, frame, body.pieces, body.coefficients, t,
                              t + OrbitBlockDays, runs[j]);
            }
        });
        benchmark::DoNotOptimize(runs.back().pieces.back().coefficients.data.back());
        t += OrbitBlockDays;
    }
    state.counters["set-up ms"] = 1e3 * setUp / static_cast<double>(state.iterations());
    state.counters["engine ms"] = 1e3 * engine / static_cast<double>(state.iterations());
    state.counters["engine / set-up"] = engine / setUp;
}
BENCHMARK(BM_BlockSetUp)->Unit(benchmark::kMillisecond)->Iterations(50);

// 1,000 bodies over 100 years on one thread and on all cores, one after the
// other in each iteration. The counter "all cores / one thread" above 1
// means the threads slow the run down.
void BM_ThreadsAgainstOneThread(benchmark::State& state)
{
    double one = 0.0;
    double all = 0.0;
    for (auto _ : state) {
        for (int threads : {1, 0}) {
            MinorPlanetSet set = MainBelt(1000);
            AnalyticOrbitPerturbers perturbers;
            (threads == 1 ? one : all) += SecondsOf([&] {
                if (IntegrateStates(set, IntegrateForward, 366, 1.0, perturbers, threads).failed)
                    state.SkipWithError("the integration failed");
            });
        }
    }
    state.counters["one thread s"] = one / static_cast<double>(state.iterations());
    state.counters["all cores s"] = all / static_cast<double>(state.iterations());
    state.counters["all cores / one thread"] = all / one;
}
BENCHMARK(BM_ThreadsAgainstOneThread)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
