#include "shell/worksheet/worksheet_menu.h"

#include "grid/grid_sheet_state.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_text.h"
#include "shell/worksheet/worksheet_writing.h"

#include <QAction>
#include <QMenu>

namespace {

struct MenuItem {
    const char* text;
    SheetMenuCommandId id;
};

constexpr MenuItem SheetMenuItems[] = {
    {"Copy All", SheetMenuCopyAll},   {"Select All", SheetMenuSelectAll},
    {"Top", SheetMenuTop},            {"Bottom", SheetMenuBottom},
    {"Left", SheetMenuLeft},          {"Right", SheetMenuRight},
    {"Font size +", SheetMenuFontLarger}, {"Font size -", SheetMenuFontSmaller},
};

} // namespace

void ChangeSheetFontSize(WorksheetGrid& grid, int step)
{
    grid.ChangeFontSize(step);
    RelayoutSheet(grid);
}

int BuildSheetMenu(WorksheetGrid& grid)
{
    QMenu& menu = *grid.popupMenu;
    menu.clear();
    for (const MenuItem& item : SheetMenuItems)
        menu.addAction(QString::fromLatin1(item.text))->setData(static_cast<int>(item.id));
    return 1;
}

void SheetMenuCommand(WorksheetGrid& grid, int col, int row, int section, int commandId)
{
    const GridSheetState& s = *grid.currentSheet;
    switch (commandId) {
    case SheetMenuCopyAll:
        SelectAllCells(grid);
        CopySheetToClipboard(grid, CurrentSeparator());
        break;
    case SheetMenuSelectAll:
        SelectAllCells(grid);
        break;
    case SheetMenuTop:
        grid.MoveCurrentRowTo(0);
        break;
    case SheetMenuBottom:
        grid.MoveCurrentRowTo(s.rowCount - 1);
        break;
    case SheetMenuLeft:
        grid.MoveCurrentColumnTo(0);
        break;
    case SheetMenuRight:
        grid.MoveCurrentColumnTo(s.columnCount - 1);
        break;
    case SheetMenuFontLarger:
        ChangeSheetFontSize(grid, +2);
        break;
    case SheetMenuFontSmaller:
        ChangeSheetFontSize(grid, -2);
        break;
    default:
        break;
    }
}
