// Zone rules from the system's zone database, and how "System TZI" and a
// place in a named zone put them on the page. Expected switches: the tz
// database's rules (EU: last Sunday of March 01:00 UT to last Sunday of
// October; US since 2007: second Sunday of March to first Sunday of
// November at 02:00; New South Wales: first Sunday of October to first
// Sunday of April).
#include "shell/stations/station_text.h"
#include "shell/stations/system_zone.h"
#include "shell/stations/where_fields.h"

#include "core/time/clock.h"
#include "core/time/time.h"

#include "tests/core/time_text_for_tests.h"
#include "tests/support/scoped_station.h"
#include "tests/support/show_units_guard.h"

#include <QTimeZone>

#include <span>

#include <gtest/gtest.h>

namespace {

void ExpectSwitch(const DstRule& rule, int month, int week, int weekday, int hour, int minute)
{
    EXPECT_EQ(rule.month, month);
    EXPECT_EQ(rule.week, week);
    EXPECT_EQ(rule.weekday, weekday);
    EXPECT_EQ(rule.hour, hour);
    EXPECT_EQ(rule.minute, minute);
}

} // namespace

TEST(ZoneRulesInYear, PublishedRulesOfFourZones)
{
    const ZoneRules paris = ZoneRulesInYear(QTimeZone("Europe/Paris"), 2024);
    EXPECT_EQ(paris.standardOffset, 60);
    EXPECT_EQ(paris.daylightBias, 60);
    ExpectSwitch(paris.toDaylight, 3, 5, 1, 2, 0);
    ExpectSwitch(paris.toStandard, 10, 5, 1, 3, 0);

    const ZoneRules newYork = ZoneRulesInYear(QTimeZone("America/New_York"), 2024);
    EXPECT_EQ(newYork.standardOffset, -300);
    EXPECT_EQ(newYork.daylightBias, 60);
    ExpectSwitch(newYork.toDaylight, 3, 2, 1, 2, 0);
    ExpectSwitch(newYork.toStandard, 11, 1, 1, 2, 0);

    const ZoneRules sydney = ZoneRulesInYear(QTimeZone("Australia/Sydney"), 2024);
    EXPECT_EQ(sydney.standardOffset, 600);
    EXPECT_EQ(sydney.daylightBias, 60);
    ExpectSwitch(sydney.toDaylight, 10, 1, 1, 2, 0);
    ExpectSwitch(sydney.toStandard, 4, 1, 1, 3, 0);

    const ZoneRules kathmandu = ZoneRulesInYear(QTimeZone("Asia/Kathmandu"), 2024);
    EXPECT_EQ(kathmandu.standardOffset, 345);
    EXPECT_EQ(kathmandu.daylightBias, 0);
    EXPECT_EQ(kathmandu.toDaylight.month, 0);

    EXPECT_FALSE(NamedZoneRules("Nowhere/Atlantis", 2024).has_value());
}

TEST(SystemZone, FillsTheFieldsWithSeparatorsOffToo)
{
    ShowUnitsGuard flag(false);
    ZoneRules rules;
    rules.standardOffset = 345;
    rules.daylightBias = 30;
    rules.toDaylight = {3, 5, 1, 2, 30, 0};
    rules.toStandard = {10, 4, 7, 3, 15, 0};
    WhereFields f;
    ApplySystemZoneRules(rules, f);
    EXPECT_EQ(f.offsetText, "05:45");
    EXPECT_EQ(f.biasText, "00:30");
    EXPECT_EQ(f.startHourText, "02:30");
    EXPECT_EQ(f.endHourText, "03:15");
    EXPECT_EQ(f.startMonth, 3);
    EXPECT_EQ(f.startWeek, 5);
    EXPECT_EQ(f.endWeek, 4);
    EXPECT_EQ(f.endWeekday, 7);
    EXPECT_EQ(f.daylightSaving, 1);
    // No minute is lost on the way into the station.
    StationRecord station;
    PageToStation(f, station);
    EXPECT_EQ(station.gmtOffset, 345);
    EXPECT_EQ(station.startRule.bias, 30);
    EXPECT_EQ(station.startRule.hour, 2);
    EXPECT_EQ(station.startRule.minute, 30);
    EXPECT_EQ(station.endRule.minute, 15);

    // West of Greenwich, without daylight saving: no weekday is chosen.
    ZoneRules west;
    west.standardOffset = -210;
    WhereFields g;
    g.daylightSaving = 1;
    ApplySystemZoneRules(west, g);
    EXPECT_EQ(g.offsetText, "-03:30");
    EXPECT_EQ(g.startWeekday, -1);
    EXPECT_EQ(g.endWeekday, -1);
    EXPECT_EQ(g.daylightSaving, 0);
    PageToStation(g, station);
    EXPECT_EQ(station.gmtOffset, -210);
}

TEST(PlaceZone, TakesTheCountryRuleShape)
{
    WhereFields f;
    f.altitude = 300;
    ApplyPlaceZoneRules(ZoneRulesInYear(QTimeZone("America/New_York"), 2024), f);
    EXPECT_EQ(f.offsetText, "-05:00");
    EXPECT_EQ(f.daylightSaving, 1);
    EXPECT_EQ(f.startHourText, "02:00");
    EXPECT_EQ(f.endHourText, "02:00");
    EXPECT_EQ(f.startWeek, 2);
    EXPECT_EQ(f.endMonth, 11);
    EXPECT_EQ(f.biasText, "01:00");
    EXPECT_EQ(f.altitude, 0);

    WhereFields g;
    ApplyPlaceZoneRules(ZoneRulesInYear(QTimeZone("Asia/Kathmandu"), 2024), g);
    EXPECT_EQ(g.offsetText, "05:45");
    EXPECT_EQ(g.daylightSaving, 0);
    EXPECT_EQ(g.startMonth, -1);
    EXPECT_EQ(g.biasText, "");
}

TEST(ZoneSource, TheYearIsTheProgramClocks)
{
    SettableClock clock;
    clock.unixMicroseconds = 1'089'000'000'000'000;  // 2004 July 5
    ScopedClock scoped(clock);
    EXPECT_EQ(ZoneSource().year(), 2004);
}

namespace {

// One switch of a zone's clocks: the UT moment and the offsets from
// Greenwich before and after it, in minutes.
struct ClockSwitch {
    int year, month, day, hour;
    int offsetBefore, offsetAfter;
};

// Every switch of America/Santiago and Africa/Cairo from 2026 to 2040, as
// Python's zoneinfo gives them from the tz database (tzdata 2025b).
// Santiago goes back at 03:00 UT on the Sunday after the first Saturday of
// April (Saturday 24:00 on its daylight clock) and on at 04:00 UT on the
// Sunday after the first Saturday of September (Saturday 24:00 on its
// standard clock); in 2029, 2035 and 2040 that Sunday is the 8th of April.
// Cairo goes on at 22:00 UT before the last Friday of April (Friday 00:00)
// and back at 21:00 UT on the last Thursday of October (Thursday 24:00),
// which in 2030 is the 31st: its clocks go back on 1 November.
const ClockSwitch SantiagoSwitches[] = {
    {2026, 4, 5, 3, -180, -240}, {2026, 9, 6, 4, -240, -180}, {2027, 4, 4, 3, -180, -240},
    {2027, 9, 5, 4, -240, -180}, {2028, 4, 2, 3, -180, -240}, {2028, 9, 3, 4, -240, -180},
    {2029, 4, 8, 3, -180, -240}, {2029, 9, 2, 4, -240, -180}, {2030, 4, 7, 3, -180, -240},
    {2030, 9, 8, 4, -240, -180}, {2031, 4, 6, 3, -180, -240}, {2031, 9, 7, 4, -240, -180},
    {2032, 4, 4, 3, -180, -240}, {2032, 9, 5, 4, -240, -180}, {2033, 4, 3, 3, -180, -240},
    {2033, 9, 4, 4, -240, -180}, {2034, 4, 2, 3, -180, -240}, {2034, 9, 3, 4, -240, -180},
    {2035, 4, 8, 3, -180, -240}, {2035, 9, 2, 4, -240, -180}, {2036, 4, 6, 3, -180, -240},
    {2036, 9, 7, 4, -240, -180}, {2037, 4, 5, 3, -180, -240}, {2037, 9, 6, 4, -240, -180},
    {2038, 4, 4, 3, -180, -240}, {2038, 9, 5, 4, -240, -180}, {2039, 4, 3, 3, -180, -240},
    {2039, 9, 4, 4, -240, -180}, {2040, 4, 8, 3, -180, -240}, {2040, 9, 2, 4, -240, -180},
};
const ClockSwitch CairoSwitches[] = {
    {2026, 4, 23, 22, 120, 180},  {2026, 10, 29, 21, 180, 120}, {2027, 4, 29, 22, 120, 180},
    {2027, 10, 28, 21, 180, 120}, {2028, 4, 27, 22, 120, 180},  {2028, 10, 26, 21, 180, 120},
    {2029, 4, 26, 22, 120, 180},  {2029, 10, 25, 21, 180, 120}, {2030, 4, 25, 22, 120, 180},
    {2030, 10, 31, 21, 180, 120}, {2031, 4, 24, 22, 120, 180},  {2031, 10, 30, 21, 180, 120},
    {2032, 4, 29, 22, 120, 180},  {2032, 10, 28, 21, 180, 120}, {2033, 4, 28, 22, 120, 180},
    {2033, 10, 27, 21, 180, 120}, {2034, 4, 27, 22, 120, 180},  {2034, 10, 26, 21, 180, 120},
    {2035, 4, 26, 22, 120, 180},  {2035, 10, 25, 21, 180, 120}, {2036, 4, 24, 22, 120, 180},
    {2036, 10, 30, 21, 180, 120}, {2037, 4, 23, 22, 120, 180},  {2037, 10, 29, 21, 180, 120},
    {2038, 4, 29, 22, 120, 180},  {2038, 10, 28, 21, 180, 120}, {2039, 4, 28, 22, 120, 180},
    {2039, 10, 27, 21, 180, 120}, {2040, 4, 26, 22, 120, 180},  {2040, 10, 25, 21, 180, 120},
};

struct TzZone {
    const char* name;
    std::span<const ClockSwitch> switches;
};

// The offset from Greenwich the station keeps at the UT moment, in
// minutes.
int StationOffsetAt(Instant ut)
{
    const Instant zone = ConvertToZT(ut);
    return static_cast<int>((zone.value - ut.value) / MicrosecondsPerMinute);
}

} // namespace

// A city in either zone, picked in 2026, keeps its clocks as the tz
// database does in every year to 2040: the rule names the weekday before
// the switch at 24:00 where the weekday after it at 0:00 would be a week
// off in some years.
TEST(PlaceZone, SantiagoAndCairoKeepTheTzDatabasesClocksEveryYearTo2040)
{
    const TzZone zones[] = {{"America/Santiago", SantiagoSwitches}, {"Africa/Cairo", CairoSwitches}};
    for (const TzZone& zone : zones) {
        const std::optional<ZoneRules> rules = NamedZoneRules(zone.name, 2026);
        ASSERT_TRUE(rules.has_value()) << zone.name;
        WhereFields fields;
        ApplyPlaceZoneRules(*rules, fields);
        testing_support::ScopedStation station;
        PageToStation(fields, station.record);
        for (const ClockSwitch& s : zone.switches) {
            const Instant at = InstantFromCalendar(s.year, s.month, s.day, s.hour, 0, 0, TimeScaleUT);
            const Instant before = InstantPlusDuration(at, -MicrosecondsPerMinute);
            EXPECT_EQ(StationOffsetAt(before), s.offsetBefore) << zone.name << ' ' << InstantText(at);
            EXPECT_EQ(StationOffsetAt(at), s.offsetAfter) << zone.name << ' ' << InstantText(at);
        }
    }
    // The forms taken: Santiago the first Saturday of September and of
    // April at 24:00, Cairo the last Friday of April at 0:00 and the last
    // Thursday of October at 24:00.
    const ZoneRules santiago = *NamedZoneRules("America/Santiago", 2026);
    ExpectSwitch(santiago.toDaylight, 9, 1, 7, 24, 0);
    ExpectSwitch(santiago.toStandard, 4, 1, 7, 24, 0);
    EXPECT_EQ(santiago.standardOffset, -240);
    EXPECT_EQ(santiago.daylightBias, 60);
    const ZoneRules cairo = *NamedZoneRules("Africa/Cairo", 2026);
    ExpectSwitch(cairo.toDaylight, 4, 5, 6, 0, 0);
    ExpectSwitch(cairo.toStandard, 10, 5, 5, 24, 0);
    // Santiago, UT 2029-04-01 06:00: still daylight time, 03:00 on the
    // clocks.
    WhereFields fields;
    ApplyPlaceZoneRules(santiago, fields);
    EXPECT_EQ(fields.startHourText, "24:00");
    EXPECT_EQ(fields.endHourText, "24:00");
    testing_support::ScopedStation station;
    PageToStation(fields, station.record);
    EXPECT_EQ(InstantText(ConvertToZT(InstantFromCalendar(2029, 4, 1, 6, 0, 0, TimeScaleUT))),
              "2029-04-01 03:00:00.000000 ZT");
}

// Zones whose switches a rule of the usual form already dates every year
// keep that form.
TEST(PlaceZone, ZonesOfTheUsualFormKeepIt)
{
    const ZoneRules paris = *NamedZoneRules("Europe/Paris", 2026);
    ExpectSwitch(paris.toDaylight, 3, 5, 1, 2, 0);
    ExpectSwitch(paris.toStandard, 10, 5, 1, 3, 0);
    const ZoneRules newYork = *NamedZoneRules("America/New_York", 2026);
    ExpectSwitch(newYork.toDaylight, 3, 2, 1, 2, 0);
    ExpectSwitch(newYork.toStandard, 11, 1, 1, 2, 0);
    const ZoneRules sydney = *NamedZoneRules("Australia/Sydney", 2026);
    ExpectSwitch(sydney.toDaylight, 10, 1, 1, 2, 0);
    ExpectSwitch(sydney.toStandard, 4, 1, 1, 3, 0);
    const ZoneRules dublin = *NamedZoneRules("Europe/Dublin", 2026);
    EXPECT_EQ(dublin.standardOffset, 0);
    EXPECT_EQ(dublin.daylightBias, 60);
    ExpectSwitch(dublin.toDaylight, 3, 5, 1, 1, 0);
    ExpectSwitch(dublin.toStandard, 10, 5, 1, 2, 0);
}
