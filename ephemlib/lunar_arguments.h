// The mean arguments of the lunar theory (Chapront et al. 1998, as given in
// Meeus, Astronomical Algorithms, 2nd ed., eqs. 47.1 to 47.7), referred to
// the mean ecliptic and equinox of the date. Radians.
#pragma once

namespace ephemlib {

struct LunarArguments {
    double meanLongitude; // L'
    double elongation;    // D
    double sunAnomaly;    // M
    double moonAnomaly;   // M'
    double latitude;      // F, argument of latitude
    double node;          // Omega, longitude of the ascending node
    double eccentricityFactor; // E, for the terms in M
};

LunarArguments LunarArgumentsAt(double jdTT);

} // namespace ephemlib
