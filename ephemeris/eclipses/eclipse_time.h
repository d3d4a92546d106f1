// Time in the eclipse computations: they run in Terrestrial Time, and dT
// enters only through the hour angle of the shadow axis and the UT of the
// central path.
#pragma once

#include "ephemeris/eclipses/eclipse_delta_t.h"

// Greenwich mean sidereal time in degrees, [0, 360), by the IAU 1982
// expression evaluated at the JD as given (the eclipse computations pass TT
// and correct for dT themselves).
double GreenwichMeanSiderealTime(double jd);

// The Greenwich hour angle of the shadow axis in degrees, not reduced:
// GMST(jdTT) - a - dT * degreesPerDeltaTSecond, with a the axis' right
// ascension in radians.
double AxisHourAngleDegrees(double jdTT, double a, double degreesPerDeltaTSecond);
