// The Chebyshev conventions shared by pieces, series, pairs and the column
// routines: the interval [a, b] maps to u in [-1, 1], n nodes
// x[k] = (a + b)/2 + (b - a)/2 cos((k + 0.5) pi / n) (node 0 near b), the
// coefficients c[j] = (2 / n) sum f(x[k]) cos(pi j (k + 0.5) / n), Clenshaw's
// recurrence for values and the standard recurrence for the derivative.
#pragma once

#include <cfloat>
#include <functional>
#include <vector>

namespace chebyshev {

// The answer that means "no value": outside the interval, failed root
// searches.
inline constexpr double NoValue = DBL_MAX;

// x within [a, b], the ends included; NaN is outside.
inline bool Inside(double x, double a, double b) { return x >= a && x <= b; }

// (2x - a - b) / (b - a); 0 for an interval of no length.
double ToUnit(double x, double a, double b);

// Node k of n over [a, b], in the common order (node 0 near b).
double Node(int k, int n, double a, double b);

// c[j] = (2 / n) sum_k values[k * stride] cos(pi j (k + 0.5) / n) for
// j = 0 .. n-1 into out[j * outStride]; c[0] stored whole.
void Coefficients(const double* values, int stride, int n, double* out, int outStride);

// Clenshaw's sum of m terms c[0 .. m-1] (element j at c[j * stride]) at u,
// with the constant term multiplied by constantFactor (0.5 where c[0] is
// stored whole, 1 where it is stored halved). 0 for m <= 0.
double Clenshaw(const double* c, int stride, int m, double u, double constantFactor);

// The derivative coefficients of the first n coefficients (c[0] unused),
// per unit of x over [a, b]: d[n-1] = 0, d[n-2] = 2 (n-1) c[n-1],
// d[k] = 2 (k+1) c[k+1] + d[k+2], all times 2 / (b - a). d[0] is stored
// whole (evaluate with constantFactor 0.5). Nothing for n <= 1.
void DerivativeCoefficients(const double* c, int stride, int n, double a, double b, double* d, int dStride);

// A zero of f between x0 and x1: NoValue when either end has no value or f
// does not change sign there. Secant steps, with a bisection of the
// bracket wherever a step would leave it, until |f| < 1e-11 or the bracket
// cannot shrink further; so the answer always lies where f changes sign or
// is nearly zero.
double Root(const std::function<double(double)>& f, double x0, double x1);

} // namespace chebyshev
