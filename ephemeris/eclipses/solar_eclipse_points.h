// Points of the shadow on the Earth: the shadow axis, the northern and
// southern limits of the penumbra and the umbra, and the conversion from
// the fundamental plane to geographic places.
#pragma once

#include "ephemeris/eclipses/eclipse_point.h"

// The geographic place (radians, east longitude in (-pi, pi]) of the point
// (xi, eta1, zeta1) of the fundamental plane scaled to the Earth's figure,
// with mu the Greenwich hour angle of the axis and d its declination
// (radians).
EclipseGeoPoint FundamentalToGeographic(double xi, double eta1, double zeta1, double mu, double d);

// The shadow axis on the Earth at t: {found, longitude, latitude}.
EclipsePoint CentralPoint(SolarEclipse& eclipse, double t);

// Which limit: -1 the northern, +1 the southern, 0 both.
inline constexpr int NorthernLimit = -1;
inline constexpr int SouthernLimit = 1;
inline constexpr int BothLimits = 0;
// Which shadow: 0 the penumbra, 1 the umbra.
inline constexpr int Penumbra = 0;
inline constexpr int Umbra = 1;

// The limits of a shadow at t: {flags, longitude 1, latitude 1, longitude
// 2, latitude 2}; flag bit 0 when the first point exists, bit 1 the second.
// Which point is the northern one follows the eclipse's type.
EclipsePoint LimitPoint(SolarEclipse& eclipse, int which, int shadow, double t);
EclipsePoint NorthernUmbraLimitPoint(SolarEclipse& eclipse, double t);
EclipsePoint SouthernUmbraLimitPoint(SolarEclipse& eclipse, double t);

// The Greenwich hour angle of the axis (radians) for the point functions,
// from the elements last evaluated at t.
double AxisHourAngle(const SolarEclipse& eclipse, double t);

// The geodetic factors of the fundamental plane at declination d:
// rho1 = sqrt(1 - e^2 cos^2 d), rho2 = sqrt(1 - e^2 sin^2 d).
double Rho1(double d);
double Rho2(double d);
