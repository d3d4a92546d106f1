// The zero of a function known at five equally spaced instants.
#pragma once

// The zero nearest the centre of the quartic through y[0..4], sampled at
// centre - span, centre - span/2, centre, centre + span/2, centre + span
// (Meeus, Astronomical Algorithms, eq. 3.9). DBL_MAX when the iteration
// does not settle to 1e-12 (in units of the sample spacing) within 30
// rounds.
double InterpolationZero5(double centre, double span, const double y[5]);
