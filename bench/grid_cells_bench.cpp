// What a sheet of numbers costs in memory and time: a worksheet filled as
// the ephemeris tables fill theirs (a title line, a joined heading row, a
// heading row and 100,000 or 1,000,000 rows of ten number texts such as
// "  12.345678", written through the worksheet's WriteStyledCell), then
// every cell read back. Each figure comes with the same figure for the
// row shape the store had before (bench/vector_row_store.h), measured in
// the same run:
// - format_s: formatting the numbers alone (as the tables do, FixedText);
// - grid_s and old_grid_s: the fill with texts formatted beforehand (a
//   table of 1,000 rows' texts, used over and over), in the store and in
//   the old row shape; grid_speedup their ratio;
// - fill_s: the fill formatting every number as it goes, as the tables do;
// - bytes_per_cell and old_bytes_per_cell: what the process's resident
//   memory grew by, per cell (goal: at most 100, so that 1,000,000 rows fit
//   in about 1 GB); memory_ratio the new over the old.
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "grid/compare_cells.h"
#include "grid/data_source.h"
#include "grid/grid_sheet_state.h"
#include "grid/memory_data_source.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/worksheet_grid.h"
#include "tests/shell/worksheet_support.h"

#include "bench/offscreen_app.h"
#include "bench/vector_row_store.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 100'000;  // the read-back and sorted sheets'
constexpr int Columns = 10;
constexpr int FirstDataRow = 3;
constexpr int TextTableRows = 1000;
// Each fill figure is the best of this many, taken in turns: this machine's
// times vary by a third from one fill to the next.
constexpr int Repeats = 3;

// Bytes of the process's memory resident now, after giving the system back
// what the heap holds unused.
double ResidentBytes()
{
    (void)malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Formatted as the tables format their numbers, blank-padded to 11.
std::string NumberText(int row, int col)
{
    std::string text = FixedText(row * 0.001 + col * 1.25, 6);
    PadLeft(text, 11);
    return text;
}

// The texts of the first rows, formatted once.
const std::vector<std::string>& TextTable()
{
    static const std::vector<std::string> table = [] {
        std::vector<std::string> texts;
        for (int r = 0; r < TextTableRows; ++r)
            for (int c = 0; c < Columns; ++c)
                texts.push_back(NumberText(r, c));
        return texts;
    }();
    return table;
}

enum class Texts { Formatted, FromTable };

void FillNumberSheet(WorksheetGrid& grid, int rows, Texts texts)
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
    if (texts == Texts::Formatted) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < Columns; ++c)
                grid.WriteStyledCell(c, FirstDataRow + r, PresetStyle::Number, NumberText(r, c));
        return;
    }
    const std::vector<std::string>& table = TextTable();
    for (int r = 0; r < rows; ++r) {
        const std::string* row = &table[static_cast<std::size_t>(r % TextTableRows) * Columns];
        for (int c = 0; c < Columns; ++c)
            grid.WriteStyledCell(c, FirstDataRow + r, PresetStyle::Number, row[c]);
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Store { Memory, OldRowShape };

// A worksheet whose cells go to the old row shape for its lifetime.
struct SheetWithStore {
    TestSheet sheet;
    VectorRowStore oldShape;
    explicit SheetWithStore(Store store)
    {
        if (store == Store::OldRowShape)
            sheet->currentSheet->dataSource = &oldShape;
    }
    ~SheetWithStore() { sheet->currentSheet->dataSource = sheet->currentSheet->ownDataSource.get(); }
};

struct FillFigures {
    double seconds = 0;
    double bytesPerCell = 0;
};

FillFigures MeasureFill(int rows, Store store, Texts texts)
{
    SheetWithStore target(store);
    const double before = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    FillNumberSheet(*target.sheet, rows, texts);
    FillFigures figures;
    figures.seconds = SecondsSince(start);
    figures.bytesPerCell = (ResidentBytes() - before) / (static_cast<double>(rows) * Columns);
    return figures;
}

double FormattingSeconds(int rows)
{
    const auto start = std::chrono::steady_clock::now();
    std::size_t characters = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c)
            characters += NumberText(r, c).size();
    benchmark::DoNotOptimize(characters);
    return SecondsSince(start);
}

FillFigures Best(const FillFigures& a, const FillFigures& b)
{
    return a.seconds <= b.seconds ? a : b;
}

void BM_FillNumberSheet(benchmark::State& state)
{
    OffscreenBenchApp();
    ResetSettingsToDefaults();
    (void)TextTable();
    const int rows = static_cast<int>(state.range(0));
    const FillFigures none{1e30, 0};
    FillFigures old = none, grid = none, fill = none;
    double format = 1e30;
    for (auto _ : state) {
        for (int k = 0; k < Repeats; ++k) {
            format = std::min(format, FormattingSeconds(rows));
            old = Best(old, MeasureFill(rows, Store::OldRowShape, Texts::FromTable));
            grid = Best(grid, MeasureFill(rows, Store::Memory, Texts::FromTable));
            fill = Best(fill, MeasureFill(rows, Store::Memory, Texts::Formatted));
        }
    }
    state.counters["format_s"] = format;
    state.counters["old_grid_s"] = old.seconds;
    state.counters["grid_s"] = grid.seconds;
    state.counters["grid_speedup"] = old.seconds / grid.seconds;
    state.counters["fill_s"] = fill.seconds;
    state.counters["old_bytes_per_cell"] = old.bytesPerCell;
    state.counters["bytes_per_cell"] = fill.bytesPerCell;
    state.counters["memory_ratio"] = fill.bytesPerCell / old.bytesPerCell;
}
BENCHMARK(BM_FillNumberSheet)->Unit(benchmark::kSecond)->Iterations(1)->Arg(Rows)->Arg(1'000'000);

double ReadSeconds(WorksheetGrid& grid)
{
    const auto start = std::chrono::steady_clock::now();
    std::size_t characters = 0;
    for (int r = 0; r < FirstDataRow + Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const CellProperties cell = CellAsDrawn(grid, c, r);
            characters += static_cast<std::size_t>(cell.text.size());
        }
    benchmark::DoNotOptimize(characters);
    return SecondsSince(start);
}

void BM_ReadNumberSheet(benchmark::State& state)
{
    OffscreenBenchApp();
    ResetSettingsToDefaults();
    SheetWithStore memory(Store::Memory);
    SheetWithStore oldShape(Store::OldRowShape);
    FillNumberSheet(*memory.sheet, Rows, Texts::FromTable);
    FillNumberSheet(*oldShape.sheet, Rows, Texts::FromTable);
    double read = 0, oldRead = 0;
    for (auto _ : state) {
        oldRead += ReadSeconds(*oldShape.sheet);
        read += ReadSeconds(*memory.sheet);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_s"] = read / n;
    state.counters["old_read_s"] = oldRead / n;
    state.counters["read_speedup"] = oldRead / read;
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
        FillNumberSheet(*sheet, Rows, Texts::Formatted);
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
