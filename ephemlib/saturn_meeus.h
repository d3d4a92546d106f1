// The eight major satellites of Saturn by the theory of J. Meeus,
// Astronomical Algorithms (2nd ed., 1998), chapter 46 (after G. Dourneau and
// Harper & Taylor), without the apparent-place steps.
#pragma once

#include "satellite_support.h"

namespace ephemlib::sat {

// The theory's unit of distance: Meeus's perspective correction counts
// 2475 of them in an AU (60,443 km; it also fits the published mean
// distances of Titan and Iapetus to 0.01 %).
inline constexpr double kSaturnRadiiPerAu = 2475.0;

struct SaturnianPositions {
    // Mimas .. Iapetus relative to Saturn and the unit vector of Saturn's
    // pole, mean ecliptic and equinox of B1950.0, Saturn radii.
    Vec3 satellite[8];
    Vec3 pole;
};

SaturnianPositions ComputeSaturnianMeeus(double jdTT);
// One satellite (index 0..7 Mimas .. Iapetus) of the above.
Vec3 ComputeSaturnianSatellite(double jdTT, int index);

} // namespace ephemlib::sat
