// The Besselian elements of a solar eclipse at one instant, from the
// positions of the Sun and the Moon.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

#include <optional>

// The elements at the JD (TT) from the Moon and the Sun seen from the
// Earth's centre (true equator and equinox of the date, light time
// included); the Moon's declination is first reduced by
// eclipse::MoonDeclinationShift. Empty when a position request fails.
[[nodiscard]] std::optional<BesselianElements> BesselianElementsAt(double jdTT);

// The same from the two geocentric places: right ascension, declination
// (radians) and distance (AU) of the Moon and of the Sun.
BesselianElements BesselianElementsFromPlaces(double moonRa, double moonDec, double moonDistance, double sunRa,
                                              double sunDec, double sunDistance);
