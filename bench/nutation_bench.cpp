// The IAU 2000A nutation: ERFA's eraNut00a (the angles alone), the rates as
// a central difference of two eraNut00a evaluations, and the library's own
// series giving the angles and their rates in one pass, at a new date each
// iteration.
#include "ephemlib/nutation_2000a.h"

#include <benchmark/benchmark.h>
#include <erfa.h>

namespace {

double NextDay(double& day)
{
    day += 0.37;
    if (day > 7000.0)
        day = 0.0;
    return day;
}

void BM_EraNut00a(benchmark::State& state)
{
    double day = 0.0, psi, eps;
    for (auto _ : state) {
        eraNut00a(2451545.0, NextDay(day), &psi, &eps);
        benchmark::DoNotOptimize(psi);
        benchmark::DoNotOptimize(eps);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EraNut00aCentralDifference(benchmark::State& state)
{
    const double h = 1.0 / 128.0;
    double day = 0.0, psi[2], eps[2];
    for (auto _ : state) {
        NextDay(day);
        eraNut00a(2451545.0, day - h, &psi[0], &eps[0]);
        eraNut00a(2451545.0, day + h, &psi[1], &eps[1]);
        benchmark::DoNotOptimize((psi[1] - psi[0]) / (2 * h));
        benchmark::DoNotOptimize((eps[1] - eps[0]) / (2 * h));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Nutation2000aWithRates(benchmark::State& state)
{
    double day = 0.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ephemlib::Nutation2000aWithRates(2451545.0, NextDay(day)));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_EraNut00a);
BENCHMARK(BM_EraNut00aCentralDifference);
BENCHMARK(BM_Nutation2000aWithRates);

} // namespace
