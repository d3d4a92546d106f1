// The Moon's mean orbit and its orientation (librations).
#include "ephemlib/ephemlib.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kDeg = M_PI / 180.0;

double Degrees(double radians)
{
    const double d = std::fmod(radians / kDeg, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// Meeus, Astronomical Algorithms (2nd ed.), example 47.a: 1992 April 12,
// 0h TD: L' = 134.290182, M' = 5.150833 degrees.
TEST(MoonOrbit, MeanElementsFromTheMeanArgumentsOfMeeusExample47a)
{
    double el[7];
    MoonOrbit(2448724.5, el);
    EXPECT_NEAR(el[0], 384400.0, 1e-9); // km
    EXPECT_NEAR(el[1], 0.0549, 1e-4);
    EXPECT_NEAR(el[2] / kDeg, 5.145, 1e-3);
    EXPECT_NEAR(Degrees(el[6]), 134.290182, 1e-6);
    EXPECT_NEAR(Degrees(el[5]), 5.150833, 1e-6);
    // The node regresses: Omega = 125.0445479 - 1934.1362891 T + ...
    const double t = (2448724.5 - 2451545.0) / 36525.0;
    EXPECT_NEAR(Degrees(el[3]), std::fmod(125.0445479 - 1934.1362891 * t + 0.0020754 * t * t + 360.0 * 10, 360.0), 1e-6);
    // Node + argument of perigee + mean anomaly = mean longitude.
    EXPECT_NEAR(std::remainder(el[3] + el[4] + el[5] - el[6], 2 * M_PI), 0.0, 1e-12);
}

// Meeus example 53.a (1992 April 12, 0h TD), with the Moon's apparent
// position of example 47.a: lambda = 133.167265, beta = -3.229126,
// alpha = 134.688470 degrees, delta psi = 0.004610, epsilon = 23.440636.
// Results: libration in longitude -1.206 - 0.025, in latitude
// 4.194 + 0.006 degrees, position angle of the axis 15.08 degrees.
TEST(Libration, EulerAnglesGiveMeeusExample53a)
{
    double angles[3];
    librate(2448724.5, angles);
    const double phi = angles[0], theta = angles[1], psi = angles[2];
    const double lambda = (133.167265 - 0.004610) * kDeg, beta = -3.229126 * kDeg; // mean equinox
    double v[3] = {std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
    auto rotZ = [&](double a) {
        const double x = v[0], y = v[1];
        v[0] = x * std::cos(a) + y * std::sin(a);
        v[1] = y * std::cos(a) - x * std::sin(a);
    };
    auto rotX = [&](double a) {
        const double y = v[1], z = v[2];
        v[1] = y * std::cos(a) + z * std::sin(a);
        v[2] = z * std::cos(a) - y * std::sin(a);
    };
    rotZ(phi);
    rotX(theta);
    rotZ(psi);
    // The Earth seen from the Moon: the opposite direction.
    const double l = std::remainder(std::atan2(v[1], v[0]) - M_PI, 2 * M_PI) / kDeg;
    const double b = -std::asin(v[2]) / kDeg;
    EXPECT_NEAR(l, -1.206 - 0.025, 0.002);
    EXPECT_NEAR(b, 4.194 + 0.006, 0.002);

    // The position angle of the axis, in the true equator of the date.
    const double eps = 23.440636 * kDeg, alpha = 134.688470 * kDeg;
    const double node = phi + 0.004610 * kDeg + M_PI;
    const double i = std::acos(std::sin(theta) * std::sin(eps) * std::cos(node) + std::cos(theta) * std::cos(eps));
    const double alpha0 = std::atan2(-std::sin(theta) * std::sin(node),
                                     std::sin(eps) * std::cos(theta) - std::cos(node) * std::sin(theta) * std::cos(eps));
    const double p = std::asin(-std::cos(alpha - alpha0) * std::sin(i) / std::cos(b * kDeg)) / kDeg;
    EXPECT_NEAR(p, 15.08, 0.01);
}

TEST(Libration, AnglesStayNearCassinisLaws)
{
    // The inclination stays within the physical libration of 1.54242 deg
    // and the node follows the Moon's ascending node plus 180 degrees (the
    // physical libration sigma / sin I moves it by up to about 2 degrees).
    for (double jd : {2415020.5, 2451545.0, 2460000.5}) {
        double angles[3], el[7];
        librate(jd, angles);
        MoonOrbit(jd, el);
        EXPECT_NEAR(angles[1] / kDeg, 1.54242, 0.04);
        EXPECT_NEAR(std::remainder(angles[0] - el[3] - M_PI, 2 * M_PI) / kDeg, 0.0, 2.5);
        // The prime meridian points to the Earth on average: phi + psi is
        // the mean longitude plus 180 degrees, within the librations.
        EXPECT_NEAR(std::remainder(angles[0] + angles[2] - el[6] - M_PI, 2 * M_PI) / kDeg, 0.0, 0.2);
    }
}

} // namespace
