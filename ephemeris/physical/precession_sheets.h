// The worksheets of the precession dialog, each with the two models side
// by side ("IAU 77": IAU 1976 precession, IAU 1980 nutation and obliquity;
// "IERS 96": the IERS model of the library): the precession between two
// dates (matrices and precession quantities) and precession, nutation and
// obliquity at one date. The Instants are handed to the library as read,
// in their own scales; titles show their TT Julian days.
#pragma once

#include "core/time/time_types.h"

class WorksheetWriter;

// 7 columns, 19 rows.
void WritePrecessionSheet(WorksheetWriter& writer, Instant from, Instant to);

// 4 columns, 24 rows.
void WritePNOSheet(WorksheetWriter& writer, Instant date);

// The general precession in longitude (seconds of arc) T Julian millennia
// after J2000, with the T^2 coefficient of the IAU 77 row (iers false) or
// of the IERS 96 row.
double GeneralPrecessionInLongitude(double millennia, bool iers);
