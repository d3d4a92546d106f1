// The mean phenomena of Mercury and Venus: the instants of their
// conjunctions with the Sun and of their greatest elongations in cycle k
// (k = 0 the first after 2000 January 1), with the elongation angle, from
// the mean synodic motion and the periodic terms of J. Meeus, Astronomical
// Algorithms (2nd ed., 1998), chapter 36: Table 36.A and the terms of
// Tables 36.B and 36.C. They are good to a fraction of a day and seed the
// numerical searches of the phenomena tables.
#pragma once

// inferior 0: the superior conjunction of cycle k. inferior 1: by
// selector, the inferior conjunction (0), the greatest eastern elongation
// (negative) or the greatest western elongation (positive); for an
// elongation the angle (degrees) replaces selector. k holds a whole number.
// The result is a JD (TT).
double MercuryMeanPhenomena(int inferior, double& selector, double k);
double VenusMeanPhenomena(int inferior, double& selector, double k);
