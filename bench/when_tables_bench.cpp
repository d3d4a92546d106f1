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

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Rows = 100'000;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "when_tables_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

std::vector<Instant> Dates()
{
    DateSteps steps;  // one day
    return BuildDates(InstantFromJD(TimeScaleTT, 2451545.0), steps, Rows, {});
}

// Seconds taken by `fill` writing into a fresh worksheet.
double SecondsToFill(const std::function<void(WorksheetGrid&)>& fill)
{
    CKelvaneDoc* doc = NewWorksheet();
    std::unique_ptr<CKelvaneView> view(doc->view);
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    const auto start = std::chrono::steady_clock::now();
    fill(*doc->worksheet);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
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
    App();
    const std::vector<Instant> dates = Dates();
    double dates_s = 0, sidereal_s = 0, floor_s = 0;
    for (auto _ : state) {
        dates_s += SecondsToFill([&](WorksheetGrid& g) { WriteDatesTable(g, dates, Rows); });
        sidereal_s += SecondsToFill([&](WorksheetGrid& g) { WriteSiderealTable(g, dates, Rows); });
        floor_s += SecondsToFill([&](WorksheetGrid& g) { NutationAndFill(g, dates); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ShowDates_s"] = dates_s / n;
    state.counters["Sidereal_s"] = sidereal_s / n;
    state.counters["Floor_s"] = floor_s / n;
    state.counters["SiderealOverFloor"] = floor_s > 0 ? sidereal_s / floor_s : 0.0;
}
BENCHMARK(BM_WhenTablesOf100000Dates)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
