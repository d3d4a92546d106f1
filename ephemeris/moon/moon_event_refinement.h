// The Moon's orbital events and declination extremes of the series,
// refined on the position engine by three-point interpolation.
#pragma once

// A refined instant (JD in TT) and the value there; jd is DBL_MAX when the
// refinement found nothing.
struct RefinedMoonEvent {
    double jd;
    double value;
};

// Geocentric Moon at a JD in TT from the position engine (geometric):
// distance (AU), latitude on the ecliptic of the date and declination on
// the true equator of the date (radians), the planes on which the series
// give the nodes and the extremes. 0 when the engine has no position.
double MoonDistanceAt(double jdTT);
double MoonEclipticLatitudeAt(double jdTT);
double MoonDeclinationAt(double jdTT);

// Perigee (k integer) or apogee (k + 0.5): the extremum of the distance
// around the series instant (+-0.03 day for perigee, +-0.01 for apogee);
// value in AU.
RefinedMoonEvent RefineMoonApsis(int perigee, double k);
// The half widths (days) of the brackets about a node's series instant:
// the first, and the widest it is doubled to when the first holds no zero.
inline constexpr double NodeFirstHalfWindow = 0.01;
inline constexpr double NodeWidestHalfWindow = 0.1;

// Node passage: the zero of the latitude on the ecliptic of date within
// NodeFirstHalfWindow of the series instant, or else within the first
// doubled bracket (at most NodeWidestHalfWindow) that holds one; value 0.
RefinedMoonEvent RefineMoonNode(double k);
// Declination extreme: the extremum within 0.03 day; value in radians.
RefinedMoonEvent RefineMoonDeclinationExtreme(int north, double k);
