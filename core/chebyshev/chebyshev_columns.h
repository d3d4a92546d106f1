// Chebyshev fits of several functions sampled at the same nodes, one
// column of a Matrix per function.
#pragma once

#include "core/math/matrix.h"

#include <vector>

// The n Chebyshev nodes of [a, b] in increasing order:
// node i = (a + b)/2 + (b - a)/2 cos((n + 0.5 - i) pi / n), i = 1 .. n.
std::vector<double> ChebyshevNodes(int n, double a, double b);

// values: one row per node in the order of ChebyshevNodes, one column per
// function. The result has the same shape: row j the degree-j coefficient
// of every column, row 0 halved.
Matrix ColumnCoefficients(const Matrix& values);

// From an n x m coefficient matrix in the form above, the (n-1) x m
// derivative coefficients per unit of x over [a, b], row 0 halved.
Matrix ColumnDerivativeCoefficients(const Matrix& coefficients, double a, double b);
