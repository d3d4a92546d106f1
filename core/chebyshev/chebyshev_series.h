// A Chebyshev approximation of a scalar function of one double over
// [a, b], with its derivative.
#pragma once

#include <functional>
#include <vector>

struct ChebyshevSeries {
    std::vector<double> values;                  // the function at the nodes of the last fit
    std::vector<double> coefficients;            // c[0] .. c[n-1], c[0] stored whole
    std::vector<double> derivativeCoefficients;  // d[0] .. d[nderiv-1], d[0] stored whole
    double a = -1.0;
    double b = 1.0;
    int n = 1;
    int nderiv = 0;  // 0: not built yet
    std::function<double(double)> callback;
};

// Empty vectors, [a, b] = [-1, 1], n = 1, nderiv = 0.
void ChebyshevSeriesInit(ChebyshevSeries& series);
// The three vectors sized n (zeros) over [a, b], nderiv = 0.
void ChebyshevSeriesInitRange(ChebyshevSeries& series, int n, double a, double b);
// Stores the callback, the interval and n, and fits.
void ChebyshevSeriesSetUp(double a, double b, std::function<double(double)> callback, int n, ChebyshevSeries& series);

// The n nodes of [a, b], node 0 near b.
std::vector<double> SeriesNodes(const ChebyshevSeries& series);
// Fits `function` sampled at `nodes` (taken from SeriesNodes); false, and
// nothing changed, when there are not n of them.
[[nodiscard]] bool SeriesCoefficientsAt(ChebyshevSeries& series, const std::function<double(double)>& function,
                          const std::vector<double>& nodes);
// Fits the callback at the series' own nodes. Every fit drops the
// derivative coefficients.
void SeriesFit(ChebyshevSeries& series);

// The value (derivative false) or the derivative per unit of x at x with m
// terms; m = 0 means all (n for the value, nderiv for the derivative). The
// derivative coefficients are built on first use. NoValue (DBL_MAX)
// outside [a, b]; a one-term series has derivative 0.
double SeriesEvaluate(double x, int m, bool derivative, ChebyshevSeries& series);

// Builds the derivative coefficients from the first m coefficients (0: all
// n); nderiv := m - 1.
void SeriesDerivativeCoefficients(ChebyshevSeries& series, int m);

// A zero of the value or of the derivative between x0 and x1, all terms;
// DBL_MAX when there is none.
double SeriesRoot(double x0, double x1, bool derivative, ChebyshevSeries& series);
