// The general ephemeris of a Run: one state vector per date and body,
// stored for the worksheet's layout, with the frame's title lines.
#pragma once

#include "ephemeris/positions/ephemeris_run.h"
#include "ephemeris/positions/ephemeris_tables.h"

#include <string>

class WorksheetWriter;

// Computes the rows and fills the writer (the computation's start and
// ending are the caller's). Returns the Run's title.
std::string WriteGeneralEphemeris(const EphemerisTableRequest& request, const StationLines& station,
                                  WorksheetWriter& writer);

// The stored results, the sizes and the titles of computed rows.
void WriteEphemerisRows(EphemerisRows rows, int dateCount, const FrameCode& code,
                        const std::vector<std::string>& titleLines, WorksheetWriter& writer);
