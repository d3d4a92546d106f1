// The cells the Mercury and Venus phenomena tables share: the event dates
// and the greatest elongations with their angle.
#pragma once

#include <string>

class WorksheetWriter;

// Whether jd lies in [jd0, jd1], both bounds included.
bool InYear(double jd, double jd0, double jd1);

// The date of the event ("%text3M %D %hh" of the TT date, the JD as third
// string); " " with third string " " when the event is absent.
void WriteEventCell(WorksheetWriter& writer, int col, int row, double jd);
// The same followed by " (", the angle in degrees and minutes and ")".
void WriteElongationCell(WorksheetWriter& writer, int col, int row, double jd, double degrees);

// The title line "<<>>" with PhenomenaTitle and two heading rows.
void WriteInnerHeadings(WorksheetWriter& writer, const char* const* first, const char* const* second, int columns);
