// The "1-When" page's two tables for 100,000 dates, written into real
// worksheets, and the sidereal table against its floor: one nutation of the
// model in use per date plus the same fill of the grid (nine cells a row).
// Reported as seconds and as the ratio sidereal / floor (goal: at most 1.3),
// all in one run.
#include "shell/pages/when_dates.h"
#include "shell/pages/when_tables.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include "core/engine/precession_nutation.h"
#include "core/time/julian_day.h"

#include "bench/offscreen_app.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Rows = 100'000;

std::vector<Instant> Dates()
{
    DateSteps steps;  // one day
    return BuildDates(InstantFromJD(TimeScaleTT, 2451545.0), steps, Rows, {}).dates;
}

struct Seconds {
    double wall = 0;
    double processor = 0;  // what a loaded machine does not blur
};

// The time `fill` takes writing into a fresh worksheet.
Seconds SecondsToFill(const std::function<void(WorksheetGrid&)>& fill)
{
    CKelvaneDoc* doc = NewWorksheet();
    std::unique_ptr<CKelvaneView> view(doc->view);
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t ticks = std::clock();
    fill(*doc->worksheet);
    Seconds taken;
    taken.processor = static_cast<double>(std::clock() - ticks) / CLOCKS_PER_SEC;
    taken.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return taken;
}

// One nutation a date and nine number cells a row, as the sidereal table
// writes them.
void NutationAndFill(WorksheetGrid& grid, const std::vector<Instant>& dates)
{
    StartSheet(grid, 9, Rows + 4);
    double record[ObliquityRecordSize];
    for (int j = 0; j < Rows; ++j) {
        ObliquityAndNutation(dates[static_cast<std::size_t>(j)], record);
        benchmark::DoNotOptimize(record);
        for (int c = 0; c < 9; ++c)
            grid.WriteStyledCell(c, 4 + j, PresetStyle::Number, "12:34:56.7890");
    }
}

void BM_WhenTablesOf100000Dates(benchmark::State& state)
{
    OffscreenBenchApp();
    const std::vector<Instant> dates = Dates();
    Seconds shown, sidereal, floor;
    const auto add = [](Seconds& sum, Seconds s) {
        sum.wall += s.wall;
        sum.processor += s.processor;
    };
    for (auto _ : state) {
        add(shown, SecondsToFill([&](WorksheetGrid& g) { WriteDatesTable(g, dates, Rows); }));
        add(sidereal, SecondsToFill([&](WorksheetGrid& g) { WriteSiderealTable(g, dates, Rows); }));
        add(floor, SecondsToFill([&](WorksheetGrid& g) { NutationAndFill(g, dates); }));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ShowDates_s"] = shown.wall / n;
    state.counters["ShowDates_cpu_s"] = shown.processor / n;
    state.counters["Sidereal_s"] = sidereal.wall / n;
    state.counters["Sidereal_cpu_s"] = sidereal.processor / n;
    state.counters["Floor_s"] = floor.wall / n;
    state.counters["Floor_cpu_s"] = floor.processor / n;
    state.counters["SiderealOverFloor_cpu"] = floor.processor > 0 ? sidereal.processor / floor.processor : 0.0;
}
BENCHMARK(BM_WhenTablesOf100000Dates)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
