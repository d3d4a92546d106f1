#include "ephemeris/positions/parse_jd_or_date.h"

#include "ephemlib/ephemlib.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseJDOrDate, NumbersAreJulianDaysAndOtherTextsDates)
{
    testing_support::TimeGlobalsGuard time;
    EXPECT_DOUBLE_EQ(ParseJDOrDate("2451545.0", 0), 2451545.0);
    EXPECT_DOUBLE_EQ(ParseJDOrDate(" 2451545.25 ", 0), 2451545.25);
    EXPECT_NEAR(ParseJDOrDate("2000/01/01 12:00", 0), 2451545.0, 1e-9);
    EXPECT_NEAR(ParseJDOrDate("2000-01-02", 0), 2451545.5, 1e-9);
    // The phases list's cells: "%Y/%M/%D %hm" in TT.
    EXPECT_NEAR(ParseJDOrDate("2000/01/21 04:41", 0), 2451564.695139, 1e-6);
}

TEST(ParseJDOrDate, UniversalTimeIsTurnedIntoTerrestrialTime)
{
    testing_support::TimeGlobalsGuard time;
    const double dt = newDT(2451545.0) / 86400.0;
    EXPECT_NEAR(ParseJDOrDate("2451545.0", 1), 2451545.0 + dt, 1e-8);
    EXPECT_NEAR(ParseJDOrDate("2000/01/01 12:00", 1), 2451545.0 + dt, 1e-8);
    DeltaTMode = DeltaTUserDefined;
    CurrentDeltaT = 100'000'000;
    EXPECT_NEAR(ParseJDOrDate("2451545.0", 1), 2451545.0 + 100.0 / 86400.0, 1e-8);
}

TEST(ParseJDOrDate, UnreadableNumberIsJdZero)
{
    testing_support::TimeGlobalsGuard time;
    EXPECT_DOUBLE_EQ(ParseJDOrDate("abc", 0), 0.0);
}

} // namespace
