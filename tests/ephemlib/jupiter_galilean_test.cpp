// The Galilean satellites (JupiterSat, theory E5).
#include "ephemlib/ephemlib.h"
#include "ephemlib/galilean_e5.h"
#include "satellite_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ephemlib::sat;

constexpr double kE5Epoch = 2443000.5;

// Meeus, Astronomical Algorithms (2nd ed.), example 44.a: 1992 December 16
// at 0h UT = JDE 2448972.50068. The geocentric direction of Jupiter that
// the example computes (ecliptic of date, light time included):
// lambda0 = 191.8044688 deg, beta0 = 1.2414822 deg, Delta = 5.6611216 AU,
// tau = 0.0326959 day.
TEST(JupiterSat, ReproducesMeeusExample44a)
{
    const double jde = 2448972.50068;
    const double tau = 0.0326959116;
    const double lambda0 = 191.80446882 * kDegree;
    const double beta0 = 1.24148216 * kDegree;
    const double delta = 5.66112164;
    const double lightTimeConstant[4] = {17295, 21819, 27558, 36548};
    const satellite_test::SkyXY expected[4] = {{-3.4502, 0.2137}, {7.4418, 0.2753}, {1.2010, 0.5900}, {7.0720, 1.0291}};

    const double t = jde - tau - kE5Epoch;
    const Mat3 fromJ2000 = Transpose(EclipticOfDateToJ2000(jde - tau));
    const Vec3 pole = ComputeGalileanE5(t).pole;
    for (int n = 1; n <= 4; ++n) {
        double st[6];
        ASSERT_FALSE(JupiterSat(t, n, st));
        const Vec3 ecliptic =
            Scaled(Apply(fromJ2000, Vec3{st[0], st[1], st[2]}), kKmPerAu / kE5JupiterRadiusKm);
        const satellite_test::SkyXY xy = satellite_test::ProjectAsMeeus(
            ecliptic, pole, lambda0, beta0, delta, lightTimeConstant[n - 1], 2095.0);
        EXPECT_NEAR(xy.x, expected[n - 1].x, 2e-4) << "satellite " << n;
        EXPECT_NEAR(xy.y, expected[n - 1].y, 2e-4) << "satellite " << n;
    }
}

// The pole of the theory, carried to the J2000 equator, must be Jupiter's
// IAU pole (alpha 268.057, delta 64.495 deg at J2000; IAU WGCCRE 2009)
// within the theory's figure of it: a check of the chain of rotations.
TEST(JupiterSat, PoleOfTheTheoryIsJupitersPoleInJ2000)
{
    const double t = kJ2000 - kE5Epoch;
    const Vec3 pole = Apply(EclipticOfDateToJ2000(kJ2000), ComputeGalileanE5(t).pole);
    const double ra = std::atan2(pole[1], pole[0]) / kDegree + 360.0;
    const double dec = std::asin(pole[2]) / kDegree;
    EXPECT_NEAR(ra, 268.057, 0.02);
    EXPECT_NEAR(dec, 64.495, 0.02);
}

TEST(JupiterSat, RefusesSatelliteNumbersOutsideOneToFourWithAZeroState)
{
    for (int n : {0, 5, -1}) {
        double st[6] = {1, 1, 1, 1, 1, 1};
        EXPECT_TRUE(JupiterSat(1000.0, n, st));
        for (double v : st) EXPECT_EQ(v, 0.0);
    }
    double st[6];
    EXPECT_TRUE(JupiterSat(std::nan(""), 1, st));
    EXPECT_EQ(st[0], 0.0);
}

} // namespace
