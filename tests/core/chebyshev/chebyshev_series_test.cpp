#include "core/chebyshev/chebyshev_series.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

double Quartic(double x) { return 0.5 * x * x * x * x - x * x * x + 2.0 * x - 0.25; }
double QuarticRate(double x) { return 2.0 * x * x * x - 3.0 * x * x + 2.0; }

TEST(ChebyshevSeries, AKnownPolynomialIsReproducedTo1e12WithItsDerivative)
{
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(-1.0, 2.0, &Quartic, 8, series);
    for (double x = -1.0; x <= 2.0; x += 0.0625) {
        EXPECT_NEAR(SeriesEvaluate(x, 0, false, series), Quartic(x), 1e-12) << x;
        EXPECT_NEAR(SeriesEvaluate(x, 0, true, series), QuarticRate(x), 1e-11) << x;
    }
    // Five terms hold a quartic exactly; four do not.
    EXPECT_NEAR(SeriesEvaluate(0.3, 5, false, series), Quartic(0.3), 1e-12);
    EXPECT_GT(std::fabs(SeriesEvaluate(0.3, 4, false, series) - Quartic(0.3)), 1e-3);
}

TEST(ChebyshevSeries, NodesRunFromNearBToNearA)
{
    ChebyshevSeries series;
    ChebyshevSeriesInitRange(series, 4, 10.0, 20.0);
    const std::vector<double> nodes = SeriesNodes(series);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_NEAR(nodes[0], 15.0 + 5.0 * std::cos(0.5 * std::numbers::pi / 4), 1e-12);
    EXPECT_GT(nodes[0], nodes[3]);
    EXPECT_GT(nodes[3], 10.0);
}

TEST(ChebyshevSeries, RootsOfCosine)
{
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(0.0, 3.0, [](double x) { return std::cos(x); }, 10, series);
    const double root = SeriesRoot(1.0, 2.0, false, series);
    EXPECT_NEAR(root, std::numbers::pi / 2, 1e-7);
    EXPECT_LT(std::fabs(SeriesEvaluate(root, 0, false, series)), 1e-11);
    EXPECT_EQ(SeriesRoot(0.0, 1.0, false, series), DBL_MAX);  // no sign change
    EXPECT_EQ(SeriesRoot(1.0, 4.0, false, series), DBL_MAX);  // an end outside the interval
    EXPECT_EQ(SeriesRoot(2.0, 4.0, false, series), DBL_MAX);
}

TEST(ChebyshevSeries, TheRootSearchNeverReturnsAPointWithoutASignChange)
{
    // Plain secant steps leave [0, 3] here and come back to 0.382, where
    // the function is 0.74; the root is 0.2.
    const auto f = [](double x) { return std::atan(5.0 * (x - 0.2)); };
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(0.0, 3.0, f, 30, series);
    const double root = SeriesRoot(0.0, 3.0, false, series);
    EXPECT_NEAR(root, 0.2, 1e-4);
    EXPECT_LT(std::fabs(SeriesEvaluate(root, 0, false, series)), 1e-11);

    // Every bracket with a sign change of the fitted function gives a point
    // where it is nearly zero.
    for (double x0 = 0.0; x0 < 0.2; x0 += 0.01)
        for (double x1 = 0.25; x1 <= 3.0; x1 += 0.25) {
            const double r = SeriesRoot(x0, x1, false, series);
            ASSERT_NE(r, DBL_MAX) << x0 << " " << x1;
            EXPECT_LT(std::fabs(SeriesEvaluate(r, 0, false, series)), 1e-9) << x0 << " " << x1;
        }
}

TEST(ChebyshevSeries, RootOfTheDerivative)
{
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(0.0, 4.0, [](double x) { return std::cos(x); }, 16, series);
    EXPECT_NEAR(SeriesRoot(2.0, 4.0, true, series), std::numbers::pi, 1e-8);
    EXPECT_EQ(series.nderiv, 15);
}

TEST(ChebyshevSeries, DerivativeCoefficientsAreBuiltOnceAndDroppedByARefit)
{
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(0.0, 3.0, [](double x) { return std::sin(x); }, 12, series);
    EXPECT_EQ(series.nderiv, 0);
    const double rate = SeriesEvaluate(1.0, 0, true, series);
    EXPECT_NEAR(rate, std::cos(1.0), 1e-9);
    EXPECT_EQ(series.nderiv, 11);
    series.coefficients[1] += 1.0;  // not seen: the derivative coefficients are reused
    EXPECT_EQ(SeriesEvaluate(1.0, 0, true, series), rate);

    series.callback = [](double x) { return x * x; };
    SeriesFit(series);
    EXPECT_EQ(series.nderiv, 0);
    EXPECT_NEAR(SeriesEvaluate(1.0, 0, true, series), 2.0, 1e-10);
}

TEST(ChebyshevSeries, AOneTermSeriesHasDerivativeZero)
{
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(0.0, 1.0, [](double) { return 4.0; }, 1, series);
    EXPECT_DOUBLE_EQ(SeriesEvaluate(0.5, 0, false, series), 4.0);
    EXPECT_EQ(SeriesEvaluate(0.5, 0, true, series), 0.0);
    EXPECT_EQ(SeriesRoot(0.0, 1.0, true, series), 0.0);  // zero everywhere: the first end
}

TEST(ChebyshevSeries, OutsideTheIntervalThereIsNoValue)
{
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(0.0, 1.0, [](double x) { return x; }, 4, series);
    EXPECT_NE(SeriesEvaluate(0.0, 0, false, series), DBL_MAX);
    EXPECT_NE(SeriesEvaluate(1.0, 0, false, series), DBL_MAX);
    EXPECT_EQ(SeriesEvaluate(1.0 + 1e-12, 0, false, series), DBL_MAX);
    EXPECT_EQ(SeriesEvaluate(-1e-12, 0, true, series), DBL_MAX);
    EXPECT_EQ(SeriesEvaluate(std::nan(""), 0, false, series), DBL_MAX);
}

TEST(ChebyshevSeries, AnotherFunctionAtTheSeriesNodes)
{
    ChebyshevSeries series;
    ChebyshevSeriesInitRange(series, 6, 0.0, 2.0);
    const std::vector<double> nodes = SeriesNodes(series);
    EXPECT_TRUE(SeriesCoefficientsAt(series, [](double x) { return 3.0 * x - 1.0; }, nodes));
    EXPECT_NEAR(SeriesEvaluate(1.5, 0, false, series), 3.5, 1e-13);
    EXPECT_NEAR(series.values[0], 3.0 * nodes[0] - 1.0, 1e-15);
    EXPECT_FALSE(SeriesCoefficientsAt(series, [](double x) { return x; }, {0.5, 1.0}));
    EXPECT_NEAR(SeriesEvaluate(1.5, 0, false, series), 3.5, 1e-13);
}

} // namespace
