// The curves of the eclipse world map, built into the eclipse's map data:
// the umbral limits, the penumbral limits, maximum eclipse at sunrise and
// sunset, the outlines of the eclipse beginning or ending at sunrise or
// sunset, and the penumbra's outline at each whole hour with its label.
#pragma once

#include "ephemeris/eclipses/eclipse_point.h"
#include "ephemeris/eclipses/solar_eclipse.h"

// The map curves, by number 1..8 as the map draws them.
inline constexpr int NorthernUmbraCurve = 1;
inline constexpr int SouthernUmbraCurve = 2;
inline constexpr int FirstPenumbraCurve = 3;
inline constexpr int SecondPenumbraCurve = 4;
inline constexpr int FirstHorizonMaximumCurve = 5;
inline constexpr int SecondHorizonMaximumCurve = 6;
inline constexpr int FirstHorizonOutline = 7;
inline constexpr int SecondHorizonOutline = 8;

// The latitudes and longitudes (radians) of curve 1..6.
std::vector<double>& MapCurveLatitudes(SolarEclipse& eclipse, int curve);
std::vector<double>& MapCurveLongitudes(SolarEclipse& eclipse, int curve);
const std::vector<double>& MapCurveLatitudes(const SolarEclipse& eclipse, int curve);
const std::vector<double>& MapCurveLongitudes(const SolarEclipse& eclipse, int curve);

// Where the edge of the penumbra meets the Earth's limb at t, on the
// fundamental plane of a spherical Earth (zeta = 0): {found, xi 1, eta 1,
// xi 2, eta 2}.
EclipsePoint OutlineLimbPoints(SolarEclipse& eclipse, double t);

// The limb points that see the maximum of the eclipse at t, rising or
// setting Sun: {flags, xi 1, eta 1, xi 2, eta 2}; flag bit 0 or 1 when that
// point lies inside the penumbra.
EclipsePoint HorizonMaximumPoints(SolarEclipse& eclipse, double t);

// The angle between two places on the sphere (radians).
double PlaceSeparation(const EclipseGeoPoint& a, const EclipseGeoPoint& b);

// All map curves and hour outlines anew; the hour outlines are projected
// with the map centre in force.
void BuildMapCurves(SolarEclipse& eclipse);
