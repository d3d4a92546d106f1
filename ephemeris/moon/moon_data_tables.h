// The Moon's data tables for a list of dates: "MOON - Geocentric Data (1)"
// (lunation, age, phase, elongation, bright limb, the Sun's selenographic
// place), "MOON - Geocentric Data (2)" and "MOON - Topocentric Data" (light
// time, semidiameter, parallax, librations, axis, parallactic angle).
#pragma once

#include "ephemeris/positions/ephemeris_run.h"

#include "core/time/time_types.h"

#include <string>
#include <vector>

class WorksheetWriter;

void ReportMoonGeocentric(WorksheetWriter& writer, const std::vector<Instant>& dates);
// topocentric 0: Geo II; 1: the topocentric table, from the current station
// of the position engine, its titles naming `station`.
void ReportMoonData(WorksheetWriter& writer, const std::vector<Instant>& dates, int topocentric,
                    const StationLines& station = {});

// The elongation column's text: the absolute value in "d.2" and 'E' for a
// positive elongation, 'W' otherwise.
std::string ElongationText(double degrees);
// A libration in longitude in (-180, 180] degrees.
double LibrationLongitudeShown(double degrees);
