// How close an orbit comes to the Earth's, taken as a circle of 1 AU in the
// ecliptic.
#pragma once

// Four distances (AU) from elements a (AU), e, i and the argument of
// perihelion w (radians, J2000 ecliptic), DBL_MAX where there is none:
//   [0], [1] the heights above the ecliptic of the orbit's two points at
//   1 AU from the Sun (true anomalies +nu and -nu); when the whole orbit
//   lies outside 1 AU, [0] is the height of the perihelion when q < 1.05
//   and [1] is none; when it lies inside 1 AU both are none;
//   [2], [3] the distances from 1 AU of the ascending and descending nodes.
// True, with all four DBL_MAX, when the elements are not those of an
// ellipse (a <= 0, e outside [0, 1), or a value not finite).
[[nodiscard]] bool OrbitNearEarthOrbit(const double elements[4], double out[4]);
