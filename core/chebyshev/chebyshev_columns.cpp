#include "core/chebyshev/chebyshev_columns.h"

#include "core/chebyshev/chebyshev_math.h"

#include <cmath>
#include <numbers>

std::vector<double> ChebyshevNodes(int n, double a, double b)
{
    std::vector<double> nodes;
    for (int i = 1; i <= n; ++i)
        nodes.push_back((a + b) / 2.0 + (b - a) / 2.0 * std::cos((n + 0.5 - i) * std::numbers::pi / n));
    return nodes;
}

Matrix ColumnCoefficients(const Matrix& values)
{
    const int n = values.rows;
    const int m = values.columns;
    Matrix result;
    MatrixReshape(result, n, m);
    if (n <= 0 || m <= 0 || static_cast<int>(values.data.size()) < n * m)
        return result;
    // Row r (increasing order) holds node n-1-r of the common order, so the
    // rows are read from the last one.
    const double* lastRow = values.data.data() + (n - 1) * m;
    for (int column = 0; column < m; ++column) {
        chebyshev::Coefficients(lastRow + column, -m, n, result.data.data() + column, m);
        result.data[column] /= 2.0;
    }
    return result;
}

Matrix ColumnDerivativeCoefficients(const Matrix& coefficients, double a, double b)
{
    const int n = coefficients.rows;
    const int m = coefficients.columns;
    Matrix result;
    MatrixReshape(result, n > 1 ? n - 1 : 0, m);
    if (n <= 1 || m <= 0 || static_cast<int>(coefficients.data.size()) < n * m)
        return result;
    std::vector<double> d(n);
    for (int column = 0; column < m; ++column) {
        chebyshev::DerivativeCoefficients(coefficients.data.data() + column, m, n, a, b, d.data(), 1);
        for (int k = 0; k < n - 1; ++k)
            result.data[k * m + column] = d[k];
        result.data[column] /= 2.0;
    }
    return result;
}
