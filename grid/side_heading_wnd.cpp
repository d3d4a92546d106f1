/*
 * Specialises the shared heading window for rows: RowsAxis binds the generic heading code to the
 * sheet's row counts, heights and cursors and to the grid's row callbacks. PaintCells draws the
 * heading columns of each shown row from the top until the visible height is passed, then fills
 * what is left with the heading background. Row sizing has two modes: with uniform heights a drag
 * sets one default height for every row, from how many rows lay above the pointer when the border
 * was armed; otherwise it adds the pointer's travel to the row's starting height.
 */
#include "grid/heading_wnds.h"

#include "grid/cell_grid.h"
#include "grid/paint_support.h"

#include <QPainter>

#include <algorithm>

namespace {

// Rows lay out along y, so a row border takes the north-south cursor while the heading's own
// column borders take the west-east one; sizing a row does not repaint the cell area.
const HeadingAxis RowsAxis{
    .linesAlongX = false,
    .section = SectionSideHeading,
    .lineCount = &GridSheetState::rowCount,
    .shownLineFrom = &GridSheetState::ShownRowFrom,
    .visibleExtent = &GridSheetState::visibleHeight,
    .lineSize = &GridSheetState::RowHeight,
    .lineAt = &GridSheetState::RowAtY,
    .lineStart = &CellGrid::RowTop,
    .lineBorderCursor = &GridSheetState::sizeNSCursor,
    .allowLineSizing = &CellGrid::AllowRowSizing,
    .headingLineCount = &GridSheetState::sideHeadingColumnCount,
    .headingLineSizes = &GridSheetState::sideHeadingWidths,
    .headingLineSize = &GridSheetState::HeadingColumnWidth,
    .headingTotal = &GridSheetState::sideHeadingWidth,
    .headingBorderCursor = &GridSheetState::sizeWECursor,
    .allowHeadingSizing = &CellGrid::AllowSideHeadingSizing,
    .notifyHeadingSizing = &CellGrid::NotifySideHeadingSizing,
    .notifyHeadingSized = &CellGrid::NotifySideHeadingSized,
    .fitHeadingLines = &CellGrid::FitSideHeadingColumns,
    .headingCellRect = &CellGrid::SideHeadingCellRect,
    .repaintCellAreaWhenSized = false,
    .notifyLeftButton = &CellGrid::NotifySideHeadingLeftButton,
    .notifyRightButton = &CellGrid::NotifySideHeadingRightButton,
    .notifyDoubleClick = &CellGrid::NotifySideHeadingDoubleClick,
};

} // namespace

SideHeadingWnd::SideHeadingWnd(CellGrid* owner)
    : HeadingWnd(owner, RowsAxis)
{
}

void SideHeadingWnd::PaintCells(QPainter& p)
{
    const GridSheetState& s = *sheet;
    std::set<std::pair<int, int>> painted;
    int y = 0;
    // ShownRowFrom jumps to the next shown row, so hidden rows are never visited; zero-height rows
    // are passed over as well.
    for (int r = s.ShownRowFrom(0); r < s.rowCount; r = s.ShownRowFrom(r + 1)) {
        const int h = s.RowHeight(r);
        if (h == 0)
            continue;
        int x = 0;
        // Heading columns carry negative indices, from -sideHeadingColumnCount up to -1, left to
        // right.
        for (int c = -s.sideHeadingColumnCount; c < 0; ++c) {
            const int w = s.HeadingColumnWidth(c);
            if (w == 0)
                continue;
            PaintHeadingCell(p, GridRect{x, y, x + w, y + h}, c, r, painted, 0);
            x += w;
        }
        y += h;
        // Ends as the last row drawn, which is the one that crossed visibleHeight when the view is
        // full.
        lastPaintedRow = r;
        if (y > s.visibleHeight)
            break;
    }
    // Below the last row, fill at least the heading's full width.
    FillGridRect(p, GridRect{0, y, std::max(s.sideHeadingWidth, width()), height()}, HeadingBack());
}

void SideHeadingWnd::LineBorderArmed(QPoint point)
{
    const GridSheetState& s = *sheet;
    if (s.uniformRowHeights && s.defaultRowHeight > 0) {
        // Rows above the pointer; at least one, so that a drag just above
        // the first border never divides by zero.
        uniformDivisor = std::max(1, point.y() / s.defaultRowHeight);
    }
}

int SideHeadingWnd::ResizeLine(int row, QPoint point)
{
    int height;
    // Uniform: the pointer's y over the armed row count is every row's height, so armed at y 65
    // with rows of 20 the divisor is 3, and dragging to y 90 gives 30. Otherwise the start height
    // changes by the travel, never below 0.
    if (sheet->uniformRowHeights)
        height = std::max(1, point.y()) / std::max(1, uniformDivisor);
    else
        height = std::max(0, sizing.sizingStartSize + (point.y() - sizing.sizingStartPos));
    // The grid hears the proposed height first; the locked rows' height is recomputed after the
    // store, since it depends on stored heights.
    grid->NotifyRowSizing(row, height);
    StoreRowHeight(row, height);
    grid->UpdateLockedRowsHeight();
    return height;
}

void SideHeadingWnd::FinishLineSizing(int row)
{
    // Sizing ends by reporting the stored height and storing it again through the same two-mode
    // rule.
    int height = sheet->RowHeight(row);
    grid->NotifyRowSized(row, height);
    StoreRowHeight(row, height);
}

// A uniform height changes every row; otherwise only the row's own.
void SideHeadingWnd::StoreRowHeight(int row, int height)
{
    GridSheetState& s = *sheet;
    if (s.uniformRowHeights)
        s.defaultRowHeight = height;
    else if (row >= 0 && row < static_cast<int>(s.rowHeights.size()))
        s.rowHeights[static_cast<std::size_t>(row)] = height;
}
