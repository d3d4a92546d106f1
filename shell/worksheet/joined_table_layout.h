// The layout of the joined tables (kinds 3 and 4) from their stored cell
// texts and heading description.
#pragma once

class WorksheetGrid;

// Multi-row headings with joined cells, the date column, and one block per
// group or per date. Kind 3 text rows are date x groups + group, kind 4
// group x dates + date; kind 4 shows zone-time calendar dates. Nothing
// when the text table has no columns.
void LayoutJoinedTables(WorksheetGrid& grid);
