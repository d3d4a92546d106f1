// The push buttons of eclipse worksheets. In the Moon-phases list a button
// beside a new moon opens the solar eclipse's global circumstances and one
// beside a full moon the lunar eclipse; the global-circumstances report's
// three buttons open the local circumstances, the central path and the map.
#pragma once

class WorksheetGrid;

// A cell-type event of the grid. Sheets other than those two answer 0;
// they answer 1 and act when a button was clicked (event code 1).
int CellButtonClicked(WorksheetGrid& grid, int typeId, int col, int row, int eventCode);
