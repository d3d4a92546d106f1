// What a left click on a worksheet cell does: the row and column in the
// status bar, and, by the kind of sheet, sorting the rows on a heading
// (Ctrl ascending, Alt descending), swapping the two forms of the cells of
// a text report, or switching an elements sheet between its two tables.
#pragma once

#include <Qt>

class WorksheetGrid;

// A press (`down` 1) or release (0) of the left button on a cell, with the
// modifier keys held at the time.
void CellClicked(WorksheetGrid& grid, int col, int row, int down, Qt::KeyboardModifiers modifiers);

// The mode SortRowsByColumn gets for a click on a column of the sort row:
// 1 text ascending, 2 text descending, 5 numbers ascending, 6 numbers
// descending, plus 8 when the footer stays last, plus 16 x the first row
// sorted; 0 when the click does not sort.
int HeaderSortMode(const WorksheetGrid& grid, int col, Qt::KeyboardModifiers modifiers);

// Every data cell with a second form (a date and its Julian Date) shows
// the other one; the column widths follow the texts shown.
void SwapCellForms(WorksheetGrid& grid);

// An elements sheet shows its other table (classical or equinoctial).
void SwitchElementsTable(WorksheetGrid& grid);
