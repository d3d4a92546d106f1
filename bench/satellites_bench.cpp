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

// A table of Himalia: 1,000 rows a day apart from 1700 January 1, the first
// row included (the path from the epoch of the elements back to 1700 is
// integrated once per process: the first iteration carries it).
void BM_Himalia1000RowsIn1700(benchmark::State& state)
{
    double st[6];
    for (auto _ : state) {
        for (int row = 0; row < 1000; ++row) {
            benchmark::DoNotOptimize(JupiterFaint(2341972.5 + row, 0, st));
            benchmark::DoNotOptimize(st);
        }
    }
    state.SetItemsProcessed(1000 * state.iterations());
}
// Once, first: the table as a fresh program computes it; then again, with the
// path in place.
BENCHMARK(BM_Himalia1000RowsIn1700)->Name("BM_Himalia1000RowsIn1700/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Himalia1000RowsIn1700)->Unit(benchmark::kMillisecond);

} // namespace
