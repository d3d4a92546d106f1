#include "core/math/interpolation.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// A quartic in the sample index n (spacing span / 2) with one zero at n0
// near the centre: f(n) = (n - n0)(n^3 / 8 + n / 3 + 2).
double Quartic(double n, double n0) { return (n - n0) * (n * n * n / 8.0 + n / 3.0 + 2.0); }

TEST(InterpolationZero5, FindsTheZeroOfAQuarticExactly)
{
    const double centre = 2460000.5;
    const double span = 0.2;
    for (double n0 : {-0.9, -0.25, 0.0, 0.37, 0.7}) {
        double y[5];
        for (int k = 0; k < 5; ++k)
            y[k] = Quartic(k - 2.0, n0);
        EXPECT_NEAR(InterpolationZero5(centre, span, y), centre + n0 * span / 2.0, 1e-9) << "zero at n = " << n0;
    }
}

TEST(InterpolationZero5, GivesNoZeroWhenTheSamplesDoNotSettle)
{
    // A constant: the iteration has nothing to find.
    const double flat[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
    EXPECT_EQ(InterpolationZero5(0.0, 1.0, flat), DBL_MAX);
    // A function far from zero with strong curvature makes the iteration
    // diverge.
    const double diverging[5] = {5.0, -3.0, 4.0, -3.0, 5.0};
    EXPECT_EQ(InterpolationZero5(0.0, 1.0, diverging), DBL_MAX);
}

} // namespace
