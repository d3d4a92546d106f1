// Opening and closing the in-place editor.

#include "grid/cell_grid.h"

#include "grid/cell_area_wnd.h"
#include "grid/cell_edit_wnd.h"
#include "grid/data_source.h"
#include "grid/grid_sheet_state.h"
#include "grid/heading_wnds.h"

// The editing flag is set before anything else, and every refusal below clears it again. Returns 2
// when the move to the cell was refused and 1 for the corner, a disabled type, a read-only cell or
// an editor a hook refused.
int CellGrid::BeginCellEdit(int col, int row, int firstChar)
{
    GridSheetState& s = *currentSheet;
    editing = 1;
    int left = 0, top = 0, right = 0, bottom = 0;
    const bool hadSelection = s.selection.SelectionBounds(left, top, right, bottom) == 0;
    s.selection.ClearSelection();
    s.cursorColumn = s.activeColumn;
    s.cursorRow = s.activeRow;
    // The old selection is redrawn unless it covered only the cell about to be edited.
    if (hadSelection && (left != col || right != col || top != row || bottom != row))
        QueueCellRedraw(left, top, right, bottom);
    if ((col != s.activeColumn || row != s.activeRow) && MoveCurrentCell(col, row) != 0) {
        editing = 0;
        return 2;
    }
    editRow = row;
    editColumn = col;
    editCell.flags = 0;
    ReadCellResolved(col, row, editCell);
    CellType* type = CellTypeOf(editCell);
    QWidget* host = cellArea;
    GridRect rect;
    if (col < 0 && row < 0) {
        editing = 0;  // the corner is not editable
        return 1;
    }
    // Heading cells are edited inside their heading window; data cells take their bounds from
    // CellBounds inside the cell area.
    if (col < 0) {
        rect = SideHeadingCellRect(row, col);
        host = sideHeading;
    } else if (row < 0) {
        rect = TopHeadingCellRect(row, col);
        host = topHeading;
    } else {
        int c = col, r = row;
        CellBounds(r, rect, c);
    }
    rect.right -= 1;
    rect.bottom -= 1;
    type->AdjustEditRect(rect);
    if (!type->enabled || (editCell.Has(CellHasReadOnly) && editCell.readOnly)) {
        editing = 0;
        return 1;
    }
    const QString text = editCell.Has(CellHasText) ? editCell.text : QString();
    // The sheet's own editor takes precedence over the grid's. Its text is filled in before the
    // hooks so they can see it, and filled in again afterwards.
    activeEditor = s.editWindow ? s.editWindow : editWnd;
    activeEditor->setPlainText(text);
    if ((s.dataSource && s.dataSource->AllowEditStart(col, row, activeEditor) == 0)
        || !AllowEditStart(col, row, activeEditor) || !activeEditor) {
        editing = 0;
        return 1;
    }
    activeEditor->setPlainText(text);
    if (editCell.Has(CellHasFont) && editCell.font)
        activeEditor->setFont(*editCell.font);
    else if (s.defaultFont)
        activeEditor->setFont(*s.defaultFont);
    // The editor is moved into the host window because the rectangle is in that window's
    // coordinates.
    if (activeEditor->parentWidget() != host)
        activeEditor->setParent(host);
    activeEditor->setGeometry(rect.left, rect.top, std::max(1, rect.Width()), std::max(1, rect.Height()));
    activeEditor->show();
    activeEditor->raise();
    activeEditor->setFocus();
    activeEditor->StartEditing();
    // A positive firstChar is inserted as a typed character, so editing can begin with the key
    // that opened it.
    if (firstChar > 0)
        activeEditor->insertPlainText(QString(QChar(firstChar)));
    return 0;
}

// When no edit is open, the call counts as cancelled, but the hooks are still asked. A refusal by
// the data source (any answer other than 1) or by the grid hook leaves the editor open and returns
// 0; this path returns 1.
int CellGrid::EndCellEdit(int move, int nextCol, int nextRow, int cancelled, const QString& text)
{
    const bool wasOpen = editing != 0;
    if (!wasOpen)
        cancelled = 1;
    GridSheetState& s = *currentSheet;
    if ((s.dataSource && s.dataSource->AllowEditFinish(editColumn, editRow, activeEditor, text, cancelled) != 1)
        || !AllowEditFinish(editColumn, editRow, activeEditor, text, cancelled))
        return wasOpen ? 0 : 1;
    QWidget* host = activeEditor ? activeEditor->parentWidget() : nullptr;
    // If the editor was not open, nothing is written after it is hidden.
    editing = 0;  // before hiding: the editor's focus loss must not finish again
    if (activeEditor)
        activeEditor->hide();
    if (!wasOpen)
        return 1;
    if (!cancelled) {
        SetCellText(editColumn, editRow, text);
        RedrawCell(editColumn, editRow);
    }
    // Only editors in the cell area chain on to the next cell. The target wraps around the grid:
    // column -1 becomes the last column and one past the end becomes 0, and the same holds for
    // rows. The data source and the grid hook may change the target or stop the move, and the
    // result of the next BeginCellEdit is not checked.
    if (move && host == cellArea) {
        if (nextCol < 0) nextCol = s.columnCount - 1;
        if (nextCol >= s.columnCount) nextCol = 0;
        if (nextRow < 0) nextRow = s.rowCount - 1;
        if (nextRow >= s.rowCount) nextRow = 0;
        if ((!s.dataSource || s.dataSource->QueryEditNextCell(editColumn, editRow, nextCol, nextRow) == 1)
            && QueryEditNextCell(editColumn, editRow, nextCol, nextRow)) {
            BeginCellEdit(nextCol, nextRow, 0);
            return 1;
        }
    }
    editing = 0;
    return 1;
}
