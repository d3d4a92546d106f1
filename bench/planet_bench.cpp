// Planet for each body of the analytic theories: positions per second.
#include "ephemlib/ephemlib.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_Planet(benchmark::State& state)
{
    const int body = static_cast<int>(state.range(0));
    std::vector<double> d{2451545.0, 0.0};
    double st[6];
    double fraction = 0.0;
    int day = 0;
    for (auto _ : state) {
        // A new date each time, inside every body's window (the state's
        // iteration count does not move inside the loop).
        fraction += 0.37;
        if (fraction >= 1.0) fraction -= 1.0;
        day = (day + 1) % 7000;
        d[0] = 2451545.0 + day;
        d[1] = fraction;
        benchmark::DoNotOptimize(Planet(d, body, st));
        benchmark::DoNotOptimize(st);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("positions");
}

BENCHMARK(BM_Planet)
    ->ArgName("body")
    ->Arg(1)->Arg(100)->Arg(200)->Arg(300)->Arg(301)->Arg(302)->Arg(400)->Arg(500)->Arg(600)
    ->Arg(700)->Arg(800)->Arg(900)->Arg(1000)->Arg(1100)->Arg(1200)->Arg(1300);

} // namespace
