// The beginning or end of the interval in which a point of the shadow's
// outline exists.
#pragma once

#include "ephemeris/eclipses/eclipse_point.h"

// Step of the walk, days (about five minutes).
inline constexpr double EclipseRootStep = 0.00347;

// From t, walks (forward for a beginning, backward for an end) to the first
// instant where f gives a point, then away from it until f gives none, each
// walk at most 30 steps, and bisects the boundary to 1.1574e-05 day (one
// second) in at most 100 halvings. Returns the boundary instant at which
// the point still exists, or DBL_MAX when a walk or the bisection runs out.
double FindEclipseRoot(bool findEnd, double t, const EclipsePointFunction& f, SolarEclipse& eclipse);
