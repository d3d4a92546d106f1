#include "shell/worksheet/worksheet_header_toggle.h"

#include "shell/worksheet/display_units.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

void ToggleHeaderUnit(WorksheetGrid& grid, int column, int row, int down)
{
    if (!down)
        return;
    // A fresh cell: a header without text must not read an earlier cell's.
    CellProperties header;
    grid.ReadCell(column, -1, header);
    DisplayUnits units = CurrentDisplayUnits();
    const HeaderToggle toggle = ToggleHeaderText(column, grid.kind, header.text.toStdString(), units,
                                                 grid.dateDisplay, grid.dateCount, grid.groupCount);
    if (!toggle.handled)
        return;
    if (toggle.relayoutNow) {
        RelayoutSheet(grid);
        return;
    }
    SetCurrentDisplayUnits(units);
    DisplayUnitsChanged();
    grid.WriteStyledCell(column, -1, grid.columnHeaderStyle, toggle.text, {}, false);
    grid.RepaintAllParts();
}
