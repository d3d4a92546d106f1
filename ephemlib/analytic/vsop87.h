// The planetary theory VSOP87 (Bretagnon & Francou 1988), series B:
// heliocentric spherical coordinates referred to the ecliptic and equinox
// J2000, turned into rectangular coordinates of the J2000 equator (FK5).
#pragma once

#include "ephemlib/analytic/series_table.h"

namespace ephemlib::analytic {

// Number of the planets the theory covers: 1 Mercury .. 8 Neptune, 3 the
// Earth itself (not the Earth-Moon barycentre).
inline constexpr int kVsopPlanetCount = 8;

// Heliocentric position (AU) and velocity (AU/day) of `planet` (1..8),
// J2000 equator, at `days` TDB days from JD 2451545.0, from the full series.
// The velocity is the derivative of the series.
void Vsop87State(int planet, double days, double st[6]);

// The position alone (AU) from the full series of `planet` (1..8), as
// Vsop87State gives it.
void Vsop87PlanetPosition(int planet, double days, double p[3]);

// The full series of `planet` (1..8).
const SeriesTable& Vsop87Table(int planet);

// The position alone (AU) from `table` (a planet's series, possibly
// truncated), summed term by term: for callers that need no velocity.
void Vsop87Position(const SeriesTable& table, double days, double p[3]);

// VSOP87 ecliptic and equinox J2000 to the FK5 J2000 equator, as given
// with the VSOP87 files: a rotation of -0.0000275 degrees about the
// ecliptic pole, then by the obliquity 23.4392803055556 degrees.
void VsopEclipticToEquator(const double in[3], double out[3]);

} // namespace ephemlib::analytic
