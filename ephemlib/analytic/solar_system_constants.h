// Constants of the solar system shared by the theories and the orbit
// integration: the values adopted with DE405 (Standish 1998, JPL IOM
// 312.F-98-048).
#pragma once

namespace ephemlib::analytic {

// Gaussian gravitational constant squared: GM of the Sun, AU^3/day^2.
inline constexpr double kGmSun = 0.01720209895 * 0.01720209895;
// The astronomical unit in km.
inline constexpr double kAuKm = 149597870.691;
// Earth mass over Moon mass.
inline constexpr double kEarthMoonMassRatio = 81.30056;

// Sun mass over the mass of each planet (the Earth-Moon pair for the
// Earth), Mercury .. Neptune, then Pluto.
inline constexpr double kSunOverPlanetMass[9] = {
    6023600.0, 408523.71, 328900.56, 3098708.0, 1047.3486,
    3497.898,  22902.98,  19412.24,  135200000.0,
};

} // namespace ephemlib::analytic
