#include "shell/worksheet/worksheet_clicks.h"

#include "grid/grid_sheet_state.h"
#include "shell/frame/app_state.h"
#include "shell/worksheet/elements_tables.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/wait_cursor.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include <cstddef>

namespace {

constexpr int SortAscendingText = 1;
constexpr int SortNumbers = SortNumeric | 1;

void ShowCellInStatusBar(int col, int row)
{
    if (MainFrame)
        MainFrame->setStatusPaneText(QStringLiteral("row %1, col %2").arg(row).arg(col));
}

int ColumnSortType(const WorksheetGrid& grid, int col)
{
    if (grid.sortColumnTypes.empty())
        return 1;
    if (col < 0 || static_cast<std::size_t>(col) >= grid.sortColumnTypes.size())
        return 0;
    return grid.sortColumnTypes[static_cast<std::size_t>(col)];
}

bool IsFormSwapKind(WorksheetKind kind)
{
    return kind == KindTextReport || kind == KindMoonPhases;
}

} // namespace

int HeaderSortMode(const WorksheetGrid& grid, int col, Qt::KeyboardModifiers modifiers)
{
    const int type = ColumnSortType(grid, col);
    if (type == 0)
        return 0;
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    if (!control && !alt)
        return 0;
    int mode = type == 2 ? SortNumbers : SortAscendingText;
    if (alt)
        mode += 1;  // 1 -> 2, 5 -> 6: descending
    if (grid.footerOn)
        mode |= SortKeepLastRow;
    return mode + 16 * (grid.sortHeaderRow + 1);
}

void SwapCellForms(WorksheetGrid& grid)
{
    const GridSheetState& s = *grid.currentSheet;
    grid.columnTextWidths.assign(static_cast<std::size_t>(s.columnCount), 1);
    const int firstDataRow = grid.titleLineCount + grid.headingRowCount;
    CellProperties& cell = grid.readCell;
    for (int row = grid.titleLineCount; row < firstDataRow && row < s.rowCount; ++row) {
        for (int col = 0; col < s.columnCount; ++col) {
            cell = CellProperties();
            grid.ReadCell(col, row, cell);
            if (!cell.IsJoined())
                grid.WidenColumn(col, cell.text.toStdString());
        }
    }
    const int lastDataRow = s.rowCount - 1 - (grid.footerOn ? 1 : 0);
    for (int row = firstDataRow; row <= lastDataRow; ++row) {
        for (int col = 0; col < s.columnCount; ++col) {
            cell = CellProperties();
            grid.ReadCell(col, row, cell);
            if (cell.IsJoined())
                continue;
            // Every data cell sizes its column again, not only the swapped
            // ones: a column of names would otherwise shrink to one
            // character.
            if (cell.Has(CellHasExtraText)) {
                cell.text.swap(cell.extraText);
                grid.WriteCell(col, row, cell);
            }
            grid.WidenColumn(col, cell.text.toStdString());
        }
    }
}

void SwitchElementsTable(WorksheetGrid& grid)
{
    if (grid.elementsTableShown == 0) {
        grid.headerDescription = EquinoctialElementsHeadings();
        grid.textTable.Assign(grid.equinoctialElements);
        grid.elementsTableShown = 1;
    } else if (grid.elementsTableShown == 1) {
        grid.headerDescription = ClassicalElementsHeadings();
        grid.textTable.Assign(grid.classicalElements);
        grid.elementsTableShown = 0;
    }
}

void CellClicked(WorksheetGrid& grid, int col, int row, int down, Qt::KeyboardModifiers modifiers)
{
    if (col < 0 || row < 0)
        return;  // the click missed every cell
    ShowCellInStatusBar(col, row);
    if (!down)
        return;

    if (row == grid.sortHeaderRow) {
        if (const int mode = HeaderSortMode(grid, col, modifiers)) {
            WaitCursor wait;
            grid.SortRowsByColumn(col, mode);
            RelayoutSheet(grid);
        }
    }
    if (IsFormSwapKind(grid.kind) && row == 0) {
        SwapCellForms(grid);
        RelayoutSheet(grid);
    }
    if (grid.kind == KindJoinedDateMajor && col == 0 && row == 2) {
        SwitchElementsTable(grid);
        RelayoutSheet(grid);
    }
}
