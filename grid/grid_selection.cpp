/*
 * Keeps the grid's selection as a list of rectangular ranges, each holding an anchor, an end and
 * their normalised bounds. Keyboard and mouse gestures start, extend or clear ranges, then pass
 * through AfterGesture, which records the gesture's cell and moves the sheet's active cell to the
 * anchor. Repaint requests go to the hooks object in grid. FirstSelectedCell and NextSelectedCell
 * walk the selected cells row by row inside the ranges' bounding box, and First must come before
 * Next; ClearSelection ends the walk. In whole-row mode every column is stored as 1.
 */
#include "grid/grid_selection.h"

#include "grid/grid_hooks.h"
#include "grid/grid_sheet_state.h"

#include <algorithm>

int GridSelection::ClearSelection()
{
    ranges.clear();
    current = -1;
    active = 0;
    // A whole-grid repaint is requested only when more than one range was counted; the gestures
    // repaint a single range's bounds themselves before clearing it.
    if (rangeCount > 1 && grid)
        grid->RepaintWholeGrid();
    enumerating = 0;
    rangeCount = 0;
    lastCol = -1;
    lastRow = -1;
    return 0;
}

void GridSelection::SetRangeRect(SelectionRange& range) const
{
    range.left = std::min(range.anchorCol, range.endCol);
    range.right = std::max(range.anchorCol, range.endCol);
    range.top = std::min(range.anchorRow, range.endRow);
    range.bottom = std::max(range.anchorRow, range.endRow);
    // Whole-row ranges span from column 0 to columnCount, whatever their anchor and end columns.
    if (WholeRows()) {
        range.left = 0;
        range.right = sheet ? sheet->columnCount : 0;
    }
}

int GridSelection::StartRange(int col, int row)
{
    // In whole-row mode the column is fixed at 1, so ranges are compared by row alone.
    if (WholeRows())
        col = 1;
    anchorCol = startCol = col;
    anchorRow = startRow = row;
    active = 1;
    SelectionRange range;
    range.anchorCol = range.endCol = col;
    range.anchorRow = range.endRow = row;
    range.state = 1;
    SetRangeRect(range);
    ranges.push_back(range);
    current = static_cast<int>(ranges.size()) - 1;
    // newRange makes ExtendRange count this range in rangeCount only the first time it grows, so a
    // click without a drag adds a range but not to rangeCount.
    newRange = 1;
    return 0;
}

int GridSelection::ExtendRange(int col, int row)
{
    if (!active || current < 0)
        return 1;
    SelectionRange& range = ranges[static_cast<std::size_t>(current)];
    // The redraw covers the union of the old and new bounds, so cells leaving the range are
    // repainted too; shrinking rows 2..9 to 2..5 redraws rows 2..9.
    const SelectionRange before = range;
    range.endCol = WholeRows() ? 1 : col;
    range.endRow = row;
    SetRangeRect(range);
    range.state = 1;
    if (newRange) {
        newRange = 0;
        ++rangeCount;
    }
    if (grid) {
        grid->QueueCellRedraw(std::min(before.left, range.left), std::min(before.top, range.top),
                              std::max(before.right, range.right), std::max(before.bottom, range.bottom));
    }
    return 0;
}

int GridSelection::IsCellSelected(int col, int row, int* rangeIndex) const
{
    if (rangeIndex)
        *rangeIndex = -1;
    if (ranges.empty())
        return 0;
    if (WholeRows())
        col = 1;
    int result = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const SelectionRange& r = ranges[i];
        if (col < r.left || col > r.right || row < r.top || row > r.bottom)
            continue;
        result = r.state;
        if (rangeIndex)
            *rangeIndex = static_cast<int>(i);
        // Ranges are checked in order; without the flag, the last range containing the cell
        // decides the state.
        if (mode & SelectFirstRangeDecides)
            break;
    }
    return result;
}

bool GridSelection::ScanFrom(int col, int row, int& outCol, int& outRow)
{
    if (WholeRows()) {
        for (int r = row; r <= enumBottom; ++r) {
            // In whole-row mode each selected row is reported once, with column 0.
            if (IsCellSelected(1, r)) {
                outCol = 0;
                outRow = r;
                enumRow = r + 1;
                enumNextCol = enumLeft;
                return true;
            }
        }
        enumRow = enumBottom + 1;
        return false;
    }
    for (int r = row; r <= enumBottom; ++r) {
        // Only the first row resumes at col; every later row starts at enumLeft.
        for (int c = (r == row ? col : enumLeft); c <= enumRight; ++c) {
            if (!IsCellSelected(c, r))
                continue;
            outCol = c;
            outRow = r;
            enumNextCol = c + 1;
            enumRow = r;
            return true;
        }
    }
    enumRow = enumBottom + 1;
    enumNextCol = enumLeft;
    return false;
}

int GridSelection::FirstSelectedCell(int& col, int& row)
{
    if (ranges.empty()) {
        col = sheet ? sheet->activeColumn : -1;
        row = sheet ? sheet->activeRow : -1;
        return 0;
    }
    enumerating = 1;
    // The bounding box starts at the active cell, so the walk area always includes it.
    enumLeft = enumRight = sheet ? sheet->activeColumn : ranges.front().left;
    enumTop = enumBottom = sheet ? sheet->activeRow : ranges.front().top;
    for (const SelectionRange& r : ranges) {
        enumLeft = std::min(enumLeft, r.left);
        enumRight = std::max(enumRight, r.right);
        enumTop = std::min(enumTop, r.top);
        enumBottom = std::max(enumBottom, r.bottom);
    }
    // Returns 0 when a selected cell was found and 1 when there is none.
    return ScanFrom(enumLeft, enumTop, col, row) ? 0 : 1;
}

int GridSelection::NextSelectedCell(int& col, int& row)
{
    if (!enumerating)
        return 1;
    return ScanFrom(enumNextCol, enumRow, col, row) ? 0 : 1;
}

int GridSelection::SelectionBounds(int& left, int& top, int& right, int& bottom) const
{
    // 2 means there is no selection, and the out values are left untouched.
    if (ranges.empty())
        return 2;
    left = ranges.front().left;
    top = ranges.front().top;
    right = ranges.front().right;
    bottom = ranges.front().bottom;
    for (const SelectionRange& r : ranges) {
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    }
    return 0;
}

void GridSelection::RepaintSelectionBounds()
{
    int left, top, right, bottom;
    if (SelectionBounds(left, top, right, bottom) == 0 && grid)
        grid->QueueCellRedraw(left, top, right, bottom);
}

void GridSelection::AfterGesture(int col, int row)
{
    // Remember the cell the gesture ended on, so that moving back to an
    // earlier cell (even the start cell) extends the range again.
    lastCol = col;
    lastRow = row;
    if (active && sheet) {
        sheet->activeColumn = anchorCol;
        sheet->activeRow = anchorRow;
    }
}

void GridSelection::KeyboardMoveGesture(int col, int row, bool shift, bool control)
{
    // Moving onto the cell the last gesture ended on does nothing, so repeated keys at an edge add
    // no ranges.
    if (col == lastCol && row == lastRow)
        return;
    if (shift) {
        ExtendRange(col, row);
    } else {
        if (!control) {
            RepaintSelectionBounds();
            ClearSelection();
        }
        // With Control held, the new range is added beside the existing ones.
        StartRange(col, row);
    }
    AfterGesture(col, row);
}

void GridSelection::MouseDownGesture(int col, int row, int keyFlags)
{
    if (col == lastCol && row == lastRow)
        return;
    if (keyFlags & MouseControl) {
        StartRange(col, row);
    } else if (keyFlags & MouseShift) {
        ExtendRange(col, row);
    } else {
        RepaintSelectionBounds();
        ClearSelection();
        StartRange(col, row);
    }
    AfterGesture(col, row);
}

void GridSelection::ContextClickGesture(int col, int row)
{
    // A right-click inside the selection keeps it, so a menu can act on it.
    if (IsCellSelected(col, row))
        return;
    RepaintSelectionBounds();
    ClearSelection();
    StartRange(col, row);
    AfterGesture(col, row);
}

void GridSelection::DragGesture(int col, int row)
{
    // A drag reporting the same cell again does nothing; a new cell extends the current range.
    if (col == lastCol && row == lastRow)
        return;
    ExtendRange(col, row);
    AfterGesture(col, row);
}
