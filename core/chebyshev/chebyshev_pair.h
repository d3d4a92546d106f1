// A Chebyshev approximation of a function of one double (a date) that
// returns two values at once; each value is fitted as its own series.
#pragma once

#include <functional>
#include <utility>
#include <vector>

using ValuePair = std::pair<double, double>;

struct ChebyshevPair {
    std::vector<ValuePair> values;        // the function at the nodes
    std::vector<ValuePair> coefficients;  // both series, c[0] stored whole
    double a = -1.0;                      // the interval, set before each fit
    double b = 1.0;
    int n = 0;
    std::function<ValuePair(double)> callback;
};

// Stores n and the callback and sizes both vectors to n.
void ChebyshevPairInit(int n, ChebyshevPair& pair, std::function<ValuePair(double)> callback);
// Samples the callback at the n nodes of [a, b] and fits both series.
void PairFit(ChebyshevPair& pair);
// Both values at x with m terms (0: all) into out, which is returned; both
// DBL_MAX outside [a, b].
double* PairEvaluate(double x, const ChebyshevPair& pair, int m, double out[2]);
// A zero of the first value (first true) or of the second between x0 and
// x1, all terms; DBL_MAX when there is none.
double PairRoot(bool first, double x0, double x1, const ChebyshevPair& pair);
