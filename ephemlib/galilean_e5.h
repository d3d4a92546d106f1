// The Galilean satellites by Lieske's theory E5, in the form given by
// J. Meeus, Astronomical Algorithms (2nd ed., 1998), chapter 44, "accurate
// method", without the apparent-place steps (light time, perspective).
#pragma once

#include "satellite_support.h"

namespace ephemlib::sat {

// Jupiter's equatorial radius, the unit of the theory's distances
// (Lieske 1977; 1 AU is about 2095 of them, the figure Meeus uses for the
// perspective correction).
inline constexpr double kE5JupiterRadiusKm = 71398.0;

struct GalileanPositions {
    // Io, Europa, Ganymede, Callisto relative to Jupiter and the unit vector
    // of Jupiter's pole, mean ecliptic and equinox of date, Jupiter radii.
    Vec3 satellite[4];
    Vec3 pole;
};

// t = TT days from JD 2443000.5.
GalileanPositions ComputeGalileanE5(double t);

} // namespace ephemlib::sat
