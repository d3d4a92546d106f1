// The worksheet's popup menu: copy and select the whole sheet, send the
// cursor to an edge, change the font size.
#pragma once

class WorksheetGrid;

enum SheetMenuCommandId {
    SheetMenuCopyAll = 1000,
    SheetMenuSelectAll = 1001,
    SheetMenuTop = 1002,
    SheetMenuBottom = 1003,
    SheetMenuLeft = 1004,
    SheetMenuRight = 1005,
    SheetMenuFontLarger = 1006,
    SheetMenuFontSmaller = 1007,
};

// Empties the grid's popup menu and fills it with the worksheet's eight
// commands; the answer (1) lets the menu open.
int BuildSheetMenu(WorksheetGrid& grid);

// The font height changed by `step` for this and later worksheets, then
// the sheet laid out again in it.
void ChangeSheetFontSize(WorksheetGrid& grid, int step);

// Carries out a command of that menu; other ids do nothing.
void SheetMenuCommand(WorksheetGrid& grid, int col, int row, int section, int commandId);
