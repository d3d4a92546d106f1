// A worksheet as text: the whole sheet for files, the selection for the
// clipboard.
#pragma once

#include <string>

class WorksheetGrid;

// The separator option as a character: ',' or ';', else a tab.
char CurrentSeparator();

// Every row from 0 to the last (not the column-header row) as
// SheetRowText gives it.
std::string SheetFileText(WorksheetGrid& grid, char separator);

// One row: each cell's PaddedCellText, a joined block as one text, the
// cells joined by the separator (none after the last), then CR LF.
std::string SheetRowText(WorksheetGrid& grid, int row, char separator);

// The selection as text. Its bounds are the rectangle from the selection's
// start cell to the end cell of its last range (the cell (0, 0) when
// nothing is selected; every column for a selection of whole rows).
// A rectangle inside the sheet's columns (the usual case): each cell's text
// as drawn (a symbol heading's plain name), padded on the left to its
// column's width, followed by the separator, except that a tab is not
// written after the last column; CR LF after each row.
// Whole rows: each selected row as SheetRowText gives it.
std::string SheetToText(WorksheetGrid& grid, char separator);

// The cursor to the last cell and the whole sheet selected.
void SelectAllCells(WorksheetGrid& grid);

// SheetToText to the clipboard, then the selection cleared and the cursor
// back on the active cell.
void CopySheetToClipboard(WorksheetGrid& grid, char separator);
