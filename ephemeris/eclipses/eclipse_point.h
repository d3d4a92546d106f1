// A point of the shadow's outline on the Earth as the point functions give
// it: element 0 nonzero when the point exists, then longitudes and
// latitudes (radians).
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

#include <array>
#include <functional>

using EclipsePoint = std::array<double, 5>;

// A point function of the eclipse at a JD (TT).
using EclipsePointFunction = std::function<EclipsePoint(SolarEclipse&, double)>;

inline bool PointExists(const EclipsePoint& point) { return point[0] != 0.0; }
