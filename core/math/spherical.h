// Rectangular to spherical coordinates. Longitude = atan2(y, x) raised by
// 2 pi when not positive, so it lies in (0, 2 pi] (the positive x axis gives
// 2 pi); latitude = asin(z / r); r = |(x, y, z)|.
#pragma once

// Modes of the angles in the results.
enum SphericalMode : int {
    SphericalRadians = 0,
    SphericalDegrees = 1,
    SphericalHoursDegrees = 2,  // longitude in hours, latitude in degrees
};

// out = longitude, latitude, r.
void CartesianToSpherical(const double in[3], double out[3], int mode);

// in = x, y, z, vx, vy, vz; out[0..2] as CartesianToSpherical, out[3] the
// rate of longitude (vy x - vx y) / (x^2 + y^2), out[4] the rate of latitude
// (vz - (r.v) z / r^2) / sqrt(x^2 + y^2), out[5] the radial rate (r.v) / r.
// With mode != 0 the latitude and its rate are in degrees and the longitude
// and its rate in degrees (mode 1) or hours (mode 2).
void CartesianToSphericalRates(const double in[6], double out[6], int mode);

// The fractional part of x, with the sign of x.
double SignedFraction(double x);
