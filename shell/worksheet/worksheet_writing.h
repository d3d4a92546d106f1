// The protocol through which every computation writes its worksheet:
// StartSheet sizes the sheet and writes its column-header row, the title
// lines and the cells follow, an optional timing footer, and the kinds laid
// out from stored results are rebuilt by RelayoutSheet at the next paint.
#pragma once

#include "core/text/stopwatch.h"
#include "core/time/time_types.h"

#include <string>
#include <vector>

class WorksheetGrid;

// Sizes the sheet (negative counts count as 0), resets the per-sheet
// members and writes the column-header row of the grid's kind.
void StartSheet(WorksheetGrid& grid, int columns, int rows);

// Title lines, each joined over all columns in the title style, framed so
// that consecutive lines form one box.
void SetFirstTitleLine(WorksheetGrid& grid, const std::string& text);
void AddTitleLine(WorksheetGrid& grid, const std::string& text);
void AddLastTitleLine(WorksheetGrid& grid, const std::string& text);
void SetTitleLine(WorksheetGrid& grid, const std::string& text, int row);

// The footer "Processor time : %.1f milliseconds" of the processor time
// since `start`, written below the sheet at each relayout.
void SetTimingFooter(WorksheetGrid& grid, const Stopwatch& start);
// The footer with a text of the writer's own (its own stopwatch).
void SetFooterText(WorksheetGrid& grid, const std::string& text);

// A plain cell with the TT date of jd ("%text3M %D %hh") and the JD as
// third string; " " for the no-value JD.
void WriteJdCell(WorksheetGrid& grid, int column, int row, double jd);

// `count` dates into label cells of the column from `firstRow`, every
// `stride` rows, in the output time type `form`, with one number of
// decimals or one date code for all of them.
void WriteDateColumn(WorksheetGrid& grid, const std::vector<Instant>& dates, int column, int firstRow, int count,
                     int stride, OutputTimeType form);

// Rebuilds a laid-out kind from its stored results, then column widths,
// footer and repaint. Nothing for a fresh worksheet.
void RelayoutSheet(WorksheetGrid& grid);
// Writes the footer row when the sheet has one: into the row it went to at
// the previous relayout when that is still the last, else into a new row,
// so it never covers a line of the sheet and is never doubled.
void WriteFooterRow(WorksheetGrid& grid);

// What the worksheet view does when it paints: the cursor to the first
// data row once after StartSheet, then RelayoutSheet (not for kind -10).
void DrawWorksheet(WorksheetGrid& grid);

// The display units changed: every sheet is laid out again at its next
// paint.
void DisplayUnitsChanged();
// True when the sheet waits for its first layout or the display units
// changed since its last one.
bool LayoutIsStale(const WorksheetGrid& grid);
