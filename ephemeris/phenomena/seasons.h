// The seasons: the Earth's perihelion and aphelion and the equinoxes and
// solstices of a year, and the worksheet that lists them in Universal Time.
#pragma once

#include "core/time/time_types.h"

#include <vector>

class WorksheetWriter;

// The four cardinal points of the Sun's apparent longitude, in the order of
// the year.
enum class SeasonEvent { MarchEquinox = 0, JuneSolstice = 1, SeptemberEquinox = 2, DecemberSolstice = 3 };

// The JD (TT) of the mean equinox or solstice of the year (Meeus, Table
// 27.A below the year 1000, Table 27.B from it).
double MeanSeasonJd(int year, SeasonEvent event);
// Adds the periodic correction of Meeus, ch. 27 (the 24 terms of Table
// 27.C) to a mean equinox or solstice.
void EquinoxPeriodicCorrection(double& jd);
// The equinox or solstice of the year, JD (TT): the mean event, its
// periodic correction and one step on the Sun's apparent longitude.
double SeasonJd(int year, SeasonEvent event);

// The calendar year (TT) of an instant: the first year of the seasons sheet
// is that of its first date.
int CalendarYearTT(Instant t);

// The Earth's heliocentric distance (AU) at the TT instant of jd; 0 when
// its position is void.
double SunDistanceAt(double jd);
// The mean date (JD TT) of the Earth's perihelion of cycle k, or of its
// aphelion for k + 0.5 with aphelion true, with the periodic terms (Meeus,
// ch. 38).
double EarthApsisSeedJd(double k, bool aphelion);
// The extremum of the Earth's distance from the Sun near the seed (within
// three days), to the second; DBL_MAX when the search finds none.
double RefinedEarthApsisJd(double seed);
// The Earth's perihelia (aphelia true) whose Universal Time falls in the
// calendar year, in order, JD (TT): none, one, or two when one falls on
// the first days and the next on the last.
std::vector<double> EarthApsesInYear(int year, bool aphelion);

// The seasons of dateCount consecutive years from the calendar year (TT)
// of the first date (no rows without dates).
void WriteSeasonsSheet(WorksheetWriter& writer, const std::vector<Instant>& dates);
