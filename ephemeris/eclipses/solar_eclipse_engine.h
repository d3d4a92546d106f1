// The global computation of a solar eclipse around an instant of new Moon:
// the fitted elements, greatest eclipse and conjunction, gamma, the type,
// the magnitude of a non-central eclipse and the nine global
// circumstances.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

// Fills everything but the title, the central path, the observer and the
// map data, from the Besselian elements fitted over jdTT +- 0.2 day
// (jdTT should lie within a few hours of the conjunction). When the
// penumbra misses the Earth, when greatest eclipse cannot be found in the
// window, or when a position request fails, the type is NoEclipse and
// the contacts are absent. The map centre is left to the map on show.
void ComputeSolarEclipse(SolarEclipse& eclipse, double jdTT);

// Puts the umbral limit rows in time order around the central line rows
// (rows 1, 3 before row 2 and rows 5, 7 after row 6 as far as one swap per
// pair allows) and names the more northern row of each pair "northern"
// through rowNames. Absent rows hold DBL_MAX.
void OrderCircumstances(SolarEclipse& eclipse);
