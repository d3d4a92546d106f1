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

// Three stations that keep daylight-saving time, with the rules their
// clocks follow in 2025: the start rule's hour is read on standard time, the
// end rule's hour on daylight time.
struct Zone {
    const char* name; // in the tz database
    int offsetMinutes;
    DstRule start;
    DstRule end;
};

const Zone Paris {"Europe/Paris", 60, {3, 5, 1, 2, 0, 60}, {10, 5, 1, 3, 0, 0}};
const Zone NewYork {"America/New_York", -300, {3, 2, 1, 2, 0, 60}, {11, 1, 1, 2, 0, 0}};
const Zone Sydney {"Australia/Sydney", 600, {10, 1, 1, 2, 0, 60}, {4, 1, 1, 3, 0, 0}};

struct Reading {
    const Zone* zone;
    Instant from;
    const char* expected;
};

Instant Moment(int year, int month, int day, int hour, int minute, TimeScale scale)
{
    return InstantFromCalendar(year, month, day, hour, minute, 0, scale);
}

// Each reading converted at a station keeping its zone's rules.
template <std::size_t N>
void ExpectConverted(const Reading (&readings)[N], Instant (*convert)(Instant))
{
    for (const Reading& r : readings) {
        testing_support::ScopedStation station(
            DaylightStation(r.zone->offsetMinutes, r.zone->start, r.zone->end));
        EXPECT_EQ(InstantText(convert(r.from)), r.expected) << r.zone->name << " " << InstantText(r.from);
    }
}

// The local time of every 2025 switch of the three zones, a minute before,
// at and a minute after it, as the tz database (2025 rules of
// Europe/Paris, America/New_York and Australia/Sydney) gives it.
TEST(DaylightShift, UniversalToZoneTimeAsTheTzDatabaseAtEverySwitchOf2025)
{
    const Reading readings[] = {
        // Paris: 02:00 CET becomes 03:00 CEST at 01:00 UT on 30 March;
        // 03:00 CEST becomes 02:00 CET at 01:00 UT on 26 October.
        {&Paris, Moment(2025, 3, 30, 0, 59, TimeScaleUT), "2025-03-30 01:59:00.000000 ZT"},
        {&Paris, Moment(2025, 3, 30, 1, 0, TimeScaleUT), "2025-03-30 03:00:00.000000 ZT"},
        {&Paris, Moment(2025, 3, 30, 1, 1, TimeScaleUT), "2025-03-30 03:01:00.000000 ZT"},
        {&Paris, Moment(2025, 10, 26, 0, 59, TimeScaleUT), "2025-10-26 02:59:00.000000 ZT"},
        {&Paris, Moment(2025, 10, 26, 1, 0, TimeScaleUT), "2025-10-26 02:00:00.000000 ZT"},
        {&Paris, Moment(2025, 10, 26, 1, 1, TimeScaleUT), "2025-10-26 02:01:00.000000 ZT"},
        // New York: 02:00 EST becomes 03:00 EDT at 07:00 UT on 9 March;
        // 02:00 EDT becomes 01:00 EST at 06:00 UT on 2 November.
        {&NewYork, Moment(2025, 3, 9, 6, 59, TimeScaleUT), "2025-03-09 01:59:00.000000 ZT"},
        {&NewYork, Moment(2025, 3, 9, 7, 0, TimeScaleUT), "2025-03-09 03:00:00.000000 ZT"},
        {&NewYork, Moment(2025, 3, 9, 7, 1, TimeScaleUT), "2025-03-09 03:01:00.000000 ZT"},
        {&NewYork, Moment(2025, 11, 2, 5, 59, TimeScaleUT), "2025-11-02 01:59:00.000000 ZT"},
        {&NewYork, Moment(2025, 11, 2, 6, 0, TimeScaleUT), "2025-11-02 01:00:00.000000 ZT"},
        {&NewYork, Moment(2025, 11, 2, 6, 1, TimeScaleUT), "2025-11-02 01:01:00.000000 ZT"},
        // Sydney: 03:00 AEDT becomes 02:00 AEST at 16:00 UT on 5 April;
        // 02:00 AEST becomes 03:00 AEDT at 16:00 UT on 4 October.
        {&Sydney, Moment(2025, 4, 5, 15, 59, TimeScaleUT), "2025-04-06 02:59:00.000000 ZT"},
        {&Sydney, Moment(2025, 4, 5, 16, 0, TimeScaleUT), "2025-04-06 02:00:00.000000 ZT"},
        {&Sydney, Moment(2025, 4, 5, 16, 1, TimeScaleUT), "2025-04-06 02:01:00.000000 ZT"},
        {&Sydney, Moment(2025, 10, 4, 15, 59, TimeScaleUT), "2025-10-05 01:59:00.000000 ZT"},
        {&Sydney, Moment(2025, 10, 4, 16, 0, TimeScaleUT), "2025-10-05 03:00:00.000000 ZT"},
        {&Sydney, Moment(2025, 10, 4, 16, 1, TimeScaleUT), "2025-10-05 03:01:00.000000 ZT"},
    };
    ExpectConverted(readings, ConvertToZT);
}

// Zone time read back to UT around the same switches. Where the clocks are
// unambiguous the tz database gives the answer; a time in the hour the
// clocks skip is read as standard time (the offset before the switch) and
// one in the hour they show twice as its first, daylight-time, occurrence.
TEST(DaylightShift, ZoneToUniversalTimeReadsTheSkippedHourAsStandardAndTheRepeatedHourAsDaylightTime)
{
    const Reading readings[] = {
        // Paris, 30 March: 02:00 to 03:00 skipped.
        {&Paris, Moment(2025, 3, 30, 1, 59, TimeScaleZT), "2025-03-30 00:59:00.000000 UT"},
        {&Paris, Moment(2025, 3, 30, 2, 0, TimeScaleZT), "2025-03-30 01:00:00.000000 UT"},
        {&Paris, Moment(2025, 3, 30, 2, 30, TimeScaleZT), "2025-03-30 01:30:00.000000 UT"},
        {&Paris, Moment(2025, 3, 30, 2, 59, TimeScaleZT), "2025-03-30 01:59:00.000000 UT"},
        {&Paris, Moment(2025, 3, 30, 3, 0, TimeScaleZT), "2025-03-30 01:00:00.000000 UT"},
        {&Paris, Moment(2025, 3, 30, 3, 1, TimeScaleZT), "2025-03-30 01:01:00.000000 UT"},
        // Paris, 26 October: 02:00 to 03:00 twice.
        {&Paris, Moment(2025, 10, 26, 1, 59, TimeScaleZT), "2025-10-25 23:59:00.000000 UT"},
        {&Paris, Moment(2025, 10, 26, 2, 0, TimeScaleZT), "2025-10-26 00:00:00.000000 UT"},
        {&Paris, Moment(2025, 10, 26, 2, 30, TimeScaleZT), "2025-10-26 00:30:00.000000 UT"},
        {&Paris, Moment(2025, 10, 26, 2, 59, TimeScaleZT), "2025-10-26 00:59:00.000000 UT"},
        {&Paris, Moment(2025, 10, 26, 3, 0, TimeScaleZT), "2025-10-26 02:00:00.000000 UT"},
        {&Paris, Moment(2025, 10, 26, 3, 1, TimeScaleZT), "2025-10-26 02:01:00.000000 UT"},
        // New York, 9 March: 02:00 to 03:00 skipped.
        {&NewYork, Moment(2025, 3, 9, 1, 59, TimeScaleZT), "2025-03-09 06:59:00.000000 UT"},
        {&NewYork, Moment(2025, 3, 9, 2, 0, TimeScaleZT), "2025-03-09 07:00:00.000000 UT"},
        {&NewYork, Moment(2025, 3, 9, 2, 30, TimeScaleZT), "2025-03-09 07:30:00.000000 UT"},
        {&NewYork, Moment(2025, 3, 9, 2, 59, TimeScaleZT), "2025-03-09 07:59:00.000000 UT"},
        {&NewYork, Moment(2025, 3, 9, 3, 0, TimeScaleZT), "2025-03-09 07:00:00.000000 UT"},
        {&NewYork, Moment(2025, 3, 9, 3, 1, TimeScaleZT), "2025-03-09 07:01:00.000000 UT"},
        // New York, 2 November: 01:00 to 02:00 twice.
        {&NewYork, Moment(2025, 11, 2, 0, 59, TimeScaleZT), "2025-11-02 04:59:00.000000 UT"},
        {&NewYork, Moment(2025, 11, 2, 1, 0, TimeScaleZT), "2025-11-02 05:00:00.000000 UT"},
        {&NewYork, Moment(2025, 11, 2, 1, 30, TimeScaleZT), "2025-11-02 05:30:00.000000 UT"},
        {&NewYork, Moment(2025, 11, 2, 1, 59, TimeScaleZT), "2025-11-02 05:59:00.000000 UT"},
        {&NewYork, Moment(2025, 11, 2, 2, 0, TimeScaleZT), "2025-11-02 07:00:00.000000 UT"},
        {&NewYork, Moment(2025, 11, 2, 2, 1, TimeScaleZT), "2025-11-02 07:01:00.000000 UT"},
        // Sydney, 6 April: 02:00 to 03:00 twice.
        {&Sydney, Moment(2025, 4, 6, 1, 59, TimeScaleZT), "2025-04-05 14:59:00.000000 UT"},
        {&Sydney, Moment(2025, 4, 6, 2, 0, TimeScaleZT), "2025-04-05 15:00:00.000000 UT"},
        {&Sydney, Moment(2025, 4, 6, 2, 30, TimeScaleZT), "2025-04-05 15:30:00.000000 UT"},
        {&Sydney, Moment(2025, 4, 6, 2, 59, TimeScaleZT), "2025-04-05 15:59:00.000000 UT"},
        {&Sydney, Moment(2025, 4, 6, 3, 0, TimeScaleZT), "2025-04-05 17:00:00.000000 UT"},
        {&Sydney, Moment(2025, 4, 6, 3, 1, TimeScaleZT), "2025-04-05 17:01:00.000000 UT"},
        // Sydney, 5 October: 02:00 to 03:00 skipped.
        {&Sydney, Moment(2025, 10, 5, 1, 59, TimeScaleZT), "2025-10-04 15:59:00.000000 UT"},
        {&Sydney, Moment(2025, 10, 5, 2, 0, TimeScaleZT), "2025-10-04 16:00:00.000000 UT"},
        {&Sydney, Moment(2025, 10, 5, 2, 30, TimeScaleZT), "2025-10-04 16:30:00.000000 UT"},
        {&Sydney, Moment(2025, 10, 5, 2, 59, TimeScaleZT), "2025-10-04 16:59:00.000000 UT"},
        {&Sydney, Moment(2025, 10, 5, 3, 0, TimeScaleZT), "2025-10-04 16:00:00.000000 UT"},
        {&Sydney, Moment(2025, 10, 5, 3, 1, TimeScaleZT), "2025-10-04 16:01:00.000000 UT"},
    };
    ExpectConverted(readings, ConvertToUT);
}

// Zones that switch at 24:00 of a weekday: the switch is the end of that
// day, the next day's 0:00 even when that day is in the next week or the
// next month. Santiago (tz database, America/Santiago): the first Saturday
// of April at 24:00 on its daylight clock, 03:00 UT, back to -4:00, and the
// first Saturday of September at 24:00 on its standard clock, 04:00 UT, on
// to -3:00; in 2029 these are 8 April and 2 September. Cairo
// (Africa/Cairo): the last Thursday of October at 24:00, 21:00 UT, back to
// +2:00; in 2030 that Thursday is 31 October.
const Zone Santiago {"America/Santiago", -240, {9, 1, 7, 24, 0, 60}, {4, 1, 7, 24, 0, 0}};
const Zone Cairo {"Africa/Cairo", 120, {4, 5, 6, 0, 0, 60}, {10, 5, 5, 24, 0, 0}};

TEST(DaylightShift, SwitchesAt24HoursEndTheirWeekday)
{
    const Reading toZone[] = {
        {&Santiago, Moment(2029, 4, 1, 6, 0, TimeScaleUT), "2029-04-01 03:00:00.000000 ZT"},
        {&Santiago, Moment(2029, 4, 8, 2, 59, TimeScaleUT), "2029-04-07 23:59:00.000000 ZT"},
        {&Santiago, Moment(2029, 4, 8, 3, 0, TimeScaleUT), "2029-04-07 23:00:00.000000 ZT"},
        {&Santiago, Moment(2029, 9, 2, 3, 59, TimeScaleUT), "2029-09-01 23:59:00.000000 ZT"},
        {&Santiago, Moment(2029, 9, 2, 4, 0, TimeScaleUT), "2029-09-02 01:00:00.000000 ZT"},
        {&Cairo, Moment(2030, 10, 28, 12, 0, TimeScaleUT), "2030-10-28 15:00:00.000000 ZT"},
        {&Cairo, Moment(2030, 10, 31, 20, 59, TimeScaleUT), "2030-10-31 23:59:00.000000 ZT"},
        {&Cairo, Moment(2030, 10, 31, 21, 0, TimeScaleUT), "2030-10-31 23:00:00.000000 ZT"},
        {&Cairo, Moment(2030, 4, 25, 21, 59, TimeScaleUT), "2030-04-25 23:59:00.000000 ZT"},
        {&Cairo, Moment(2030, 4, 25, 22, 0, TimeScaleUT), "2030-04-26 01:00:00.000000 ZT"},
    };
    ExpectConverted(toZone, ConvertToZT);
    // Back to UT: the hour shown twice read as daylight time, the hour
    // skipped as standard time, as at the other switches.
    const Reading toUniversal[] = {
        {&Santiago, Moment(2029, 4, 7, 22, 59, TimeScaleZT), "2029-04-08 01:59:00.000000 UT"},
        {&Santiago, Moment(2029, 4, 7, 23, 30, TimeScaleZT), "2029-04-08 02:30:00.000000 UT"},
        {&Santiago, Moment(2029, 4, 8, 0, 0, TimeScaleZT), "2029-04-08 04:00:00.000000 UT"},
        {&Santiago, Moment(2029, 9, 1, 23, 59, TimeScaleZT), "2029-09-02 03:59:00.000000 UT"},
        {&Santiago, Moment(2029, 9, 2, 0, 30, TimeScaleZT), "2029-09-02 04:30:00.000000 UT"},
        {&Santiago, Moment(2029, 9, 2, 1, 0, TimeScaleZT), "2029-09-02 04:00:00.000000 UT"},
        {&Cairo, Moment(2030, 10, 31, 23, 30, TimeScaleZT), "2030-10-31 20:30:00.000000 UT"},
        {&Cairo, Moment(2030, 11, 1, 0, 0, TimeScaleZT), "2030-10-31 22:00:00.000000 UT"},
    };
    ExpectConverted(toUniversal, ConvertToUT);
    // The switch moment itself is the next day at 0:00.
    EXPECT_EQ(InstantText(*DaylightSwitch(UT(2030, 6, 1), Cairo.end)), "2030-11-01 00:00:00.000000 UT");
    EXPECT_EQ(InstantText(*DaylightSwitch(UT(2029, 6, 1), Santiago.end)), "2029-04-08 00:00:00.000000 UT");
}

TEST(DaylightShift, AStationWithoutDaylightSavingNeverShifts)
{
    StationRecord record = DaylightStation(60, {3, 5, 1, 2, 0, 60}, {10, 5, 1, 3, 0, 0});
    record.daylightSaving = 0;
    testing_support::ScopedStation station(record);
    EXPECT_EQ(DaylightShift(UT(2004, 7, 1)), 0);
}

} // namespace
