// A worksheet as text: the whole sheet for files, the selection for the
// clipboard.
#pragma once

#include <string>

class WorksheetGrid;

// Every row from 0 to the last (not the column-header row): each cell's
// PaddedCellText, joined blocks as one text, cells joined by the separator,
// CR LF after each line.
std::string SheetFileText(WorksheetGrid& grid, char separator);

// The rectangle from the selection's start cell to the end cell of its last
// range (the cell (0, 0) when nothing is selected): each cell's text as
// drawn (a symbol heading's plain name), padded on the left to its column's
// width, followed by the separator, except that a tab is not written after
// the last column; CR LF after each row.
std::string SheetToText(WorksheetGrid& grid, char separator);

// The cursor to the last cell and the whole sheet selected.
void SelectAllCells(WorksheetGrid& grid);

// SheetToText to the clipboard, then the selection cleared and the cursor
// back on the active cell.
void CopySheetToClipboard(WorksheetGrid& grid, char separator);
