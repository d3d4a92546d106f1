#include "ephemeris/eclipses/solar_eclipse_points.h"

#include "ephemeris/eclipses/eclipse_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace eclipse;

TEST(FundamentalToGeographic, PutsEveryLongitudeIntoTheHalfTurn)
{
    // The axis point straight below the Sun at the equator (d = 0): its
    // east longitude is minus the hour angle, whatever turn mu is given in.
    struct Case {
        double mu;
        double longitude;
    };
    const Case cases[] = {
        {-3.5, 3.5 - TwoPi},  // GMST - a below -pi
        {-6.0, 6.0 - TwoPi},  {-1.0, 1.0}, {0.0, 0.0}, {1.0, -1.0}, {4.0, TwoPi - 4.0},
        {9.0, TwoPi - 9.0}, {-Pi, Pi}, {Pi, Pi},
    };
    for (const Case& c : cases) {
        const EclipseGeoPoint p = FundamentalToGeographic(0.0, 0.0, 1.0, c.mu, 0.0);
        EXPECT_GT(p.longitude, -Pi) << "mu " << c.mu;
        EXPECT_LE(p.longitude, Pi) << "mu " << c.mu;
        EXPECT_NEAR(p.longitude, c.longitude, 1e-12) << "mu " << c.mu;
        EXPECT_NEAR(p.latitude, 0.0, 1e-12);
    }
}

TEST(FundamentalToGeographic, GivesGeodeticLatitudes)
{
    // The pole of the fundamental plane at d = 0 is the north pole; a point
    // at reduced (geocentric-like) height eta1 = sin(u) has the geodetic
    // latitude atan(tan(u) / sqrt(1 - e^2)).
    const EclipseGeoPoint pole = FundamentalToGeographic(0.0, 1.0, 0.0, 0.3, 0.0);
    EXPECT_NEAR(pole.latitude, Pi / 2, 1e-9);
    const double u = 0.6;
    const EclipseGeoPoint p = FundamentalToGeographic(0.0, std::sin(u), std::cos(u), 0.3, 0.0);
    EXPECT_NEAR(p.latitude, std::atan(std::tan(u) / AxisRatio), 1e-12);
    EXPECT_NEAR(p.longitude, -0.3, 1e-12);
}

} // namespace
