#include "core/math/interpolation.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cfloat>
#include <cmath>

namespace {

TEST(InterpolationTest, ThreePointExtremumOfAParabolaIsExact) {
    const auto f = [](double x) { return 3.0 - 2.0 * (x - 1.3) * (x - 1.3); };
    double value = 0.0;
    const double at = Interpolate3Extremum(f, value, 0.0, 2.0);
    EXPECT_NEAR(at, 1.3, 1e-13);
    EXPECT_NEAR(value, 3.0, 1e-13);
}

TEST(InterpolationTest, ThreePointExtremumOfAStraightLineIsNotFound) {
    double value = 0.0;
    EXPECT_EQ(Interpolate3Extremum([](double x) { return 2 * x; }, value, 0.0, 1.0), DBL_MAX);
    EXPECT_EQ(value, DBL_MAX);
}

TEST(InterpolationTest, FivePointExtremumOfAQuarticIsExact) {
    // Minimum of (x - 0.4)^2 + 0.5 (x - 0.4)^4 + 1 at x = 0.4 (the cubic
    // terms vanish there; the quartic is reproduced by five samples).
    const auto f = [](double x) {
        const double u = x - 0.4;
        return 1.0 + u * u + 0.5 * u * u * u * u;
    };
    double value = 0.0;
    const double at = Interpolate5Extremum(f, value, -1.0, 1.0);
    EXPECT_NEAR(at, 0.4, 1e-10);
    EXPECT_NEAR(value, 1.0, 1e-12);
}

TEST(InterpolationTest, FivePointExtremumOfASmoothFunction) {
    // sin has its maximum at pi/2; five samples over +-0.4 find it closely.
    double value = 0.0;
    const double at = Interpolate5Extremum([](double x) { return std::sin(x); }, value, 1.2, 2.0);
    EXPECT_NEAR(at, std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(value, 1.0, 1e-7);
}

TEST(InterpolationTest, FivePointExtremumWithoutCurvatureIsNotFound) {
    double value = 0.0;
    EXPECT_EQ(Interpolate5Extremum([](double x) { return x; }, value, 0.0, 1.0), DBL_MAX);
    EXPECT_EQ(value, DBL_MAX);
    EXPECT_EQ(Interpolate5Extremum([](double) { return 0.0; }, value, 0.0, 1.0), DBL_MAX);
}

TEST(InterpolationTest, ThreePointZeroOfAParabola) {
    // (x - 0.25)(x + 3): the zero in [0, 1] is 0.25.
    const auto f = [](double x) { return (x - 0.25) * (x + 3.0); };
    EXPECT_NEAR(Interpolate3Zero(f, 0.0, 1.0), 0.25, 1e-12);
    EXPECT_NEAR(Interpolate3Zero([](double x) { return std::cos(x); }, 1.5, 1.7), std::numbers::pi / 2, 1e-4);
}

TEST(InterpolationTest, ThreePointZeroNotBracketedStopsAfterThreeSamples) {
    int calls = 0;
    const auto f = [&calls](double x) {
        ++calls;
        return 1.0 + x * x;
    };
    EXPECT_EQ(Interpolate3Zero(f, -1.0, 1.0), DBL_MAX);
    EXPECT_EQ(calls, 3);
}

// These two used to loop for ever: samples (0, 1, 0) make the first
// estimate infinite, and a function zero throughout makes it NaN.
TEST(InterpolationTest, ThreePointZeroReturnsOnDegenerateSamples) {
    EXPECT_EQ(Interpolate3Zero([](double x) { return 1.0 - x * x; }, -1.0, 1.0), DBL_MAX);
    EXPECT_EQ(Interpolate3Zero([](double) { return 0.0; }, 0.0, 1.0), DBL_MAX);
}

}  // namespace
