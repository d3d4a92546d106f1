// The orbit integrator: 1,000 main-belt bodies over 100 years (366 blocks
// of 100 days) at a 1-day step with the analytic perturbers, on one thread
// and on all cores; the block set-up of the perturbers against the nine
// runs fitted straight from the position engine; one thread against all
// cores within one run; the first 1,000 bodies of the default set over
// 20 years; and the same on one thread against the integrator's earlier
// shape within one run.
#include "bench/earlier_orbit_integrator.h"
#include "bench/median.h"
#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/integration/orbit_perturbers.h"
#include "tests/support/main_belt_set.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The default set's first 1,000 bodies on one thread, today's integrator
// and its earlier shape in turn (the first alternating), each from the
// file read again outside the timing. The counters give the median of
// each and of the pairs' ratios ("today / earlier" below 1: today's is
// faster), and how far apart the two put any body at the end, in km: the
// earlier shape fits the perturbers differently, so the rows agree to
// well within the integration's own error, not to the bit.
void BM_OneThreadAgainstEarlierShape(benchmark::State& state)
{
    const int blocks = static_cast<int>(state.range(0));
    std::vector<double> today, earlier, ratio;
    double apartKm = 0.0;
    for (auto _ : state) {
        double seconds[2] = {0.0, 0.0};
        MinorPlanetSet sets[2];
        const bool todayFirst = today.size() % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool todays = (turn == 0) == todayFirst;
            MinorPlanetSet& set = sets[todays ? 0 : 1];
            set = FirstBodiesOfDefaultSet(1000);
            if (set.records.empty()) {
                state.SkipWithError("the default set could not be read");
                return;
            }
            bool ok = true;
            if (todays) {
                AnalyticOrbitPerturbers perturbers;
                seconds[0] = SecondsOf([&] {
                    ok = !IntegrateStates(set, IntegrateForward, blocks, 1.0, perturbers, 1).failed;
                });
            } else {
                earlier_shape::AnalyticOrbitPerturbers perturbers;
                seconds[1] = SecondsOf([&] { ok = earlier_shape::IntegrateForward(set, blocks, 1.0, perturbers); });
            }
            if (!ok) {
                state.SkipWithError("the integration failed");
                return;
            }
        }
        for (std::size_t j = 0; j < sets[0].records.size(); ++j) {
            const std::vector<double>& a = sets[0].records[j].states.data;
            const std::vector<double>& b = sets[1].records[j].states.data;
            if (a.size() != b.size()) {
                state.SkipWithError("the two shapes wrote different numbers of rows");
                return;
            }
            const std::size_t last = a.size() - 6;
            apartKm = std::max(apartKm, 1.495978707e8 * std::hypot(a[last] - b[last], a[last + 1] - b[last + 1],
                                                                    a[last + 2] - b[last + 2]));
        }
        today.push_back(seconds[0]);
        earlier.push_back(seconds[1]);
        ratio.push_back(seconds[0] / seconds[1]);
    }
    state.counters["today s"] = Median(today);
    state.counters["earlier s"] = Median(earlier);
    state.counters["today / earlier"] = Median(ratio);
    state.counters["apart km"] = apartKm;
}
BENCHMARK(BM_OneThreadAgainstEarlierShape)->ArgName("blocks")->Arg(73)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();

}  // namespace
