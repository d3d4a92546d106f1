// Positions of the bodies of a minor-planet set: the stored state nearest to
// a date carried to it along a two-body orbit about the Sun, never an
// integration at request time.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include <array>
#include <optional>

// Obliquity of the J2000 ecliptic (84381.412") used for every rotation of
// the minor-planet subsystem, both ways, so element round trips hold.
inline constexpr double MinorPlanetObliquity = 0.40909262968940374;

// Rotates a state (position and velocity) in place between the J2000
// equator and the J2000 ecliptic by MinorPlanetObliquity.
void MinorPlanetEquatorToEcliptic(double state[6]);
void MinorPlanetEclipticToEquator(double state[6]);

struct TabulatedState {
    std::array<double, 6> state{};
    double jd = 0.0;  // TT JD of the stored row
};

// The stored row nearest to the TT JD: row 0 at the epoch when the set is
// not integrated; otherwise the nearer of the two rows around the date, a
// tie going to the earlier, and the first or last row outside the span.
// index must lie within the set.
TabulatedState NearestTabulatedState(const MinorPlanetSet& set, int index, double jd);

// GM of the Sun and the body (AU^3/day^2) by catalogue number.
double MinorPlanetGM(int number);
// Gaussian constant k (1 + m) of the Sun and the body (AU^(3/2)/day) by
// catalogue number, for orbital periods.
double MinorPlanetGaussianConstant(int number);

// Heliocentric state of record index at the TT JD, to the J2000 equator when
// equatorial is true, to the J2000 ecliptic otherwise: x, y, z (AU), vx, vy,
// vz (AU/day), r and v. A date on a stored row gives that row unchanged
// (but rotated when asked). True, with out all 0, when index lies outside
// the set or the two-body step cannot carry the stored state to the date.
[[nodiscard]] bool MinorPlanetState(int index, bool equatorial, double jd, double out[8],
                                    const MinorPlanetSet& set);

// Orbital period of record index in days, from its first stored state;
// nothing when that state is not on an ellipse or index lies outside the set.
std::optional<double> OrbitalPeriodDays(int index, const MinorPlanetSet& set);

// Six-value state on the J2000 equator from elements a, e, i, node, argument
// of perihelion and mean anomaly (AU, radians) referred to the J2000
// ecliptic, with the GM of the body's number. True, with out all 0, when the
// elements give no orbit.
[[nodiscard]] bool StateFromElements(int number, const double elements[6], double out[6]);

// Whether the TT JD lies within 100 days of the stored states (bounds
// included): of the integrated span, or of the epoch.
bool IsSafeMinorPlanetDate(const MinorPlanetSet& set, double jd);
