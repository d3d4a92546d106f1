// The layout of the position worksheets (kinds 1 and 2) from their stored
// state vectors, in the display units current when it runs.
#pragma once

class WorksheetGrid;

// The heading row below the titles, then one block per body (by name) or
// per date (by date), each result row formatted by FormatEphemerisRow.
// Result rows are dates outer, bodies inner; a missing row leaves its
// cells empty.
void LayoutEphemerisSheet(WorksheetGrid& grid);
