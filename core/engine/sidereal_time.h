// Sidereal time: Greenwich mean sidereal time by the IAU 1982 expression,
// the equation of the equinoxes, and apparent and local sidereal time at the
// current station.
#pragma once

#include "core/engine/precession_nutation.h"
#include "core/time/time_types.h"

// The five values SiderealTimes fills: [0] Greenwich mean sidereal time,
// [1] equation of the equinoxes, [2] Greenwich apparent sidereal time,
// [3] local apparent sidereal time (hours), [4] local apparent sidereal time
// (radians).
inline constexpr int SiderealTimeValueCount = 5;

// Greenwich mean sidereal time in hours, in [0, 24), of the moment t (taken
// to Universal Time first).
double GmstHours(Instant t);
// The same expression evaluated at a JD as given, in whatever scale.
double GmstHoursAtJD(double jd);

// Fills the five sidereal times of t from its obliquity record (as
// ObliquityAndNutation gives it); the local times are for the longitude of
// the current station.
void SiderealTimes(Instant t, double out[SiderealTimeValueCount], const double record[ObliquityRecordSize]);

// Local apparent sidereal time of t at the current station, in radians.
double LocalSiderealAngle(Instant t);
