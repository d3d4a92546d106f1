// Extrema and zeros of a function sampled at equal steps over [a, b], by
// three- and five-point interpolation. A search that cannot give a finite
// answer (a zero not bracketed, a series that does not settle, a zero second
// difference) returns DBL_MAX, the program's "not found".
#pragma once

#include <functional>

using SampledFunction = std::function<double(double)>;

// Samples a, (a + b) / 2, b. Returns the abscissa of the extremum of the
// parabola through them and sets value to the extremum; DBL_MAX in both when
// the samples lie on a straight line.
double Interpolate3Extremum(const SampledFunction& f, double& value, double a, double b);

// Samples a, a + h, .., b with h = (b - a) / 4. Returns the abscissa of the
// extremum of the quartic through them and sets value to it; DBL_MAX in both
// when the iteration does not settle within 100 rounds.
double Interpolate5Extremum(const SampledFunction& f, double& value, double a, double b);

// Samples a, (a + b) / 2, b. Returns the zero of the parabola through them;
// DBL_MAX, after those three evaluations only, when f(a) and f(b) have the
// same sign, and DBL_MAX when the iteration does not settle within 100
// rounds (samples 0, 1, 0, or a function that is zero throughout).
double Interpolate3Zero(const SampledFunction& f, double a, double b);

// The zero nearest the centre of the quartic through y[0..4], sampled at
// centre - span, centre - span/2, centre, centre + span/2, centre + span
// (Meeus, Astronomical Algorithms, eq. 3.9). DBL_MAX when the iteration
// does not settle to 1e-12 (in units of the sample spacing) within 30
// rounds.
double InterpolationZero5(double centre, double span, const double y[5]);
