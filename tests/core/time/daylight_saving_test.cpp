#include "core/time/time.h"
#include "tests/core/time_text_for_tests.h"
#include "tests/support/scoped_station.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DaylightStation;

Instant UT(int year, int month, int day, int hour = 0, int minute = 0)
{
    return InstantFromCalendar(year, month, day, hour, minute, 0, TimeScaleUT);
}

Duration Minutes(int n) { return n * MicrosecondsPerMinute; }

struct SwitchCase {
    DstRule rule;
    int year;
    const char* expected;
};

TEST(DaylightSwitch, WeeksOneToFourAndTheLast)
{
    const SwitchCase cases[] = {
        {{4, 1, 1, 2, 0, 60}, 2001, "2001-04-01 02:00:00.000000 UT"},  // 1 April 2001 was a Sunday
        {{4, 1, 1, 2, 0, 60}, 2002, "2002-04-07 02:00:00.000000 UT"},
        {{3, 2, 1, 2, 0, 60}, 2007, "2007-03-11 02:00:00.000000 UT"},  // US rules from 2007
        {{11, 1, 1, 2, 0, 0}, 2007, "2007-11-04 02:00:00.000000 UT"},
        {{3, 4, 4, 1, 30, 0}, 2004, "2004-03-24 01:30:00.000000 UT"},  // fourth Wednesday
        {{3, 5, 7, 2, 0, 60}, 2004, "2004-03-27 02:00:00.000000 UT"},  // last Saturday
        {{10, 5, 1, 3, 0, 0}, 2004, "2004-10-31 03:00:00.000000 UT"},  // 31 October itself
        {{12, 5, 6, 0, 0, 0}, 2004, "2004-12-31 00:00:00.000000 UT"},  // last Friday: 1 Jan 2005 carries
        {{2, 5, 1, 0, 0, 0}, 2004, "2004-02-29 00:00:00.000000 UT"},
        {{8, 5, 5, 0, 0, 0}, 2005, "2005-08-25 00:00:00.000000 UT"},  // 1 Sept 2005 a Thursday: 7 days back
    };
    for (const SwitchCase& c : cases) {
        const auto moment = DaylightSwitch(UT(c.year, 6, 15), c.rule);
        ASSERT_TRUE(moment.has_value());
        EXPECT_EQ(InstantText(*moment), c.expected);
    }
}

TEST(DaylightSwitch, ARuleOutOfRangeNeverSwitches)
{
    const DstRule bad[] = {
        {3, 5, 0, 2, 0, 60}, {3, 5, 8, 2, 0, 60}, {3, 5, -1, 2, 0, 60}, {0, 5, 1, 2, 0, 60},
        {13, 5, 1, 2, 0, 60}, {3, 0, 1, 2, 0, 60}, {3, 6, 1, 2, 0, 60}, {},
    };
    for (const DstRule& rule : bad) {
        EXPECT_FALSE(IsValidDstRule(rule));
        EXPECT_FALSE(DaylightSwitch(UT(2004, 6, 1), rule).has_value());
    }
    testing_support::ScopedStation station(DaylightStation(60, {3, 5, 1, 2, 0, 60}, bad[0]));
    EXPECT_EQ(DaylightShift(UT(2004, 7, 1)), 0);
    EXPECT_EQ(InstantText(ConvertToZT(UT(2004, 7, 1, 12))), "2004-07-01 13:00:00.000000 ZT");
}

struct ShiftCase {
    Instant t;
    int expectedMinutes;
};

void ExpectShifts(const ShiftCase* begin, const ShiftCase* end)
{
    for (const ShiftCase* c = begin; c != end; ++c)
        EXPECT_EQ(DaylightShift(c->t), Minutes(c->expectedMinutes)) << InstantText(c->t);
}

TEST(DaylightShift, NorthernRulesShiftStrictlyBetweenTheSwitches)
{
    testing_support::ScopedStation station(DaylightStation(60, {3, 5, 1, 2, 0, 60}, {10, 5, 1, 3, 0, 0}));
    const Instant start = UT(2004, 3, 28, 2);
    const Instant end = UT(2004, 10, 31, 3);
    const ShiftCase cases[] = {
        {InstantPlusDuration(start, -1), 0}, {start, 0}, {InstantPlusDuration(start, 1), 60},
        {UT(2004, 7, 1), 60}, {InstantPlusDuration(end, -1), 60}, {end, 0},
        {InstantPlusDuration(end, 1), 0}, {UT(2004, 1, 15), 0}, {UT(2004, 12, 15), 0},
    };
    ExpectShifts(std::begin(cases), std::end(cases));
}

TEST(DaylightShift, SouthernRulesShiftBeforeTheEndAndAfterTheStart)
{
    // Start on the first Sunday of October, end on the first Sunday of April.
    testing_support::ScopedStation station(DaylightStation(600, {10, 1, 1, 2, 0, 60}, {4, 1, 1, 3, 0, 0}));
    const Instant end = UT(2004, 4, 4, 3);
    const Instant start = UT(2004, 10, 3, 2);
    const ShiftCase cases[] = {
        {UT(2004, 1, 15), 60}, {InstantPlusDuration(end, -1), 60}, {end, 0},
        {InstantPlusDuration(end, 1), 0}, {UT(2004, 7, 15), 0}, {InstantPlusDuration(start, -1), 0},
        {start, 0}, {InstantPlusDuration(start, 1), 60}, {UT(2004, 12, 31, 23), 60},
    };
    ExpectShifts(std::begin(cases), std::end(cases));
}

TEST(DaylightShift, AStationWithoutDaylightSavingNeverShifts)
{
    StationRecord record = DaylightStation(60, {3, 5, 1, 2, 0, 60}, {10, 5, 1, 3, 0, 0});
    record.daylightSaving = 0;
    testing_support::ScopedStation station(record);
    EXPECT_EQ(DaylightShift(UT(2004, 7, 1)), 0);
}

} // namespace
