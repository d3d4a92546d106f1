// The satellites of Saturn (SaturnSat, theory of Meeus ch. 46).
#include "ephemlib/ephemlib.h"
#include "ephemlib/saturn_meeus.h"
#include "satellite_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ephemlib::sat;

// Meeus, Astronomical Algorithms (2nd ed.), example 46.a: 1999 September 18
// at 0h UT = JDE 2451439.50074. The geocentric direction of Saturn that the
// example computes, referred to the ecliptic of B1950.0: lambda0 =
// 46.1705160 deg, beta0 = -2.5444408 deg, Delta = 8.5575992 AU; the
// satellites are taken at JDE - tau = 2451439.4513154.
TEST(SaturnSat, ReproducesMeeusExample46a)
{
    const double jdeRetarded = 2451439.4513154;
    const double lambda0 = 46.17051603 * kDegree;
    const double beta0 = -2.54444080 * kDegree;
    const double delta = 8.55759918;
    const double lightTimeConstant[8] = {20947, 23715, 26382, 29876, 35313, 53800, 59222, 91820};
    const satellite_test::SkyXY expected[8] = {{3.102, -0.204},  {3.823, 0.318},   {4.027, -1.061},
                               {-5.365, -1.148}, {-0.972, -3.136}, {14.568, 4.738},
                               {-18.001, -5.328}, {-48.760, 4.137}};

    const Mat3 fromJ2000 = Transpose(EclipticB1950ToJ2000());
    const Vec3 pole = ComputeSaturnianMeeus(jdeRetarded).pole;
    for (int n = 1; n <= 8; ++n) {
        double st[6];
        ASSERT_FALSE(SaturnSat(jdeRetarded - 2444240.0, jdeRetarded - 2451545.0, n, st));
        const Vec3 ecliptic = Scaled(Apply(fromJ2000, Vec3{st[0], st[1], st[2]}), kSaturnRadiiPerAu);
        const satellite_test::SkyXY xy = satellite_test::ProjectAsMeeus(
            ecliptic, pole, lambda0, beta0, delta, lightTimeConstant[n - 1], kSaturnRadiiPerAu);
        EXPECT_NEAR(xy.x, expected[n - 1].x, 2e-3) << "satellite " << n;
        EXPECT_NEAR(xy.y, expected[n - 1].y, 2e-3) << "satellite " << n;
    }
}

// Saturn's equator of the theory (B1950 ecliptic), carried to the J2000
// equator, must lie near Saturn's IAU pole (alpha 40.589, delta 83.537 deg
// at J2000; IAU WGCCRE 2009): the theory's older pole is 0.024 deg away.
TEST(SaturnSat, PoleOfTheTheoryIsSaturnsPoleInJ2000)
{
    const Vec3 pole = Apply(EclipticB1950ToJ2000(), ComputeSaturnianMeeus(kJ2000).pole);
    const double ra = 40.589 * kDegree, dec = 83.537 * kDegree;
    const Vec3 iau{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    const double separation = std::acos(pole[0] * iau[0] + pole[1] * iau[1] + pole[2] * iau[2]);
    EXPECT_LT(separation / kDegree, 0.03);
}

TEST(SaturnSat, RefusesSatelliteNumbersOutsideOneToEightWithAZeroState)
{
    for (int n : {0, 9}) {
        double st[6] = {1, 1, 1, 1, 1, 1};
        EXPECT_TRUE(SaturnSat(0.0, 0.0, n, st));
        for (double v : st) EXPECT_EQ(v, 0.0);
    }
}

} // namespace
