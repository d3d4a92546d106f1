#include "grid/heading_wnds.h"

#include "grid/cell_grid.h"
#include "grid/paint_support.h"

#include <QPainter>

#include <algorithm>

namespace {

const HeadingAxis ColumnsAxis{
    .linesAlongX = true,
    .section = SectionTopHeading,
    .lineCount = &GridSheetState::columnCount,
    .shownLineFrom = &GridSheetState::ShownColumnFrom,
    .visibleExtent = &GridSheetState::visibleWidth,
    .lineSize = &GridSheetState::ColumnWidth,
    .lineAt = &GridSheetState::ColumnAtX,
    .lineStart = &CellGrid::ColumnLeft,
    .lineBorderCursor = &GridSheetState::sizeWECursor,
    .allowLineSizing = &CellGrid::AllowColumnSizing,
    .headingLineCount = &GridSheetState::topHeadingRowCount,
    .headingLineSizes = &GridSheetState::topHeadingRowHeights,
    .headingLineSize = &GridSheetState::HeadingRowHeight,
    .headingTotal = &GridSheetState::topHeadingHeight,
    .headingBorderCursor = &GridSheetState::sizeNSCursor,
    .allowHeadingSizing = &CellGrid::AllowTopHeadingSizing,
    .notifyHeadingSizing = &CellGrid::NotifyTopHeadingSizing,
    .notifyHeadingSized = &CellGrid::NotifyTopHeadingSized,
    .fitHeadingLines = &CellGrid::FitTopHeadingRows,
    .headingCellRect = &CellGrid::TopHeadingCellRect,
    .repaintCellAreaWhenSized = true,
    .notifyLeftButton = &CellGrid::NotifyTopHeadingLeftButton,
    .notifyRightButton = &CellGrid::NotifyTopHeadingRightButton,
    .notifyDoubleClick = &CellGrid::NotifyTopHeadingDoubleClick,
};

} // namespace

TopHeadingWnd::TopHeadingWnd(CellGrid* owner)
    : HeadingWnd(owner, ColumnsAxis)
{
}

void TopHeadingWnd::PaintCells(QPainter& p)
{
    const GridSheetState& s = *sheet;
    std::set<std::pair<int, int>> painted;
    int y = 0;
    int rightEdge = 0;
    for (int r = -s.topHeadingRowCount; r < 0; ++r) {
        const int h = s.HeadingRowHeight(r);
        if (h == 0)
            continue;
        int x = 0;
        for (int c = s.ShownColumnFrom(0); c < s.columnCount; c = s.ShownColumnFrom(c + 1)) {
            const int w = s.ColumnWidth(c);
            if (w == 0)
                continue;
            const int selected = (dragColumn >= 0 && c == dragColumn && s.columnDragMove) ? 1 : 0;
            PaintHeadingCell(p, GridRect{x, y, x + w, y + h}, c, r, painted, selected);
            x += w;
            if (x > s.visibleWidth)
                break;
        }
        rightEdge = std::max(rightEdge, x);
        y += h;
    }
    FillGridRect(p, GridRect{rightEdge, 0, width(), std::max(s.topHeadingHeight, height())}, HeadingBack());
    if (y < height())
        FillGridRect(p, GridRect{0, y, rightEdge, height()}, HeadingBack());
}

void TopHeadingWnd::LeftButtonOnCell(int col, int, int down)
{
    if (!down)
        dragColumn = -1;
    else if (grid->AllowColumnMove(col))
        dragColumn = col;
}

int TopHeadingWnd::ResizeLine(int col, QPoint point)
{
    // The border never passes the column's left edge.
    const int x = std::max(point.x(), grid->ColumnLeft(col));
    int width = std::max(0, sizing.sizingStartSize + (x - sizing.sizingStartPos));
    grid->NotifyColumnSizing(col, width);
    grid->SetColumnWidth(col, width);
    return width;
}

void TopHeadingWnd::FinishLineSizing(int col)
{
    int width = sheet->ColumnWidth(col);
    const int before = width;
    grid->NotifyColumnSized(col, width);
    if (width != before)
        grid->SetColumnWidth(col, width);
}

void TopHeadingWnd::FitLineOnDoubleClick(QPoint point)
{
    if (sheet->fitOnDoubleClick != 1)
        return;
    const int col = sizing.sizingIndex;
    grid->FitColumnsToContent(col, col, 20, 1);
    HoverTest(point);
}
