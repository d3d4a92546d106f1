// Filling and painting a large worksheet-like grid.

#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"

#include "bench/offscreen_app.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void FillSheet(CellGrid& grid, int rows, int columns)
{
    grid.repaintEnabled = 0;
    grid.SetColumnCount(columns, 0);
    grid.SetRowCount(rows, 0);
    CellProperties cell;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            cell.flags = 0;
            cell.SetTextProperty(QString::number(r * 0.25 + c, 'f', 6));
            cell.flags |= CellHasAlign | CellHasBorder;
            cell.align = 34;
            cell.border = BorderRaised;
            grid.WriteCell(c, r, cell);
        }
    grid.repaintEnabled = 1;
    grid.RepaintAllParts();
}

void BM_FillTenThousandRows(benchmark::State& state)
{
    OffscreenBenchApp();
    for (auto _ : state) {
        CellGrid grid;
        grid.resize(800, 600);
        FillSheet(grid, 10000, 10);
        benchmark::DoNotOptimize(grid.currentSheet->rowCount);
    }
}
BENCHMARK(BM_FillTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_PaintTenThousandRows(benchmark::State& state)
{
    OffscreenBenchApp();
    CellGrid grid;
    grid.resize(800, 600);
    grid.show();
    FillSheet(grid, 10000, 10);
    // Argument 1: painted through the off-screen picture.
    if (grid.cellArea->SetDoubleBuffering(static_cast<int>(state.range(0))) != 0)
        state.SkipWithError("no off-screen picture");
    QImage image(grid.cellArea->size(), QImage::Format_ARGB32_Premultiplied);
    int top = 0;
    for (auto _ : state) {
        grid.ScrollTopRowTo(top);
        top = (top + 97) % 9900;
        grid.cellArea->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PaintTenThousandRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
