/*
 * Makes a cell act as a push button. A press records the cell and its rectangle, moves with the
 * left button held track whether the pointer is still over that rectangle, and a release on the
 * same cell reports a click unless pressedKey holds the space key. DrawCell turns the shared
 * pressed state into a sunken border on the active cell and a raised one elsewhere; OnLeaveCell
 * clears it.
 */
#include "grid/button_cell_type.h"

#include "grid/cell_grid.h"
#include "grid/cell_properties.h"
#include "grid/grid_keys.h"
#include "grid/grid_selection.h"
#include "grid/grid_sheet_state.h"

ButtonCellType::ButtonCellType()
{
    enabled = 1;
    canOverflow = 0;
}

void ButtonCellType::DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current)
{
    // Only the active cell can look pressed, so other button cells of the same type stay raised
    // while one is held.
    const bool isCurrent = grid && grid->currentSheet && col == grid->currentSheet->activeColumn
        && row == grid->currentSheet->activeRow;
    // Forces a border onto the caller's cell properties before DrawBorders reads them.
    cell.flags |= CellHasBorder;
    cell.border = pressed && isCurrent ? BorderSunken : BorderRaised;
    const GridRect inner = DrawBorders(p, rect, cell);
    DrawCellText(p, inner, 0, cell, selected, current);
    // Style bit 0x10 collapses the caller's rectangle to an empty one at its top-left corner after
    // drawing.
    if (cell.Has(CellHasTypeStyle) && (cell.typeStyle & 0x10))
        rect = GridRect{rect.left, rect.top, rect.left, rect.top};
}

int ButtonCellType::OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point)
{
    if (!grid)
        return 0;
    if (down) {
        grid->NotifyCellType(typeId, col, row, CellEventButtonPressed, 0);
        pressed = 1;
        pressedColumn = col;
        pressedRow = row;
        pressedRect = cellRect;
    } else {
        grid->NotifyCellType(typeId, col, row, CellEventButtonReleased, 0);
        // A click needs the release on the pressed cell with pressed still 1; dragging out of the
        // rectangle sets it to 0 in OnMouseMove.
        if (col == pressedColumn && row == pressedRow && pressed == 1 && pressedKey != GridKeySpace)
            grid->NotifyCellType(typeId, col, row, CellEventButtonClicked, 0);
        pressed = 0;
    }
    grid->RedrawCell(col, row);
    return 1;
}

// A double click counts as a fresh press; its release comes through OnLeftButton as usual.
int ButtonCellType::OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point)
{
    return OnLeftButton(col, row, 1, cellRect, point);
}

int ButtonCellType::OnMouseMove(int col, int row, QPoint point, int keyFlags)
{
    if (!(keyFlags & MouseLeftButton))
        return 0;
    // Right and bottom edges count as inside. The return value reports whether the pointer is over
    // the pressed rectangle.
    const bool inside = point.x() >= pressedRect.left && point.x() <= pressedRect.right
        && point.y() >= pressedRect.top && point.y() <= pressedRect.bottom;
    const int now = inside ? 1 : 0;
    if (now != pressed) {
        pressed = now;
        // Redraws only when a press has recorded a cell.
        if (grid && pressedColumn >= 0)
            grid->RedrawCell(pressedColumn, pressedRow);
    }
    return now;
}

int ButtonCellType::OnKeyDown(int col, int row, int& key)
{
    // Enter reports a click on the active cell at once, with no pressed or released events and no
    // change to the drawn state.
    if (key != GridKeyEnter || !grid || !grid->currentSheet)
        return 0;
    grid->NotifyCellType(typeId, grid->currentSheet->activeColumn, grid->currentSheet->activeRow, CellEventButtonClicked, 0);
    return 1;
}

void ButtonCellType::OnLeaveCell(int col, int row, CellProperties& cell)
{
    pressed = 0;
}
