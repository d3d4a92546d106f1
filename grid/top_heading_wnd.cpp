/*
 * Specialises the shared heading window for columns and adds moving a column by dragging its
 * heading. ColumnsAxis binds the generic heading code to column widths and the grid's column
 * callbacks. A press on a movable column's heading records dragColumn; each move then sets
 * dropColumn, the gap the column would land in, and shows a focus line there in the cell area,
 * scrolling a column at a time on a single-shot timer while the pointer is outside the visible
 * width. Release turns the gap into a target index and asks the grid to move the column;
 * dropColumn stays -1 until the first move, so press and release alone are a click.
 */
#include "grid/heading_wnds.h"

#include "grid/cell_area_wnd.h"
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
    // Single shot: ScrollColumnDrag restarts it only after the view really scrolled, so scrolling
    // stops at either end.
    columnDragTimer.setSingleShot(true);
    connect(&columnDragTimer, &QTimer::timeout, this, [this] { ScrollColumnDrag(); });
}

void TopHeadingWnd::PaintCells(QPainter& p)
{
    const GridSheetState& s = *sheet;
    std::set<std::pair<int, int>> painted;
    int y = 0;
    int rightEdge = 0;
    // Heading rows carry negative indices, top to bottom; in each, columns run from the first
    // shown one until the visible width is passed.
    for (int r = -s.topHeadingRowCount; r < 0; ++r) {
        const int h = s.HeadingRowHeight(r);
        if (h == 0)
            continue;
        int x = 0;
        for (int c = s.ShownColumnFrom(0); c < s.columnCount; c = s.ShownColumnFrom(c + 1)) {
            const int w = s.ColumnWidth(c);
            if (w == 0)
                continue;
            // The dragged column shows selected only once a drop position exists, that is after
            // the first move.
            const int selected = (dropColumn >= 0 && c == dragColumn && s.columnDragMove) ? 1 : 0;
            PaintHeadingCell(p, GridRect{x, y, x + w, y + h}, c, r, painted, selected);
            x += w;
            if (x > s.visibleWidth)
                break;
        }
        rightEdge = std::max(rightEdge, x);
        y += h;
    }
    // Fill right of the widest row of heading cells, then below the heading rows.
    FillGridRect(p, GridRect{rightEdge, 0, width(), std::max(s.topHeadingHeight, height())}, HeadingBack());
    if (y < height())
        FillGridRect(p, GridRect{0, y, rightEdge, height()}, HeadingBack());
}

void TopHeadingWnd::LeftButtonOnCell(int col, int, int down)
{
    // Release clears the drag; a press arms it only for a column the grid lets move.
    if (!down)
        dragColumn = -1;
    else if (grid->AllowColumnMove(col))
        dragColumn = col;
}

int TopHeadingWnd::ResizeLine(int col, QPoint point)
{
    // The border never passes the column's left edge.
    const int x = std::max(point.x(), grid->ColumnLeft(col));
    // A column 80 wide whose drag started at x 400 and is now at 430 becomes 110.
    int width = std::max(0, sizing.sizingStartSize + (x - sizing.sizingStartPos));
    grid->NotifyColumnSizing(col, width);
    // Each move stores the width at once, after the grid has heard it.
    grid->SetColumnWidth(col, width);
    return width;
}

void TopHeadingWnd::FinishLineSizing(int col)
{
    int width = sheet->ColumnWidth(col);
    const int before = width;
    grid->NotifyColumnSized(col, width);
    // Stored again only when NotifyColumnSized left a different width.
    if (width != before)
        grid->SetColumnWidth(col, width);
}

void TopHeadingWnd::FitLineOnDoubleClick(QPoint point)
{
    // Only a setting of exactly 1 fits the column whose border was armed; HoverTest then rechecks
    // the pointer against the new borders.
    if (sheet->fitOnDoubleClick != 1)
        return;
    const int col = sizing.sizingIndex;
    grid->FitColumnsToContent(col, col, 20, 1);
    HoverTest(point);
}

// ------------------------------------------------------- column moves ----

int TopHeadingWnd::DropPositionAt(int x) const
{
    const GridSheetState& s = *sheet;
    int col = -1, left = 0;
    // Left of the area counts as x 0; past the last column the drop goes after it.
    if (!s.ColumnAtX(std::max(x, 0), col, left))
        return s.columnCount;  // right of the last column
    // The left half of a column drops before it, the right half after: in a column from 100 to
    // 180, x 139 gives the column and x 140 the next.
    const int next = (x - left) * 2 >= s.ColumnWidth(col) ? col + 1 : col;
    return std::min(next, s.columnCount);
}

void TopHeadingWnd::ShowDropLine()
{
    const GridSheetState& s = *sheet;
    int x = 0;
    // The gap after the last column sits at its right edge; with no columns the line is at 0.
    if (dropColumn < s.columnCount)
        x = grid->ColumnLeft(dropColumn);
    else if (s.columnCount > 0)
        x = grid->ColumnLeft(s.columnCount - 1) + s.ColumnWidth(s.columnCount - 1);
    // The 2-pixel line sits on the border between the two columns.
    grid->cellArea->SetFocusLine(std::max(0, x - 1), -1);
}

void TopHeadingWnd::DragFromCell(QPoint point)
{
    const GridSheetState& s = *sheet;
    if (dragColumn < 0 || !s.columnDragMove)
        return;
    // Any mouse message ends the scrolling of the last one.
    columnDragTimer.stop();
    // The first move of a drag is the one that still finds dropColumn at -1.
    const bool started = dropColumn < 0;
    // Outside the visible width the view scrolls one column toward the pointer instead of
    // following it.
    if (point.x() < 0 || point.x() >= s.visibleWidth) {
        columnDragDirection_ = point.x() < 0 ? -1 : 1;
        ScrollColumnDrag();
    } else {
        columnDragDirection_ = 0;
        dropColumn = DropPositionAt(point.x());
        ShowDropLine();
    }
    if (started)
        update();  // the dragged column is shown selected
}

void TopHeadingWnd::ScrollColumnDrag()
{
    const GridSheetState& s = *sheet;
    const int before = s.leftColumn;
    grid->ScrollLeftColumnTo(s.leftColumn + columnDragDirection_);
    // The drop goes at the gap under the first or last visible pixel, by direction.
    dropColumn = DropPositionAt(columnDragDirection_ < 0 ? 0 : s.visibleWidth - 1);
    ShowDropLine();
    if (s.leftColumn != before)
        columnDragTimer.start(CellAreaWnd::UnacceleratedDragInterval);
}

void TopHeadingWnd::EndDragFromCell(QPoint)
{
    columnDragTimer.stop();
    const int from = dragColumn;
    const int drop = dropColumn;
    // Both cleared before any return, so the next press starts afresh.
    dropColumn = -1;
    dragColumn = -1;
    if (drop < 0)
        return;  // a click, not a drag
    grid->cellArea->SetFocusLine(-1, -1);
    update();
    // The position after the column is taken out of its place.
    const int to = drop > from ? drop - 1 : drop;
    if (to == from || !sheet->columnDragMove)
        return;
    // A false NotifyColumnMoved stops the move; everything repaints only when MoveColumn returns
    // 0.
    if (grid->NotifyColumnMoved(from, to) && grid->MoveColumn(from, to) == 0)
        grid->RepaintAllParts();
}
