// The two tables of the "1-When" page: every date of the date list in all
// time scales, and Universal and sidereal times of each date.
#pragma once

#include "core/time/time_types.h"

#include <string>
#include <vector>

class WorksheetWriter;

// "All possible output format for your Dates": the JD and the date of the
// first `count` dates in TT, UT and zone time, with dT of each.
void WriteDatesTable(WorksheetWriter& writer, const std::vector<Instant>& dates, int count);

// "Universal and Sidereal Times": for the first `count` dates the UT date,
// the JD of 0h UT, the day of the year, apparent, mean and local sidereal
// time, the equation of the equinoxes, the sidereal date and the UT of the
// mean equinox's transit.
void WriteSiderealTable(WorksheetWriter& writer, const std::vector<Instant>& dates, int count);

// The heading of the local-time column: the station's longitude text ("0°00'00\""
// when it has none) with E or W after it for a longitude east or west.
std::string LongitudeHeading(const std::string& longitudeText, double longitudeDegrees);
