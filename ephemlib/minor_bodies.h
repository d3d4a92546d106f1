// Pluto (900) and the minor planets Ceres, Pallas, Juno and Vesta (1000,
// 1100, 1200, 1300): heliocentric states from Chebyshev pieces fitted at
// build time to our own numerical integration (tools/minor_body_orbits).
#pragma once

namespace ephemlib {

// Validity windows, both ends included (TT Julian days).
inline constexpr double kPlutoFirstJD = 2341972.5;
inline constexpr double kPlutoLastJD = 2488092.5;
inline constexpr double kMinorPlanetFirstJD = 2444200.5;
inline constexpr double kMinorPlanetLastJD = 2473500.5;

// Heliocentric state (AU, AU/day, J2000 equator) of `body` at the TT Julian
// day jd1 + jd2. True = failure (no such body, or outside its window); st
// is then zero.
bool MinorBodyState(int body, double jd1, double jd2, double st[6]);

} // namespace ephemlib
