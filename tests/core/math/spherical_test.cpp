#include "core/math/spherical.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cmath>

namespace {

TEST(SphericalTest, PositiveXAxisHasLongitudeTwoPi) {
    const double v[3] = {1, 0, 0};
    double out[3];
    CartesianToSpherical(v, out, SphericalRadians);
    EXPECT_DOUBLE_EQ(out[0], 2 * std::numbers::pi);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 1.0);
}

TEST(SphericalTest, NorthPoleHasLatitudeHalfPi) {
    const double v[3] = {0, 0, 1};
    double out[3];
    CartesianToSpherical(v, out, SphericalRadians);
    EXPECT_DOUBLE_EQ(out[1], std::numbers::pi / 2);
}

TEST(SphericalTest, ModesScaleTheAngles) {
    const double v[3] = {-1, -1, std::sqrt(2.0)};  // lon 225 deg, lat 45 deg, r 2
    double out[3];
    CartesianToSpherical(v, out, SphericalDegrees);
    EXPECT_NEAR(out[0], 225.0, 1e-12);
    EXPECT_NEAR(out[1], 45.0, 1e-12);
    EXPECT_NEAR(out[2], 2.0, 1e-15);
    CartesianToSpherical(v, out, SphericalHoursDegrees);
    EXPECT_NEAR(out[0], 15.0, 1e-12);
    EXPECT_NEAR(out[1], 45.0, 1e-12);
}

// The rates must be the time derivatives of the angles of the moving point.
TEST(SphericalTest, RatesMatchFiniteDifferences) {
    const double s[6] = {0.6, 0.8, -0.3, -0.02, 0.015, 0.007};
    const double h = 1e-5;
    for (int mode : {SphericalRadians, SphericalDegrees, SphericalHoursDegrees}) {
        double out[6];
        CartesianToSphericalRates(s, out, mode);
        double ahead[3];
        double behind[3];
        const double pa[3] = {s[0] + h * s[3], s[1] + h * s[4], s[2] + h * s[5]};
        const double pb[3] = {s[0] - h * s[3], s[1] - h * s[4], s[2] - h * s[5]};
        CartesianToSpherical(pa, ahead, mode);
        CartesianToSpherical(pb, behind, mode);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(out[3 + k], (ahead[k] - behind[k]) / (2 * h), 1e-8) << "mode " << mode << " " << k;
        }
        double plain[3];
        CartesianToSpherical(s, plain, mode);
        EXPECT_EQ(out[0], plain[0]);
        EXPECT_EQ(out[1], plain[1]);
    }
}

TEST(SphericalTest, SignedFractionKeepsTheSign) {
    EXPECT_DOUBLE_EQ(SignedFraction(2.75), 0.75);
    EXPECT_DOUBLE_EQ(SignedFraction(-2.75), -0.75);
    EXPECT_EQ(SignedFraction(3.0), 0.0);
}

}  // namespace
