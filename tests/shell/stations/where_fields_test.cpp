// The "2-Where" page's field rules: station to page and back, the zone a
// chosen place gets from its country or longitude, and what Enter leaves.
#include "shell/stations/country_rules.h"
#include "shell/stations/place_pick.h"
#include "shell/stations/station_text.h"
#include "shell/stations/where_fields.h"

#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

namespace {

// A city line in the table's columns: name to 31 characters, latitude,
// a blank, longitude.
std::string CityLine(const std::string& name, const std::string& latitude, const std::string& longitude)
{
    std::string line = name;
    line.append(31 - name.size(), ' ');
    return line + latitude + " " + longitude;
}

PlacePick City(const std::string& line, const std::string& parent, const std::string& grandparent)
{
    return PlacePick{line, parent, grandparent, ""};
}

void ExpectEuropeanRule(const WhereFields& f, const std::string& offset, const std::string& start,
                        const std::string& end, int altitude = 0)
{
    EXPECT_EQ(f.offsetText, offset);
    EXPECT_EQ(f.startHourText, start);
    EXPECT_EQ(f.endHourText, end);
    EXPECT_EQ(f.daylightSaving, 1);
    EXPECT_EQ(f.startWeek, 5);
    EXPECT_EQ(f.startWeekday, 1);
    EXPECT_EQ(f.startMonth, 3);
    EXPECT_EQ(f.endWeek, 5);
    EXPECT_EQ(f.endWeekday, 1);
    EXPECT_EQ(f.endMonth, 10);
    EXPECT_EQ(f.biasText, "01:00");
    EXPECT_EQ(f.altitude, altitude);
}

void ExpectNoDaylightSaving(const WhereFields& f, const std::string& offset)
{
    EXPECT_EQ(f.offsetText, offset);
    EXPECT_EQ(f.daylightSaving, 0);
    EXPECT_EQ(f.startHourText, "");
    EXPECT_EQ(f.endHourText, "");
    EXPECT_EQ(f.biasText, "");
    for (int combo : {f.startWeek, f.startWeekday, f.startMonth, f.endWeek, f.endWeekday, f.endMonth})
        EXPECT_EQ(combo, -1);
}

} // namespace

TEST(CountryRules, HoldTheSeventyNineNames)
{
    const auto& map = CountryRuleMap();
    EXPECT_EQ(map.size(), 79u);
    EXPECT_EQ(map.at("Suisse, Switzlerdand"), 1);
    EXPECT_EQ(map.at("République Tchèque"), 1);
    EXPECT_EQ(map.at("Roumanie"), 201);
    EXPECT_EQ(map.at("Lituania"), 234);
    EXPECT_EQ(map.at("Russia"), 3);
    EXPECT_EQ(map.at("Greenland"), -1);
    EXPECT_EQ(map.at("United-Kingdom"), 0);
}

TEST(CityPick, HortaUnderAfricaFollowsItsLongitude)
{
    WhereFields f;
    f.altitude = 120;
    ApplyCityPick(City(CityLine("Horta   (I. Faial)", "38°32'N", "28°38'W"), "Açores, Portugal", "Africa"), f);
    EXPECT_EQ(f.stationName, "Horta   (I. Faial)");
    EXPECT_EQ(f.latitudeText, "38°32'N");
    EXPECT_EQ(f.longitudeText, "28°38'W");
    // Key "Africa" is not in the map: L = -28.63, trunc(-29 - 7.5) / 15 = -2.
    ExpectNoDaylightSaving(f, "-2:00");
    EXPECT_EQ(f.altitude, 0);
    EXPECT_EQ(f.comment, "Africa, Açores, Portugal");
    EXPECT_EQ(f.region, "Africa");
}

TEST(CityPick, GermanyKeepsCentralEuropeanTime)
{
    WhereFields f;
    ApplyCityPick(City(CityLine("Berlin", "52°31'N", " 13°24'E"), "Allemagne, Germany", "Europe"), f);
    ExpectEuropeanRule(f, "01:00", "02:00", "03:00");
    EXPECT_EQ(f.comment, "Europe, Allemagne, Germany");
}

TEST(CityPick, FrenchDepartmentsAndTheOverseasOnes)
{
    WhereFields paris;
    ApplyCityPick(City(CityLine("Paris", "48°51'N", "  2°21'E"), "Paris (75)", "France"), paris);
    ExpectEuropeanRule(paris, "01:00", "02:00", "03:00");
    EXPECT_EQ(paris.comment, "France, Paris (75)");

    const std::pair<const char*, const char*> overseas[] = {
        {"Réunion (974)", "04:00"},
        {"Guyane (973)", "-03:00"},
        {"Guadeloupe (971)", "-04:00"},
        {"Martinique (972)", "-04:00"},
    };
    for (const auto& [department, offset] : overseas) {
        WhereFields f;
        ApplyCityPick(City(CityLine("Ville", "21°00'S", " 55°30'E"), department, "France"), f);
        ExpectNoDaylightSaving(f, offset);
    }
}

TEST(CityPick, OtherRuleCodes)
{
    const struct {
        const char* country;
        const char* offset;
        const char* start;
        const char* end;
    } cases[] = {
        {"Portugal", "00:00", "01:00", "02:00"},    {"Greece", "02:00", "02:00", "03:00"},
        {"Russia", "03:00", "02:00", "03:00"},      {"Roumanie", "02:00", "00:00", "01:00"},
        {"Finland", "02:00", "03:00", "04:00"},
    };
    for (const auto& c : cases) {
        WhereFields f;
        ApplyCityPick(City(CityLine("Somewhere", "50°00'N", " 20°00'E"), c.country, "Europe"), f);
        SCOPED_TRACE(c.country);
        ExpectEuropeanRule(f, c.offset, c.start, c.end);
    }
}

TEST(LongitudeRule, RoundsToTheNearestZone)
{
    EXPECT_EQ(LongitudeZoneHours(7.4), 0);
    EXPECT_EQ(LongitudeZoneHours(7.6), 1);
    EXPECT_EQ(LongitudeZoneHours(-28.63), -2);
    EXPECT_EQ(LongitudeZoneHours(-7.4), 0);
    EXPECT_EQ(LongitudeZoneHours(-7.6), -1);
    EXPECT_EQ(LongitudeZoneHours(179.9), 12);

    // A country the map sends to the longitude rule, and one it does not know.
    for (const char* country : {"Ireland", "Nowhere"}) {
        WhereFields f;
        f.comment = country;
        f.longitudeText = "7°24'";
        ZoneFromCountry(f);
        EXPECT_EQ(f.offsetText, "0:00") << country;
        f.longitudeText = "7°36'";
        ZoneFromCountry(f);
        EXPECT_EQ(f.offsetText, "1:00") << country;
        f.longitudeText = "7°36'W";
        ZoneFromCountry(f);
        EXPECT_EQ(f.offsetText, "-1:00") << country;
    }
}

TEST(StationFields, NegativePartHourOffsetRoundTrips)
{
    StationRecord station;
    station.gmtOffset = -270;
    WhereFields f;
    StationToPage(station, f);
    EXPECT_EQ(f.offsetText, "-4.30");
    StationRecord back;
    PageToStation(f, back);
    EXPECT_EQ(back.gmtOffset, -270);
}

TEST(StationFields, RulesAndTextsGoBothWays)
{
    StationRecord station;
    station.latitudeText = "48°50'11\"";
    station.longitudeText = "02°20'14\"";
    station.comment = "France, Paris (75)";
    station.altitude = 67;
    station.gmtOffset = 60;
    station.daylightSaving = 1;
    station.startRule = {3, 5, 1, 2, 0, 60};
    station.endRule = {10, 5, 1, 3, 0, 0};
    WhereFields f;
    StationToPage(station, f);
    EXPECT_EQ(f.offsetText, "1.00");
    EXPECT_EQ(f.startHourText, "2:00");
    EXPECT_EQ(f.endHourText, "3:00");
    EXPECT_EQ(f.biasText, "1.00");
    EXPECT_EQ(f.startMonth, 3);
    EXPECT_EQ(f.endMonth, 10);
    EXPECT_EQ(f.endWeek, 5);

    // Each row's hour sets the rule of that row; "S" and "W" become signs.
    f.startHourText = "1:30";
    f.endHourText = "4:15";
    f.latitudeText = "33 52 S";
    f.longitudeText = "151 12 E";
    StationRecord back;
    back.endRule.bias = 7;
    PageToStation(f, back);
    EXPECT_EQ(back.startRule.hour, 1);
    EXPECT_EQ(back.startRule.minute, 30);
    EXPECT_EQ(back.endRule.hour, 4);
    EXPECT_EQ(back.endRule.minute, 15);
    EXPECT_EQ(back.startRule.bias, 60);
    EXPECT_EQ(back.endRule.bias, 7);  // left as it was
    EXPECT_EQ(back.latitudeText, "-33 52 ");
    EXPECT_NEAR(back.latitudeDegrees, -(33 + 52 / 60.0), 1e-9);

    // No rule chosen reads as 0, never as -1.
    WhereFields none;
    PageToStation(none, back);
    EXPECT_EQ(back.startRule.month, 0);
    EXPECT_EQ(back.endRule.weekday, 0);
}

TEST(StationFields, ResetClearsTheZoneAndTheComment)
{
    WhereFields f;
    f.latitudeText = "48°50'11\"";
    ApplyCityPick(City(CityLine("Berlin", "52°31'N", " 13°24'E"), "Germany", "Europe"), f);
    f.altitude = 40;
    ResetZoneFields(f);
    EXPECT_EQ(f.latitudeText, "52°31'N");
    EXPECT_EQ(f.comment, "");
    EXPECT_EQ(f.altitude, 0);
    EXPECT_EQ(f.daylightSaving, 0);
    EXPECT_EQ(f.startMonth, -1);
    EXPECT_EQ(f.biasText, "");
    EXPECT_EQ(f.offsetText, "01:00");  // the offset stays
}

TEST(EnterNormalisation, AnglesAndTimesCarryTheirMarksWhateverTheSetting)
{
    for (bool units : {true, false}) {
        ShowUnitsGuard flag(units);
        EXPECT_EQ(NormalisedLatitude("48 50 11"), "48°50'11\"");
        EXPECT_EQ(NormalisedLatitude("33 52 s"), "-33°52'00\"");
        EXPECT_EQ(NormalisedLongitude("2 20 14 W"), "-02°20'14\"");
        EXPECT_EQ(NormalisedHourMinute("5 45"), "05:45");
        EXPECT_EQ(NormalisedHourMinute("2"), "02:00");
        EXPECT_EQ(NormalisedHourMinute("-3:30"), "-03:30");
        EXPECT_EQ(ShowUnitsFlag, units);
    }
}

TEST(ObservatoryPick, DecimalMinutesBecomeSeconds)
{
    EXPECT_EQ(DegreesAndMinutesText("+  5 42.6"), "05°42'36\"");
    EXPECT_EQ(DegreesAndMinutesText("+43 56.4"), "43°56'24\"");
    EXPECT_EQ(DegreesAndMinutesText("-111 36.0"), "-111°36'00\"");

    // A line in the table's columns, without a zone: the country decides.
    std::string line = "Observatoire de Haute-Provence";
    line.append(34 - line.size(), ' ');
    line += "Manosque";
    line.append(66 - line.size(), ' ');
    line += "+  5 42.6 +43 56.4  650";
    WhereFields f;
    f.region = "Africa";  // an earlier city pick's continent is not used
    ApplyObservatoryPick(PlacePick{line, "France", "", ""}, f);
    EXPECT_EQ(f.stationName, "Observatoire de Haute-Provence");
    EXPECT_EQ(f.comment, "Manosque - France");
    ExpectEuropeanRule(f, "01:00", "02:00", "03:00", 650);
    StationRecord station;
    PageToStation(f, station);
    EXPECT_NEAR(station.longitudeDegrees, 5.71, 1e-9);
    EXPECT_NEAR(station.latitudeDegrees, 43.94, 1e-9);
}
