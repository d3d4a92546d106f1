// The series kernels against their shape before a group's eight lanes were
// taken as one vector (LaneLoops, for every vector width), in one run: every
// iteration sums all the terms of one theory's three coordinates at a batch
// of dates with each shape in turn, the first shape alternating, and the
// counters give the median over the iterations of each shape's time and of
// their ratio ("today / earlier" at or below 1: no slower). Both are built
// here for each of the kernels' vector widths (AVX-512, AVX2, SSE2), so that
// every width a machine has is measured, not only the one the library picks
// there. The shapes must give the same bits; the benchmark stops if they do
// not.
#include "bench/median.h"
#include "ephemlib/analytic/series_columns.h"
#include "ephemlib/analytic/series_kernel.h"
#include "ephemlib/analytic/series_sum_targets.h"
#include "ephemlib/analytic/lane_loop_series_sums.h"
#include "ephemlib/analytic/vector_series_sums.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

using namespace ephemlib::analytic;

using CosineKernel = void (*)(const CosineColumns&, double, double&, double*);
using SineKernel = void (*)(const SineColumns&, double, double&, double*);

struct KernelShape {
    CosineKernel cosines;
    SineKernel sines;
};

// Today the library takes VectorLanes with AVX-512 and without AVX2,
// LaneLoops with AVX2; before, LaneLoops for every width.
struct Width {
    KernelShape today;
    KernelShape earlier;
    bool (*available)();
};

// 0 AVX-512 (x86-64-v4), 1 AVX2 (x86-64-v3), 2 SSE2 (x86-64).
const Width kWidths[] = {
    {{&SumsAvx512<VectorLanes, CosineColumns>, &SumsAvx512<VectorLanes, SineColumns>},
     {&SumsAvx512<LaneLoops, CosineColumns>, &SumsAvx512<LaneLoops, SineColumns>},
     [] { return ephemlib::VectorLevel() >= 2; }},
    {{&SumsAvx2<LaneLoops, CosineColumns>, &SumsAvx2<LaneLoops, SineColumns>},
     {&SumsAvx2<LaneLoops, CosineColumns>, &SumsAvx2<LaneLoops, SineColumns>},
     [] { return ephemlib::VectorLevel() >= 1; }},
    {{&SumsBase<VectorLanes, CosineColumns>, &SumsBase<VectorLanes, SineColumns>},
     {&SumsBase<LaneLoops, CosineColumns>, &SumsBase<LaneLoops, SineColumns>},
     [] { return true; }},
};

constexpr int kDatesPerBatch = 16;

// Series 1..8 the VSOP87 planets, 0 ELP/MPP02's Moon.
const SeriesColumns& ColumnsOf(int series) { return series == 0 ? ElpMpp02Columns() : Vsop87Columns(series); }

// The sum of every power's sum and rate of the three coordinates at the
// batch of dates from t (millennia or centuries, as the theory counts).
double SumTheory(const SeriesColumns& columns, const KernelShape& shape, double t, bool withRate)
{
    double total = 0.0;
    for (int date = 0; date < kDatesPerBatch; ++date, t += 3.7e-4) {
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < columns.Powers(c); ++k) {
                double value = 0.0;
                double rate = 0.0;
                if (columns.table().width == 3)
                    shape.cosines(columns.Cosines(c, k), t, value, withRate ? &rate : nullptr);
                else
                    shape.sines(columns.Sines(c, k), t, value, withRate ? &rate : nullptr);
                total += value + rate;
            }
        }
    }
    return total;
}

void BM_KernelsAgainstEarlierShape(benchmark::State& state)
{
    const Width& width = kWidths[state.range(2)];
    if (!width.available()) {
        state.SkipWithError("the machine has not this vector width");
        return;
    }
    const KernelShape& kToday = width.today;
    const KernelShape& kEarlier = width.earlier;
    const SeriesColumns& columns = ColumnsOf(static_cast<int>(state.range(0)));
    const bool withRate = state.range(1) != 0;
    std::vector<double> today, earlier, ratio;
    double t = -0.2;
    bool todayFirst = true;
    for (auto _ : state) {
        std::array<double, 2> seconds{};
        std::array<double, 2> sums{};
        for (int turn = 0; turn < 2; ++turn) {
            const bool isToday = (turn == 0) == todayFirst;
            const auto start = std::chrono::steady_clock::now();
            sums[isToday ? 0 : 1] = SumTheory(columns, isToday ? kToday : kEarlier, t, withRate);
            seconds[isToday ? 0 : 1] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (sums[0] != sums[1]) {
            state.SkipWithError("the two shapes give different sums");
            break;
        }
        benchmark::DoNotOptimize(sums);
        today.push_back(seconds[0]);
        earlier.push_back(seconds[1]);
        ratio.push_back(seconds[0] / seconds[1]);
        todayFirst = !todayFirst;
        t += 0.0123;
        if (t > 0.2) t -= 0.4;
    }
    if (ratio.empty()) return;
    state.counters["today us"] = 1e6 * Median(today) / kDatesPerBatch;
    state.counters["earlier us"] = 1e6 * Median(earlier) / kDatesPerBatch;
    state.counters["today / earlier"] = Median(ratio);
}
// Series (0 the Moon, 1..8 Mercury .. Neptune), rates (0 positions, 1 with
// the rates) and width (0 AVX-512, 1 AVX2, 2 SSE2).
BENCHMARK(BM_KernelsAgainstEarlierShape)
    ->ArgNames({"series", "rates", "width"})
    ->ArgsProduct({{1, 3, 4, 0}, {0, 1}, {0, 1, 2}})
    ->MinTime(0.5);

} // namespace
