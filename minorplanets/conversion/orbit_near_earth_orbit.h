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

// The least distance (AU) between the orbit of a (AU), e, i and the argument
// of perihelion w (radians) and the Earth's orbit taken as above: a point of
// the orbit at a distance rho from the ecliptic's axis and z from its plane
// lies sqrt((rho - 1)^2 + z^2) from the circle, and the least of that over
// the orbit's true anomaly is found by a scan refined at each of its minima.
// DBL_MAX when the elements are not those of an ellipse.
[[nodiscard]] double LeastDistanceToEarthOrbit(const double elements[4]);
