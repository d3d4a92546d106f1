#include "shell/worksheet_text.h"

#include "grid/grid_sheet_state.h"
#include "shell/worksheet_file.h"
#include "shell/worksheet_grid.h"
#include "shell/worksheet_texts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

std::string SheetFileText(WorksheetGrid& grid, char separator)
{
    const GridSheetState& s = *grid.currentSheet;
    std::string text;
    for (int row = 0; row < s.rowCount; ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < s.columnCount; ++col) {
            int last = col;
            cells.push_back(grid.PaddedCellText(col, row, last));
            col = std::max(col, last);
        }
        text += WorksheetFileLine(cells, separator);
    }
    return text;
}

std::string SheetToText(WorksheetGrid& grid, char separator)
{
    const GridSheetState& s = *grid.currentSheet;
    int left = 0, top = 0, right = 0, bottom = 0;
    const GridSelection& sel = s.selection;
    if (!sel.ranges.empty()) {
        const SelectionRange& last = sel.ranges.back();
        left = std::min(sel.startCol, last.endCol);
        right = std::max(sel.startCol, last.endCol);
        top = std::min(sel.startRow, last.endRow);
        bottom = std::max(sel.startRow, last.endRow);
    }
    left = std::max(0, left);
    top = std::max(0, top);
    right = std::min(right, s.columnCount - 1);
    bottom = std::min(bottom, s.rowCount - 1);

    std::string text;
    CellProperties cell;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            cell = CellProperties();
            grid.ReadCellResolved(col, row, cell);
            const bool symbol = cell.Has(CellHasItemData) && cell.itemData == SymbolHeadingItemData;
            const int width = static_cast<std::size_t>(col) < grid.columnTextWidths.size()
                                  ? grid.columnTextWidths[static_cast<std::size_t>(col)]
                                  : 1;
            text += PadCellText((symbol ? cell.extraText : cell.text).toStdString(), width, false);
            if (!(separator == '\t' && col == right))
                text += separator;
        }
        text += "\r\n";
    }
    return text;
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
    const std::string text = SheetToText(grid, separator);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(text));
    GridSheetState& s = *grid.currentSheet;
    s.selection.ClearSelection();
    s.cursorColumn = s.activeColumn;
    s.cursorRow = s.activeRow;
    grid.RepaintAllParts();
}
