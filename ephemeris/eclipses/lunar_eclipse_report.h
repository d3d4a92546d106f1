// The report of a lunar eclipse: its type and magnitude, the middle, and
// the contacts with the penumbra and the umbra in UT with the position
// angles of the Moon.
#pragma once

class WorksheetWriter;

// The eclipse around the full Moon at jdTT (as the phases list gives it),
// written into a fresh worksheet from the computation start to its end;
// a two-line sheet when there is no eclipse.
void ReportLunarEclipse(WorksheetWriter& writer, double jdTT);
