// Moves of the cursor cell, scrolling that keeps it in view, and the
// announcements after every move.

#include "grid/cell_grid.h"

#include "grid/cell_area_wnd.h"
#include "grid/data_source.h"
#include "grid/grid_scroll_bars.h"
#include "grid/grid_sheet_state.h"
#include "grid/heading_wnds.h"

#include <QGuiApplication>

namespace {

// Reads the application's current modifier state, not the state stored with a gesture.
bool ShiftOrControlDown()
{
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    return (m & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

} // namespace

// Returns 0 when the cursor moved or was already there, 1 when EnsureRow cannot reach the row, and
// 2 when the data source or the grid refuses. EnsureRow may change row, by clamping or by stepping
// over a joined block, before the checks see it.
int CellGrid::MoveCurrentCell(int col, int row)
{
    GridSheetState& s = *currentSheet;
    if (col == s.cursorColumn && row == s.cursorRow)
        return 0;
    if (EnsureRow(row) != 0)
        return 1;
    if (s.joinsEnabled)
        MergeOrigin(scratchCell, row, col);
    // The data source must answer exactly 1 to allow the move. It is asked with the active cell as
    // the start, while the grid's own check uses the cursor.
    if (s.dataSource && s.dataSource->AllowCellMove(s.activeColumn, s.activeRow, col, row) != 1)
        return 2;
    if (!AllowCellMove(s.cursorColumn, s.cursorRow, col, row))
        return 2;
    s.cursorColumn = col;
    s.cursorRow = row;
    // keepViewOnMove_ is set only by MoveCurrentCellKeepingView, which moves the cursor without
    // scrolling it into view.
    if (!keepViewOnMove_) {
        ScrollColumnIntoView();
        ScrollRowIntoView();
    }
    AfterCellMove();
    return 0;
}

int CellGrid::MoveCurrentCellKeepingView(int col, int row)
{
    // The flag is cleared right after the call so that later moves scroll again.
    keepViewOnMove_ = true;
    const int result = MoveCurrentCell(col, row);
    keepViewOnMove_ = false;
    return result;
}

void CellGrid::BringCursorIntoView()
{
    GridSheetState& s = *currentSheet;
    // A negative cursor index leaves nothing to scroll to. Moves are announced only when scrolling
    // changed leftColumn or topRow.
    if (s.cursorColumn < 0 || s.cursorRow < 0)
        return;
    const int left = s.leftColumn, top = s.topRow;
    ScrollColumnIntoView();
    ScrollRowIntoView();
    if (s.leftColumn != left || s.topRow != top)
        AnnounceMove();
}

int CellGrid::MoveCurrentRowTo(int row)
{
    GridSheetState& s = *currentSheet;
    // For a plain keyboard move (no gesture, no Shift or Control) while a selection is active, the
    // active cell returns to the selection anchor before the move.
    if (s.gestureState == 0 && !ShiftOrControlDown() && s.selection.active) {
        s.activeColumn = s.selection.anchorCol;
        s.activeRow = s.selection.anchorRow;
    }
    if (row == s.cursorRow)
        return 0;
    // EnsureRow can adjust row, so equality with the cursor is tested again after it.
    if (EnsureRow(row) != 0)
        return 1;
    if (row == s.cursorRow)
        return 0;
    if (!AllowCellMove(s.cursorColumn, s.cursorRow, s.cursorColumn, row))
        return 2;
    s.cursorRow = row;
    ScrollRowIntoView();
    AfterCellMove();
    return 0;
}

int CellGrid::MoveCurrentColumnTo(int col)
{
    GridSheetState& s = *currentSheet;
    if (s.gestureState == 0 && !ShiftOrControlDown() && s.selection.active) {
        s.activeColumn = s.selection.anchorCol;
        s.activeRow = s.selection.anchorRow;
    }
    if (col == s.cursorColumn)
        return 0;
    if (EnsureColumn(col) != 0)
        return 1;
    if (col == s.cursorColumn)
        return 0;
    if (s.dataSource && s.dataSource->AllowCellMove(s.cursorColumn, s.cursorRow, col, s.cursorRow) != 1)
        return 2;
    if (!AllowCellMove(s.cursorColumn, s.cursorRow, col, s.cursorRow))
        return 2;
    s.cursorColumn = col;
    ScrollColumnIntoView();
    AfterCellMove();
    return 0;
}

int CellGrid::EnsureRow(int& row)
{
    GridSheetState& s = *currentSheet;
    // A row past the end asks the data source, then the grid, for needed more rows; rowCount 10
    // and row 12 ask for 3. If the grid is still short, the row clamps to the last one, or the
    // result is 1 when the cursor already sits there.
    if (row >= s.rowCount) {
        int value = 0;
        const int needed = row - s.rowCount + 1;
        if (s.dataSource)
            s.dataSource->RequestMoreRows(s.rowCount, needed, value);
        RequestMoreRows(s.rowCount, needed, value);
        if (row >= s.rowCount) {
            if (s.cursorRow == s.rowCount - 1)
                return 1;
            row = s.rowCount - 1;
        }
    }
    if (row < 0)
        row = 0;
    int col = s.cursorColumn;
    int originRow = row, lastCol = 0, lastRow = 0;
    // Joined blocks are stepped over as a unit, and MergeExtent sets originRow to the block's
    // first row. During a gesture the target snaps to that origin. Moving down out of a block the
    // cursor is in goes to lastRow + 1, or stays put at the end. Moving down into a block from
    // above lands on its origin. Moving up out of a block goes to originRow - 1. Example: block
    // rows 4 to 6, cursor 5, target 6 gives 7.
    if (s.joinsEnabled && col >= 0 && MergeExtent(col, originRow, lastCol, lastRow) == 0) {
        const int cursor = s.cursorRow;
        const bool inside = cursor >= originRow && cursor <= lastRow;
        if (s.gestureState != 0) {
            row = originRow;
        } else if (row > cursor) {
            if (inside)
                row = lastRow + 1 < s.rowCount ? lastRow + 1 : cursor;
            else if (cursor < originRow)
                row = originRow;
        } else if (row < cursor) {
            if (inside)
                row = originRow - 1 >= 0 ? originRow - 1 : cursor;
        }
    }
    return 0;
}

// Columns are never fetched on demand. A target past the end clamps to the last column, or gives 1
// when the cursor is already there. Joined blocks are then stepped over by the same rules as
// EnsureRow.
int CellGrid::EnsureColumn(int& col)
{
    GridSheetState& s = *currentSheet;
    if (col >= s.columnCount) {
        if (s.cursorColumn == s.columnCount - 1)
            return 1;
        col = s.columnCount - 1;
    }
    // Returning here skips the join handling when the clamped target is the cursor's own column.
    if (col == s.cursorColumn)
        return 0;
    if (col < 0)
        col = 0;
    int row = s.cursorRow;
    int originCol = col, lastCol = 0, lastRow = 0;
    if (s.joinsEnabled && row >= 0 && MergeExtent(originCol, row, lastCol, lastRow) == 0) {
        const int cursor = s.cursorColumn;
        const bool inside = cursor >= originCol && cursor <= lastCol;
        if (s.gestureState != 0) {
            col = originCol;
        } else if (col > cursor) {
            if (inside)
                col = lastCol + 1 < s.columnCount ? lastCol + 1 : cursor;
            else if (cursor < originCol)
                col = originCol;
        } else if (col < cursor) {
            if (inside)
                col = originCol - 1 >= 0 ? originCol - 1 : cursor;
        }
    }
    return 0;
}

void CellGrid::ScrollRowIntoView()
{
    GridSheetState& s = *currentSheet;
    const int cursor = s.cursorRow;
    // A cursor in the locked rows needs no scrolling; a cursor above topRow becomes the new top,
    // but never a locked row.
    if (cursor < s.lockedRows)
        return;
    if (cursor < s.topRow) {
        s.topRow = std::max(cursor, s.lockedRows);
        return;
    }
    const int available = s.visibleHeight - s.lockedRowsHeight;
    // fit is how many whole rows the free height holds. For example, 200 pixels at height 30 give
    // 6, so cursor 20 with topRow 10 sets topRow to 15.
    if (s.uniformRowHeights) {
        const int fit = s.defaultRowHeight > 0 ? available / s.defaultRowHeight : 0;
        if (cursor - s.topRow + 1 > fit)
            s.topRow = std::max(s.lockedRows, fit > 0 ? cursor - fit + 1 : cursor);
        return;
    }
    int sum = 0;
    for (int r = s.topRow; r <= cursor; ++r)
        sum += s.RowHeight(r);
    if (sum <= available)
        return;
    // Otherwise the loop walks up from the cursor, adding heights while they fit, and the view
    // starts at the highest row that fits. min keeps the cursor itself as top when even its own
    // row is too tall.
    sum = 0;
    int r = cursor;
    while (r >= s.lockedRows && sum + s.RowHeight(r) <= available) {
        sum += s.RowHeight(r);
        --r;
    }
    s.topRow = std::min(cursor, r + 1);
}

void CellGrid::ScrollColumnIntoView()
{
    GridSheetState& s = *currentSheet;
    const int cursor = s.cursorColumn;
    if (cursor < s.lockedColumns)
        return;
    if (cursor < s.leftColumn) {
        s.leftColumn = std::max(cursor, s.lockedColumns);
        return;
    }
    // The same as ScrollRowIntoView, measured in column widths, with no uniform-size shortcut.
    const int available = s.visibleWidth - s.lockedColumnsWidth;
    int sum = 0;
    for (int c = s.leftColumn; c <= cursor; ++c)
        sum += s.ColumnWidth(c);
    if (sum <= available)
        return;
    sum = 0;
    int c = cursor;
    while (c >= s.lockedColumns && sum + s.ColumnWidth(c) <= available) {
        sum += s.ColumnWidth(c);
        --c;
    }
    s.leftColumn = std::min(cursor, c + 1);
}

// maxTopRow is the lowest top from which the last row still shows, counting whole rows back from
// the end while their heights fit. It is clamped to lockedRows..rowCount-1, and topRow is pulled
// back into range. LayoutChildren runs only when maxTopRow changes to or from zero.
void CellGrid::UpdateMaxTopRow()
{
    GridSheetState& s = *currentSheet;
    const int old = s.maxTopRow;
    const int available = s.visibleHeight - s.lockedRowsHeight;
    int top;
    if (s.uniformRowHeights) {
        const int fit = s.defaultRowHeight > 0 ? std::max(0, available) / s.defaultRowHeight : s.rowCount;
        top = s.rowCount - fit;
    } else {
        int sum = 0;
        int r = s.rowCount - 1;
        while (r >= s.lockedRows && sum + s.RowHeight(r) <= available) {
            sum += s.RowHeight(r);
            --r;
        }
        top = r + 1;
    }
    top = std::min(top, s.rowCount - 1);
    top = std::max(top, s.lockedRows);
    s.maxTopRow = top;
    s.topRow = std::max(s.lockedRows, std::min(s.topRow, s.maxTopRow));
    if ((old == 0) != (s.maxTopRow == 0))
        LayoutChildren();
}

void CellGrid::UpdateMaxLeftColumn()
{
    GridSheetState& s = *currentSheet;
    const int available = s.visibleWidth - s.lockedColumnsWidth;
    // sum starts at 1, so a column counts as fitting only with one pixel of room to spare.
    int sum = 1;
    int c = s.columnCount - 1;
    while (c >= s.lockedColumns && sum + s.ColumnWidth(c) <= available) {
        sum += s.ColumnWidth(c);
        --c;
    }
    int left = c + 1;
    left = std::min(left, s.columnCount - 1);
    left = std::max(left, s.lockedColumns);
    s.maxLeftColumn = left;
    s.leftColumn = std::max(s.lockedColumns, std::min(s.leftColumn, s.maxLeftColumn));
}

// The row is clamped to lockedRows..maxTopRow. The result is 0 when no scroll is needed or it is
// done, and 2 when AllowViewMove refuses the old-to-new view.
int CellGrid::ScrollTopRowTo(int row)
{
    GridSheetState& s = *currentSheet;
    if (row == s.topRow)
        return 0;
    row = std::min(row, s.maxTopRow);
    row = std::max(row, s.lockedRows);
    if (row == s.topRow)
        return 0;
    if (!AllowViewMove(s.leftColumn, s.topRow, s.leftColumn, row))
        return 2;
    s.topRow = row;
    AfterCellMove();
    return 0;
}

int CellGrid::ScrollLeftColumnTo(int col)
{
    GridSheetState& s = *currentSheet;
    if (col == s.leftColumn)
        return 0;
    col = std::min(col, s.maxLeftColumn);
    col = std::max(col, s.lockedColumns);
    if (col == s.leftColumn)
        return 0;
    if (!AllowViewMove(s.leftColumn, s.topRow, col, s.topRow))
        return 2;
    s.leftColumn = col;
    AfterCellMove();
    return 0;
}

// gestureState picks how the selection follows the cursor: 0 is keyboard with the live Shift and
// Control state, 1 a mouse press with stored key flags, 2 a context click and 3 a drag. Other
// values leave the selection alone. An active selection's anchor then becomes the active cell.
void CellGrid::ApplySelectionGesture()
{
    GridSheetState& s = *currentSheet;
    GridSelection& selection = s.selection;
    const int col = s.cursorColumn, row = s.cursorRow;
    switch (s.gestureState) {
    case 0: {
        const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
        selection.KeyboardMoveGesture(col, row, (m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0);
        break;
    }
    case 1: selection.MouseDownGesture(col, row, s.gestureKeyFlags); break;
    case 2: selection.ContextClickGesture(col, row); break;
    case 3: selection.DragGesture(col, row); break;
    default: break;
    }
    if (selection.active) {
        s.activeColumn = selection.anchorCol;
        s.activeRow = selection.anchorRow;
    }
}

void CellGrid::AfterCellMove()
{
    GridSheetState& s = *currentSheet;
    // Without multi-selection, or while editing, the active cell simply follows the cursor.
    if (!s.multiSelection || editing) {
        s.activeColumn = s.cursorColumn;
        s.activeRow = s.cursorRow;
    } else {
        ApplySelectionGesture();
    }
    AnnounceMove();
}

void CellGrid::AnnounceMove()
{
    GridSheetState& s = *currentSheet;
    // Changes are found against the previous* fields, which are refreshed only at the end, so
    // every listener sees old and new values. The order is data source before grid, then column,
    // row, cell, and scroll position.
    const bool columnChanged = s.activeColumn != s.previousActiveColumn;
    const bool rowChanged = s.activeRow != s.previousActiveRow;
    if (columnChanged) {
        if (s.dataSource)
            s.dataSource->NotifyColumnChange(s.previousActiveColumn, s.activeColumn);
        NotifyColumnChange(s.previousActiveColumn, s.activeColumn);
    }
    if (rowChanged) {
        if (s.dataSource)
            s.dataSource->NotifyRowChange(s.previousActiveRow, s.activeRow);
        NotifyRowChange(s.previousActiveRow, s.activeRow);
    }
    if (columnChanged || rowChanged)
        NotifyCellChange(s.previousActiveColumn, s.activeColumn, s.previousActiveRow, s.activeRow);
    const bool leftChanged = s.leftColumn != s.previousLeftColumn;
    const bool topChanged = s.topRow != s.previousTopRow;
    if (leftChanged)
        NotifyLeftColumnChange(s.previousLeftColumn, s.leftColumn);
    if (topChanged)
        NotifyTopRowChange(s.previousTopRow, s.topRow);
    PlaceFollowWindow();

    // The leave hook gets the resolved properties at the old active cell, then the enter hook
    // those at the new one, each through its own cell type.
    CellProperties cell;
    ReadCellResolved(s.previousActiveColumn, s.previousActiveRow, cell);
    CellTypeOf(cell)->OnLeaveCell(s.previousActiveColumn, s.previousActiveRow, cell);
    ReadCellResolved(s.activeColumn, s.activeRow, cell);
    CellTypeOf(cell)->OnEnterCell(s.activeColumn, s.activeRow, cell);

    // A scroll repaints the whole cell area. Otherwise only the old and new active cells repaint,
    // or their full rows when whole rows are selected.
    if (leftChanged || topChanged) {
        cellArea->update();
    } else if (s.wholeRowSelection) {
        QueueCellRedraw(0, s.previousActiveRow, s.columnCount, s.previousActiveRow);
        QueueCellRedraw(0, s.activeRow, s.columnCount, s.activeRow);
    } else {
        RedrawCell(std::max(0, s.previousActiveColumn), std::max(0, s.previousActiveRow));
        RedrawCell(std::max(0, s.activeColumn), std::max(0, s.activeRow));
    }
    if (topChanged || rowChanged)
        sideHeading->update();
    if (leftChanged)
        topHeading->update();
    vScrollBar->UpdateVScrollBar();
    hScrollBar->UpdateHScrollBar();

    // Recording the state last makes the next call report only what changed after this one.
    s.previousTopRow = s.topRow;
    s.previousActiveRow = s.activeRow;
    s.previousLeftColumn = s.leftColumn;
    s.previousActiveColumn = s.activeColumn;
}

// Returns 1 for a point outside the visible area or off every column or row. Otherwise it returns
// 0 with the cell and its rectangle, widened to the join's bounds when the hit cell is joined.
int CellGrid::HitTestCell(int x, int y, int& col, int& row, GridRect& rect)
{
    const GridSheetState& s = *currentSheet;
    if (x < 0 || x >= s.visibleWidth || y < 0 || y >= s.visibleHeight)
        return 1;
    int hitCol = -1, left = 0, hitRow = -1, top = 0;
    if (!s.ColumnAtX(x, hitCol, left) || !s.RowAtY(y, hitRow, top))
        return 1;
    col = hitCol;
    row = hitRow;
    rect = GridRect{left, top, left + s.ColumnWidth(hitCol), top + s.RowHeight(hitRow)};
    if (s.joinsEnabled) {
        CellProperties cell;
        if (ReadCell(col, row, cell) == 0 && cell.IsJoined())
            CellBounds(row, rect, col);
    }
    return 0;
}

void CellGrid::RedrawCell(int col, int row)
{
    if (!cellArea || !currentSheet)
        return;
    // A negative column or row is a heading cell, so the whole heading repaints instead of one
    // rectangle.
    if (col < 0) {
        sideHeading->update();
        return;
    }
    if (row < 0) {
        topHeading->update();
        return;
    }
    GridRect rect;
    int c = col, r = row;
    CellBounds(r, rect, c);
    if (!rect.IsEmpty())
        cellArea->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void CellGrid::UpdateLockedRowsHeight()
{
    GridSheetState& s = *currentSheet;
    // The sum is recomputed only when there are locked rows; otherwise the stored height is kept.
    if (s.lockedRows <= 0)
        return;
    int sum = 0;
    for (int r = 0; r < s.lockedRows; ++r)
        sum += s.RowHeight(r);
    s.lockedRowsHeight = sum;
}

void CellGrid::UpdateLockedColumnsWidth()
{
    GridSheetState& s = *currentSheet;
    if (s.lockedColumns <= 0)
        return;
    int sum = 0;
    for (int c = 0; c < s.lockedColumns; ++c)
        sum += s.ColumnWidth(c);
    s.lockedColumnsWidth = sum;
}
