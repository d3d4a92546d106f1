// The choice between the two precession, nutation and obliquity models of
// the ephemeris library, and the constants that go with each.
#pragma once

#include <cstdint>

// 1 (the default): the IERS 1996 functions; 0: the IAU 1976/1980 ones
// ("IAU77" on the options page). Process-wide; the options page's setting is
// bound to it.
extern std::uint8_t IersModelFlag;

// The astronomical unit in km: 149597870.691 (IERS) or 149597870 (IAU).
double AstronomicalUnitKm();
// The Earth's equatorial radius in km: 6378.13649 (IERS) or 6378.14 (IAU).
double EarthRadiusKm();
