#include "core/chebyshev/chebyshev_columns.h"
#include "core/chebyshev/chebyshev_pair.h"
#include "core/chebyshev/chebyshev_series.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

TEST(ChebyshevPair, BothValuesAreFittedAndSearched)
{
    ChebyshevPair pair;
    ChebyshevPairInit(14, pair, [](double x) { return ValuePair{std::cos(x), std::sin(x)}; });
    pair.a = 0.0;
    pair.b = 4.0;
    PairFit(pair);
    double out[2];
    EXPECT_EQ(PairEvaluate(2.5, pair, 0, out), out);
    EXPECT_NEAR(out[0], std::cos(2.5), 1e-10);
    EXPECT_NEAR(out[1], std::sin(2.5), 1e-10);
    EXPECT_NEAR(PairRoot(true, 1.0, 2.0, pair), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(PairRoot(false, 2.0, 4.0, pair), std::numbers::pi, 1e-9);
    EXPECT_EQ(PairRoot(false, 0.5, 2.0, pair), DBL_MAX);
    PairEvaluate(4.5, pair, 0, out);
    EXPECT_EQ(out[0], DBL_MAX);
    EXPECT_EQ(out[1], DBL_MAX);
}

TEST(ChebyshevColumns, NodesIncreaseAndColumnsMatchTheSeriesFit)
{
    const int n = 14;
    const double a = 2451545.0, b = 2451547.0;
    const std::vector<double> nodes = ChebyshevNodes(n, a, b);
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(n));
    for (int i = 1; i < n; ++i)
        EXPECT_LT(nodes[i - 1], nodes[i]);

    const auto f = [](double x) { return std::sin(x - 2451545.0); };
    const auto g = [](double x) { return (x - 2451546.0) * (x - 2451546.0); };
    Matrix samples;
    MatrixReshape(samples, n, 2);
    for (int i = 0; i < n; ++i) {
        MatrixAt(samples, i, 0) = f(nodes[i]);
        MatrixAt(samples, i, 1) = g(nodes[i]);
    }
    Matrix coefficients = ColumnCoefficients(samples);
    ASSERT_EQ(coefficients.rows, n);
    ASSERT_EQ(coefficients.columns, 2);

    ChebyshevSeries series;
    ChebyshevSeriesSetUp(a, b, f, n, series);
    EXPECT_NEAR(MatrixAt(coefficients, 0, 0), series.coefficients[0] / 2.0, 1e-14);
    for (int j = 1; j < n; ++j)
        EXPECT_NEAR(MatrixAt(coefficients, j, 0), series.coefficients[j], 1e-14) << j;
    EXPECT_NEAR(MatrixAt(coefficients, 2, 1), 0.5, 1e-9);  // u^2 = (T0 + T2) / 2; JDs resolve 5e-10

    Matrix rates = ColumnDerivativeCoefficients(coefficients, a, b);
    ASSERT_EQ(rates.rows, n - 1);
    ASSERT_EQ(rates.columns, 2);
    // Clenshaw with row 0 as stored (already halved).
    const double x = 2451546.3;
    const double u = (2 * x - a - b) / (b - a);
    for (int column = 0; column < 2; ++column) {
        double b1 = 0, b2 = 0;
        for (int k = n - 2; k >= 1; --k) {
            const double b0 = 2 * u * b1 - b2 + MatrixAt(rates, k, column);
            b2 = b1;
            b1 = b0;
        }
        const double rate = u * b1 - b2 + MatrixAt(rates, 0, column);
        EXPECT_NEAR(rate, column == 0 ? std::cos(x - 2451545.0) : 2 * (x - 2451546.0), 1e-8);
    }
}

TEST(ChebyshevColumns, OneNodeHasNoDerivativeRows)
{
    Matrix samples;
    MatrixReshape(samples, 1, 3);
    const Matrix rates = ColumnDerivativeCoefficients(ColumnCoefficients(samples), 0.0, 1.0);
    EXPECT_EQ(rates.rows, 0);
}

} // namespace
