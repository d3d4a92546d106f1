// The Moon's physical ephemeris and illumination against Meeus,
// Astronomical Algorithms (2nd ed.), examples 48.a and 53.a (1992 April 12,
// 0h TD).
#include "ephemeris/moon/moon_physical_data.h"

#include "ephemeris/moon/moon_phase_series.h"

#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double MeeusDate = 2448724.5;

class MoonPhysicalDataTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

TEST_F(MoonPhysicalDataTest, Example53aLibrationsAndAxis)
{
    MoonOrientation angles;
    MoonApparentSize size;
    ASSERT_FALSE(MoonPhysicalData(InstantFromJD(TimeScaleTT, MeeusDate), angles, MoonDataGeocentric, &size));
    // Optical plus physical librations: l = -1.206 - 0.025, b = 4.194 +
    // 0.006; P = 15.08 degrees.
    EXPECT_NEAR(angles.librationLongitude, -1.23, 0.02);
    EXPECT_NEAR(angles.librationLatitude, 4.20, 0.02);
    EXPECT_NEAR(angles.axisPositionAngle, 15.08, 0.02);
    // Example 47.a: distance 368409.7 km, parallax 0.991990 degrees.
    EXPECT_NEAR(size.lightTime, 368409.7 / 299792.458, 0.01);
    EXPECT_NEAR(size.parallax, 0.991990, 0.0005);
    EXPECT_NEAR(size.semidiameter, std::asin(0.272493 * std::sin(size.parallax * M_PI / 180)) * 180 / M_PI, 1e-9);
}

TEST_F(MoonPhysicalDataTest, Example48aIllumination)
{
    MoonIllumination out;
    ASSERT_FALSE(MoonAgeAndLunation(InstantFromJD(TimeScaleTT, MeeusDate), out));
    EXPECT_NEAR(out[2], 0.6786, 0.001);
    EXPECT_NEAR(out[3], 69.0756, 0.02);
    EXPECT_NEAR(out[5], 285.0, 0.05);
    // The Moon, 4.6 days before full, lies east of the Sun.
    EXPECT_GT(out[4], 0.0);
    EXPECT_NEAR(out[4], 180.0 - out[3], 0.2);
    // The Sun rises over the lunar terminator near longitude 22 degrees
    // (colongitude = 450 - l0, Meeus 53.a: 67.89 and 1.46 degrees).
    EXPECT_NEAR(out[6], 67.89, 0.05);
    EXPECT_NEAR(out[7], 1.46, 0.05);
}

TEST_F(MoonPhysicalDataTest, AgeBeforeALateTrueNewMoonCountsFromTheNewMoonBefore)
{
    // k = 0: the mean new Moon (JDE 2451550.09765) comes before the true one
    // (2000 January 6, 18:14 TT).
    const double meanNew = MeanNewMoon(0);
    const double trueNew = MoonPhaseInstant(0, 0);
    ASSERT_LT(meanNew, trueNew);
    const double jd = (meanNew + trueNew) / 2.0;
    MoonIllumination out;
    ASSERT_FALSE(MoonAgeAndLunation(InstantFromJD(TimeScaleTT, jd), out));
    EXPECT_NEAR(out[1], jd - MoonPhaseInstant(0, -1), 1e-6);
    EXPECT_GT(out[1], 29.2);
    EXPECT_EQ(out[0], std::rint((MoonPhaseInstant(0, -1) - 2423420.0) * 0.033863191993060024));
    // Just after the true new Moon the age starts again from zero.
    ASSERT_FALSE(MoonAgeAndLunation(InstantFromJD(TimeScaleTT, trueNew + 0.25), out));
    EXPECT_NEAR(out[1], 0.25, 1e-6);
    EXPECT_EQ(out[0], 953);
}

TEST_F(MoonPhysicalDataTest, ElongationIsWestForAMoonWestOfTheSunAcrossZeroHours)
{
    // A waning Moon: west of the Sun, negative elongation; a waxing one
    // east. The pairs straddle the last quarter and first quarter of 2000
    // January and of months whose Sun stands near 0h (March).
    for (double k : {0.0, 2.0, 3.0}) {
        MoonIllumination waxing, waning;
        ASSERT_FALSE(MoonAgeAndLunation(InstantFromJD(TimeScaleTT, MoonPhaseInstant(1, k + 0.25)), waxing));
        ASSERT_FALSE(MoonAgeAndLunation(InstantFromJD(TimeScaleTT, MoonPhaseInstant(3, k + 0.75)), waning));
        EXPECT_GT(waxing[4], 0.0) << k;
        EXPECT_LT(waning[4], 0.0) << k;
        EXPECT_NEAR(waxing[2], 0.5, 0.02);
        EXPECT_NEAR(waning[2], 0.5, 0.02);
    }
}

TEST_F(MoonPhysicalDataTest, TopocentricParallaxAndParallacticAngle)
{
    StationRecord station;
    station.latitudeDegrees = 45.0;
    station.longitudeDegrees = 0.0;
    station.sinLatitude = std::sin(M_PI / 4);
    station.cosLatitude = std::cos(M_PI / 4);
    testing_support::ScopedStation current(station);

    const Instant t = InstantFromJD(TimeScaleTT, MeeusDate);
    MoonOrientation geoAngles, topoAngles;
    MoonApparentSize geo, topo;
    ASSERT_FALSE(MoonPhysicalData(t, geoAngles, MoonDataGeocentric, &geo));
    ASSERT_FALSE(MoonPhysicalData(t, topoAngles, MoonDataTopocentric, &topo));
    // The parallax shift never exceeds the horizontal parallax.
    EXPECT_GE(topo.parallax, 0.0);
    EXPECT_LE(topo.parallax, geo.parallax * 1.001);
    EXPECT_GE(topo.parallacticAngle, 0.0);
    EXPECT_LT(topo.parallacticAngle, 360.0);
    // The librations seen from the station differ by at most about a degree.
    EXPECT_NEAR(topoAngles.librationLongitude, geoAngles.librationLongitude, 1.1);
    EXPECT_NEAR(topoAngles.librationLatitude, geoAngles.librationLatitude, 1.1);
}

} // namespace
