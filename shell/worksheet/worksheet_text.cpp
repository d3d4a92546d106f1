#include "shell/worksheet/worksheet_text.h"

#include "grid/grid_sheet_state.h"
#include "platform/clipboard.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/worksheet_file.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_texts.h"

#include <algorithm>
#include <vector>

namespace {

struct CopyBounds {
    int left = 0, top = 0, right = 0, bottom = 0;
};

CopyBounds SelectionCopyBounds(const GridSelection& sel, int columnCount)
{
    CopyBounds b;
    if (sel.ranges.empty())
        return b;
    const SelectionRange& last = sel.ranges.back();
    b.left = std::min(sel.startCol, last.endCol);
    b.right = std::max(sel.startCol, last.endCol);
    b.top = std::min(sel.startRow, last.endRow);
    b.bottom = std::max(sel.startRow, last.endRow);
    if (sel.WholeRows()) {
        b.left = 0;
        b.right = columnCount;
    }
    return b;
}

std::string RectangleText(WorksheetGrid& grid, CopyBounds b, char separator)
{
    const GridSheetState& s = *grid.currentSheet;
    b.left = std::max(0, b.left);
    b.top = std::max(0, b.top);
    b.right = std::min(b.right, s.columnCount - 1);
    b.bottom = std::min(b.bottom, s.rowCount - 1);

    std::string text;
    for (int row = b.top; row <= b.bottom; ++row) {
        for (int col = b.left; col <= b.right; ++col) {
            const CellProperties cell = CellAsDrawn(grid, col, row);
            text += PadCellText(CopiedCellText(cell), grid.ColumnTextWidth(col), false);
            if (!(separator == '\t' && col == b.right))
                text += separator;
        }
        text += "\r\n";
    }
    return text;
}

std::string SelectedRowsText(WorksheetGrid& grid, char separator)
{
    GridSelection& sel = grid.currentSheet->selection;
    std::string text;
    int col = 0, row = 0;
    int lastRow = -1;
    for (int more = sel.FirstSelectedCell(col, row); more == 0; more = sel.NextSelectedCell(col, row)) {
        if (row == lastRow)
            continue;
        lastRow = row;
        text += SheetRowText(grid, row, separator);
    }
    return text;
}

} // namespace

char CurrentSeparator()
{
    const int c = SeparatorChar.current;
    return c == ',' || c == ';' ? static_cast<char>(c) : '\t';
}

std::string SheetRowText(WorksheetGrid& grid, int row, char separator)
{
    const int columns = grid.currentSheet->columnCount;
    std::vector<std::string> cells;
    for (int col = 0; col < columns; ++col) {
        int last = col;
        cells.push_back(grid.PaddedCellText(col, row, last));
        col = std::max(col, last);
    }
    return WorksheetFileLine(cells, separator);
}

std::string SheetFileText(WorksheetGrid& grid, char separator)
{
    const int rows = grid.currentSheet->rowCount;
    std::string text;
    for (int row = 0; row < rows; ++row)
        text += SheetRowText(grid, row, separator);
    return text;
}

std::string SheetToText(WorksheetGrid& grid, char separator)
{
    const GridSheetState& s = *grid.currentSheet;
    const CopyBounds bounds = SelectionCopyBounds(s.selection, s.columnCount);
    if (bounds.left > 0 || bounds.right < s.columnCount)
        return RectangleText(grid, bounds, separator);
    return SelectedRowsText(grid, separator);
}

void SelectAllCells(WorksheetGrid& grid)
{
    GridSheetState& s = *grid.currentSheet;
    const int lastCol = s.columnCount - 1;
    const int lastRow = s.rowCount - 1;
    if (lastCol < 0 || lastRow < 0)
        return;
    grid.MoveCurrentCell(lastCol, lastRow);
    s.selection.ClearSelection();
    grid.SelectRange(0, 0, lastCol, lastRow);
    grid.RepaintAllParts();
}

void CopySheetToClipboard(WorksheetGrid& grid, char separator)
{
    CopyTextToClipboard(QString::fromStdString(SheetToText(grid, separator)));
    GridSheetState& s = *grid.currentSheet;
    s.selection.ClearSelection();
    s.cursorColumn = s.activeColumn;
    s.cursorRow = s.activeRow;
    grid.RepaintAllParts();
}
