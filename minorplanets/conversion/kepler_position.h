// Two-body positions from orbital elements, and the Earth's direction from
// the Sun, for the opposition search of the catalogue conversion.
#pragma once

// Heliocentric position (AU, J2000 equator) dt days after the elements'
// epoch from elements a (AU), e, i, node, argument of perihelion, mean
// anomaly (radians, J2000 ecliptic) and mean motion n (rad/day); returns
// its right ascension in (0, 2 pi]. Kepler's equation is solved by Newton's
// iteration from E = M until the correction is at most 1e-10.
double KeplerPosition(const double elements[7], double dt, double position[3]);

// Right ascension (radians, (0, 2 pi]) of the Earth seen from the Sun at a
// TT JD, on the true equator and equinox of the date, geometric (frame code
// "00N0"); 0 when the position engine has no state.
double EarthRightAscension(double jd);
