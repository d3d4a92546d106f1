// What a sheet of numbers costs in memory and time: a worksheet filled as
// the ephemeris tables fill theirs (a title line, a joined heading row, a
// heading row and 100,000 rows of ten number texts such as "  12.345678"),
// then every cell read back. Reported as the bytes the heap grew by per
// cell (goal: at most 100, so that 1,000,000 rows fit in about 1 GB) and
// the seconds to fill and to read.
#include "grid/compare_cells.h"
#include "grid/data_source.h"
#include "grid/grid_sheet_state.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/worksheet_grid.h"
#include "tests/shell/worksheet_support.h"

#include "bench/offscreen_app.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int Rows = 100'000;  // the read-back sheet's; the fill runs 1,000,000 too
constexpr int Columns = 10;
constexpr int FirstDataRow = 3;

// Bytes the heap holds now, mmap'd blocks included.
double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

std::string NumberText(int row, int col)
{
    char text[32];
    std::snprintf(text, sizeof text, "%11.6f", row * 0.001 + col * 1.25);
    return text;
}

void FillNumberSheet(WorksheetGrid& grid, int rows)
{
    grid.kind = KindPlainTable;
    grid.headingRowCount = 0;
    StartSheet(grid, Columns, FirstDataRow + rows);
    SetTitleLine(grid, "Positions of the planets", 0);
    for (int c = 0; c < Columns; c += 2) {
        grid.WriteStyledCell(c, 1, PresetStyle::Heading, "Body " + std::to_string(c / 2));
        grid.WriteStyledCell(c + 1, 1, PresetStyle::Heading, "");
        grid.MergeCellRange(c, 1, c + 1, 1);
    }
    for (int c = 0; c < Columns; ++c)
        grid.WriteStyledCell(c, 2, PresetStyle::Heading, c % 2 == 0 ? "RA" : "Dec");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c)
            grid.WriteStyledCell(c, FirstDataRow + r, PresetStyle::Number, NumberText(r, c));
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FillNumberSheet(benchmark::State& state)
{
    OffscreenBenchApp();
    ResetSettingsToDefaults();
    const int rows = static_cast<int>(state.range(0));
    double bytes = 0, fill = 0;
    for (auto _ : state) {
        TestSheet sheet;
        const double before = HeapBytes();
        const auto start = std::chrono::steady_clock::now();
        FillNumberSheet(*sheet, rows);
        fill += SecondsSince(start);
        bytes += HeapBytes() - before;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_per_cell"] = bytes / n / (static_cast<double>(rows) * Columns);
    state.counters["fill_s"] = fill / n;
}
BENCHMARK(BM_FillNumberSheet)->Unit(benchmark::kSecond)->Iterations(1)->Arg(Rows)->Arg(1'000'000);

void BM_ReadNumberSheet(benchmark::State& state)
{
    OffscreenBenchApp();
    ResetSettingsToDefaults();
    TestSheet sheet;
    FillNumberSheet(*sheet, Rows);
    double read = 0;
    std::size_t characters = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < FirstDataRow + Rows; ++r)
            for (int c = 0; c < Columns; ++c) {
                const CellProperties cell = CellAsDrawn(*sheet, c, r);
                characters += static_cast<std::size_t>(cell.text.size());
            }
        read += SecondsSince(start);
    }
    benchmark::DoNotOptimize(characters);
    state.counters["read_s"] = read / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadNumberSheet)->Unit(benchmark::kSecond)->Iterations(3);

// The data rows sorted on their first column, descending (the rows are
// written ascending), as a Ctrl-click on a heading sorts them.
void BM_SortNumberSheet(benchmark::State& state)
{
    OffscreenBenchApp();
    ResetSettingsToDefaults();
    double sort = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestSheet sheet;
        FillNumberSheet(*sheet, Rows);
        GridDataSource& source = *sheet->currentSheet->dataSource;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        (void)source.SortRowListByColumn(0, FirstDataRow * 16 + SortDescending);
        sort += SecondsSince(start);
    }
    state.counters["sort_s"] = sort / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortNumberSheet)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace
