// The clicks on a worksheet's column-header row: they change the display
// units (for every sheet laid out afterwards) and re-lay the sheet out.
#pragma once

class WorksheetGrid;

// A left-button event on header cell (column, row); acts on button-down
// only. The header text changes at once; the sheet itself at its next
// relayout, except "Apply", which lays it out now.
void ToggleHeaderUnit(WorksheetGrid& grid, int column, int row, int down);
