// The find-and-replace handler of the grid.

#include "grid/cell_grid.h"

#include "grid/data_source.h"
#include "grid/grid_sheet_state.h"

namespace {

// The grid column that shows a column of the data source.
int GridColumnOf(const GridSheetState& s, int sourceColumn)
{
    // Returns the grid column whose source column matches; when no grid column maps to it, the
    // source column number itself is returned unchanged.
    for (int c = 0; c < s.columnCount; ++c) {
        if (s.SourceColumnOf(c) == sourceColumn)
            return c;
    }
    return sourceColumn;
}

} // namespace

int CellGrid::OnFindReplace(const FindRequest& request)
{
    if (!findDialogOpen)
        return 0;
    // Closing the dialog clears both find flags and is the only path that returns 1; every other
    // outcome returns 0.
    if (request.dialogTerm) {
        findActive = 0;
        findDialogOpen = 0;
        return 1;
    }
    GridSheetState& s = *currentSheet;
    if (!s.dataSource)
        return 0;
    int flags = 0;
    if (!request.matchCase) flags |= FindIgnoreCase;
    if (!request.wholeWord) flags |= FindPartial;
    if (!request.down) flags |= FindBackward;
    if (findAcrossColumns) flags |= FindAlongRows;
    // The search starts at the active cell, given as a source column; FindNextText moves col and
    // row onto the hit and returns 0 when one is found.
    int col = s.SourceColumnOf(s.activeColumn);
    int row = s.activeRow;
    if (s.dataSource->FindNextText(request.findText, col, row, flags) != 0) {
        ShowMessageBox(QStringLiteral("Item not found"), QStringLiteral("Not Found"));
        return 0;
    }
    int lastCol = GridColumnOf(s, col), lastRow = row;
    MoveCurrentCell(lastCol, lastRow);
    if (request.replace || request.replaceAll)
        SetCellText(lastCol, lastRow, request.replaceText);
    // Replace-all keeps searching onward from each hit, writing the replacement into every match,
    // then puts the cursor on the last one replaced.
    if (request.replaceAll) {
        while (s.dataSource->FindNextText(request.findText, col, row, flags) == 0) {
            lastCol = GridColumnOf(s, col);
            lastRow = row;
            SetCellText(lastCol, lastRow, request.replaceText);
        }
        MoveCurrentCell(lastCol, lastRow);
    }
    return 0;
}
