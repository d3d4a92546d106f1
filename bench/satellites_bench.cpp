// The satellite theories: one state each (the events search calls the
// Galilean and Saturnian ones thousands of times per window).
#include "ephemlib/ephemlib.h"

#include <benchmark/benchmark.h>

namespace {

void BM_JupiterSat(benchmark::State& state)
{
    double st[6], t = 9000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JupiterSat(t, 1, st));
        t += 0.01;
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_JupiterSat);

void BM_SaturnSat(benchmark::State& state)
{
    double st[6], t = 16000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaturnSat(t, t - 7305.0, 6, st));
        t += 0.01;
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_SaturnSat);

void BM_UranusSat(benchmark::State& state)
{
    double st[6], t = 16000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UranusSat(t, 1, st));
        t += 0.01;
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_UranusSat);

void BM_MarsSat(benchmark::State& state)
{
    double st[6], t = 9000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MarsSat(t, 1, st));
        t += 0.01;
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_MarsSat);

// Himalia 25 years from the epoch of its elements: the cost grows with it.
void BM_JupiterFaint25Years(benchmark::State& state)
{
    double st[6], jd = 2461000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JupiterFaint(jd, 0, st));
        jd += 0.01;
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_JupiterFaint25Years);

} // namespace
