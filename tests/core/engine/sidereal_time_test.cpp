#include "core/engine/sidereal_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/engine/iers_model.h"
#include "core/time/julian_day.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

namespace {

using testing_support::RecordingEphemLib;

double Hms(double h, double m, double s) {
    return h + m / 60.0 + s / 3600.0;
}

class SiderealTimeTest : public ::testing::Test {
protected:
    void AtLongitude(double degrees) { station.record.longitudeDegrees = degrees; }

    RecordingEphemLib fake;
    testing_support::ScopedStation station;
    testing_support::TimeGlobalsGuard timeGlobals;
};

// Meeus, Astronomical Algorithms (2nd ed.), examples 12.a and 12.b; the
// tolerance is 0.0001 s of time.
TEST_F(SiderealTimeTest, GreenwichMeanSiderealTimeOfMeeusExamples) {
    struct Case {
        double jdUT;
        double expectedHours;
    };
    const Case cases[] = {
        {2446895.5, Hms(13, 10, 46.3668)},                 // 1987-04-10 0h UT
        {2446895.5 + (19 + 21 / 60.0) / 24.0, Hms(8, 34, 57.0896)},  // 1987-04-10 19:21:00 UT
    };
    for (const Case& c : cases) {
        const double gmst = GmstHours(InstantFromJD(TimeScaleUT, c.jdUT));
        EXPECT_NEAR(gmst * 3600.0, c.expectedHours * 3600.0, 1e-4) << c.jdUT;
    }
    EXPECT_EQ(fake.CountOf("newDT"), 0);  // a UT moment needs no dT
}

TEST_F(SiderealTimeTest, GreenwichMeanSiderealTimeAtJ2000) {
    // 2000-01-01 12:00 UT: 18.697374558 h by the IAU 1982 expression.
    EXPECT_NEAR(GmstHours(InstantFromJD(TimeScaleUT, 2451545.0)), 18.697374558, 1e-9);
}

TEST_F(SiderealTimeTest, TerrestrialTimeIsTakenToUniversalTimeFirst) {
    // The fake's dT is 64 s: TT 12:01:04 is UT 12:00:00.
    const Instant tt{J2000Instant.value + 64 * MicrosecondsPerSecond, TimeScaleTT};
    EXPECT_NEAR(GmstHours(tt), 18.697374558, 1e-9);
    EXPECT_GE(fake.CountOf("newDT"), 1);
}

TEST_F(SiderealTimeTest, ResultsLieInTheDay) {
    for (double jd : {2415020.5, 2433282.4, 2451544.9, 2488069.7, 100.0}) {
        const double gmst = GmstHours(InstantFromJD(TimeScaleUT, jd));
        EXPECT_GE(gmst, 0.0) << jd;
        EXPECT_LT(gmst, 24.0) << jd;
    }
}

TEST_F(SiderealTimeTest, LocalTimeWestOfGreenwichWrapsIntoTheDay) {
    // A Greenwich apparent time of 3 h at longitude -120 degrees is 19 h.
    AtLongitude(-120.0);
    const Instant t = InstantFromJD(TimeScaleUT, 2451545.0);
    const double gmst = GmstHours(t);
    double record[8] = {};
    record[0] = 0.0;                                       // cos 0 = 1
    record[4] = (3.0 - gmst) / 3.819718634205488;          // equation of the equinoxes 3 h - GMST
    double out[5];
    SiderealTimes(t, out, record);
    EXPECT_NEAR(out[0], gmst, 1e-12);
    EXPECT_NEAR(out[2], 3.0, 1e-12);
    EXPECT_NEAR(out[3], 19.0, 1e-12);
    EXPECT_NEAR(out[4], 19.0 * std::numbers::pi / 12.0, 1e-12);
}

TEST_F(SiderealTimeTest, EquationOfTheEquinoxesUsesTheMeanObliquity) {
    // Meeus example 12.a: nutation in longitude -3.788", mean obliquity
    // 23 26' 27.407" give an equation of the equinoxes of -0.2317 s.
    const double arcsecond = std::numbers::pi / 648000.0;
    double record[8] = {};
    record[0] = (23 * 3600 + 26 * 60 + 27.407) * arcsecond;
    record[1] = record[0] + 9.443 * arcsecond;
    record[4] = -3.788 * arcsecond;
    double out[5];
    SiderealTimes(InstantFromJD(TimeScaleUT, 2446895.5), out, record);
    EXPECT_NEAR(out[1] * 3600.0, -0.2317, 1e-4);
    // Apparent time 13h 10m 46.1351s.
    EXPECT_NEAR(out[2] * 3600.0, Hms(13, 10, 46.1351) * 3600.0, 1e-3);
}

TEST_F(SiderealTimeTest, LocalSiderealAngleUsesTheModelRecord) {
    AtLongitude(15.0);
    const Instant t = InstantFromJD(TimeScaleUT, 2451545.0);
    // The fake's record has no nutation: local = GMST + 1 h.
    const double expected = (GmstHours(t) + 1.0) * std::numbers::pi / 12.0;
    EXPECT_NEAR(LocalSiderealAngle(t), expected, 1e-12);
    EXPECT_EQ(fake.CountOf("IERSobliquity"), 1);
    IersModelFlag = 0;
    LocalSiderealAngle(t);
    IersModelFlag = 1;
    EXPECT_EQ(fake.CountOf("IAUobliquity"), 1);
}

}  // namespace
