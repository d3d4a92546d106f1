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

#include "tests/support/show_units_guard.h"

#include <QTimeZone>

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
