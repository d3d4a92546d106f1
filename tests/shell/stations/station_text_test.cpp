#include "shell/stations/station_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>

namespace {

struct OffsetCase {
    const char* text;
    int minutes;
};

void PrintTo(const OffsetCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" -> " << c.minutes;
}

class OffsetParse : public testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetParse, GivesMinutes)
{
    EXPECT_EQ(ParseOffsetMinutes(GetParam().text), GetParam().minutes) << GetParam().text;
}

// Zone offsets of real places: Newfoundland -3:30, India +5:30, Nepal +5:45,
// the Marquesas -9:30, Chatham +12:45.
INSTANTIATE_TEST_SUITE_P(Zones, OffsetParse,
    testing::Values(OffsetCase{"1.30", 90}, OffsetCase{"1:30", 90}, OffsetCase{"-3:30", -210},
                    OffsetCase{"-3.30", -210}, OffsetCase{"+5:30", 330}, OffsetCase{"5:45", 345},
                    OffsetCase{"-9:30", -570}, OffsetCase{"12:45", 765}, OffsetCase{"-4.-30", -270},
                    OffsetCase{"-0:30", -30}, OffsetCase{"60", 3600}, OffsetCase{"-5", -300},
                    OffsetCase{"  -2:00", -120}, OffsetCase{"", 0}, OffsetCase{"abc", 0}));

TEST(OffsetText, ReadsBackToTheSameMinutes)
{
    for (int minutes : {-720, -570, -210, -60, -30, -1, 0, 1, 30, 330, 345, 765, 840})
        EXPECT_EQ(ParseOffsetMinutes(FormatOffsetMinutes(minutes)), minutes) << minutes;
    EXPECT_EQ(FormatOffsetMinutes(-210), "-3.30");
    EXPECT_EQ(FormatOffsetMinutes(345), "5.45");
    EXPECT_EQ(FormatOffsetMinutes(-30), "-0.30");
}

TEST(RuleLine, ReadsSixValuesAndZeroesMissingOnes)
{
    const DstRule full = ParseRuleLine("3,5,1,2,0,60");
    EXPECT_EQ(full.month, 3);
    EXPECT_EQ(full.week, 5);
    EXPECT_EQ(full.weekday, 1);
    EXPECT_EQ(full.hour, 2);
    EXPECT_EQ(full.minute, 0);
    EXPECT_EQ(full.bias, 60);

    const DstRule shortLine = ParseRuleLine("10,5");
    EXPECT_EQ(shortLine.month, 10);
    EXPECT_EQ(shortLine.week, 5);
    EXPECT_EQ(shortLine.weekday, 0);
    EXPECT_EQ(shortLine.bias, 0);

    const DstRule empty = ParseRuleLine("");
    EXPECT_EQ(empty.month, 0);
    EXPECT_EQ(ParseRuleLine(" 4, x,-2").weekday, -2);
}

TEST(HourMinute, ReadsHourAndOptionalMinute)
{
    EXPECT_EQ(ParseHourMinute("2").hour, 2);
    EXPECT_EQ(ParseHourMinute("2").minute, 0);
    EXPECT_EQ(ParseHourMinute("2:30").hour, 2);
    EXPECT_EQ(ParseHourMinute("2:30").minute, 30);
}

TEST(StationAngles, SouthernLatitudeBecomesNegativeText)
{
    // Sydney Observatory area: 33°52'S.
    StationRecord station;
    station.latitudeText = "33\u00B052'S";
    station.longitudeText = "151\u00B012'E";
    ComputeStationAngles(station);
    EXPECT_EQ(station.latitudeText, "-33\u00B052'");
    EXPECT_NEAR(station.latitudeDegrees, -(33.0 + 52.0 / 60.0), 1e-12);
    EXPECT_NEAR(station.longitudeDegrees, 151.2, 1e-12);
    EXPECT_NEAR(station.sinLatitude, std::sin(station.latitudeDegrees * M_PI / 180.0), 1e-15);
    EXPECT_NEAR(station.cosLatitude, std::cos(station.latitudeDegrees * M_PI / 180.0), 1e-15);
}

TEST(StationAngles, WesternLongitudeAndSecondsWithFraction)
{
    // Greenwich-adjacent example and a western station: 71°03'30.5"W.
    StationRecord station;
    station.latitudeText = "42 21 30";
    station.longitudeText = "71\u00B003'30.5\"w";
    ComputeStationAngles(station);
    EXPECT_EQ(station.longitudeText, "-71\u00B003'30.5\"");
    EXPECT_NEAR(station.longitudeDegrees, -(71.0 + 3.0 / 60.0 + 30.5 / 3600.0), 1e-12);
    EXPECT_NEAR(station.latitudeDegrees, 42.0 + 21.0 / 60.0 + 30.0 / 3600.0, 1e-12);
}

TEST(StationAngles, AMinusSignAndALetterMakeOneNegativeSign)
{
    StationRecord station;
    station.latitudeText = "-33 52 S";
    ComputeStationAngles(station);
    EXPECT_EQ(station.latitudeText, "-33 52 ");
    EXPECT_NEAR(station.latitudeDegrees, -(33.0 + 52.0 / 60.0), 1e-12);
}

TEST(StationAngles, EmptyTextsAreTheEquatorAtGreenwich)
{
    StationRecord station;
    ComputeStationAngles(station);
    EXPECT_EQ(station.latitudeDegrees, 0.0);
    EXPECT_EQ(station.cosLatitude, 1.0);
    EXPECT_EQ(station.sinLatitude, 0.0);
}

TEST(StationNames, RefusesNamesTheFileCannotHold)
{
    for (const char* name : {"end", "default__", "", "  ", "A]B", "Two\nLines", "Trailing ",
                             " Leading", "Cr\r"})
        EXPECT_FALSE(StationNameRefusal(name).empty()) << '"' << name << '"';
    for (const char* name : {"Paris Observatory", "End", "ending", "[x", "Zürich"})
        EXPECT_TRUE(StationNameRefusal(name).empty()) << name;
}

} // namespace

// The angle reader takes a text without a digit for 0: such a coordinate
// names no place and is refused, as one beyond a pole (or the date line) is.
TEST(StationCoordinates, TextsWithoutADigitAreRefused)
{
    for (const char* text : {"nan", "inf", "", "north", "   ", "-", "S", "°'\""}) {
        EXPECT_EQ(LatitudeRefusal(text), "The latitude must be between 90\u00b0S and 90\u00b0N.")
            << '"' << text << '"';
        EXPECT_EQ(LongitudeRefusal(text), "The longitude must be between 180\u00b0W and 180\u00b0E.")
            << '"' << text << '"';
    }
}

TEST(StationCoordinates, PlacesOnTheGlobeAreTaken)
{
    for (const char* text : {"0", "48\u00b050'11\"", "38 32 N", "33 52 S", "-90", "90 S", "00\u00b000'00\""})
        EXPECT_EQ(LatitudeRefusal(text), "") << text;
    for (const char* text : {"0", "02\u00b020'14\"", "28 38 W", "-180", "180", "179 59 59.9 E"})
        EXPECT_EQ(LongitudeRefusal(text), "") << text;
    EXPECT_NE(LongitudeRefusal("180 0 1"), "");
    EXPECT_NE(LongitudeRefusal("181 W"), "");
}

// The forms the "2-Where" page shows (offset and bias "%d.%2.2d", switch
// times "%d:%2.2d", Enter's "hm" with the separators on or off, the zone
// hints' "+4:30") and what a user types in their place.
TEST(HourMinuteText, ReadsThePagesFormsAsMinutes)
{
    const std::pair<const char*, int> cases[] = {
        {"1.00", 60},   {"-4.-30", -270},   {"-4.30", -270}, {"-0.30", -30}, {"5.45", 345},
        {"05:45", 345}, {"-03:30", -210},   {"+4:30", 270},  {"02 00", 120}, {"-03 30", -210},
        {"2", 120},     {"  -2:00 ", -120}, {"23:59", 1439}, {"0:00", 0},    {"1 : 30", 90},
        {"14:00", 840}, {"1.5", 65},
    };
    for (const auto& [text, minutes] : cases)
        EXPECT_EQ(ReadHourMinuteText(text), std::optional<int>(minutes)) << '"' << text << '"';
    for (const char* text : {"nan", "", "inf", "1e308", "1:75", "1:", ":30", "--1", "1:30:00", "12345", "2h",
                             "0x10", "1,30", "1.30.", "- 1"})
        EXPECT_EQ(ReadHourMinuteText(text), std::nullopt) << '"' << text << '"';
}

TEST(HourMinuteText, RefusesWhatHoldsNoNumberOrLiesOutsideItsRange)
{
    const std::string offset = "The offset from GMT must be between -12:00 and +14:00.";
    const std::string bias = "The daylight bias must be between 0:00 and 2:00.";
    const std::string hour = "The hour of a daylight-saving switch must be between 0:00 and 24:00.";
    for (const char* text : {"nan", "1e308", "", "14:01", "-12:01", "60", "-13", "1:60"})
        EXPECT_EQ(OffsetRefusal(text), offset) << text;
    for (const char* text : {"-12:00", "+14:00", "-4.-30", "5:45", "02 00", "0"})
        EXPECT_EQ(OffsetRefusal(text), "") << text;
    for (const char* text : {"nan", "2:01", "-1:00", "-0.30", "3", "1e308"})
        EXPECT_EQ(BiasRefusal(text), bias) << text;
    for (const char* text : {"", "0:00", "1.00", "01:00", "2:00", "0 30"})
        EXPECT_EQ(BiasRefusal(text), "") << text;
    for (const char* text : {"nan", "24:01", "-1:00", "23:60", "1e308", "25", "24:59"})
        EXPECT_EQ(SwitchHourRefusal(text), hour) << text;
    for (const char* text : {"", "0:00", "2:00", "23:59", "02:30", "3", "01 00", "24:00", "24"})
        EXPECT_EQ(SwitchHourRefusal(text), "") << text;
}

// An altitude is a whole number of metres between -500 m and 10000 m, with
// an optional sign and blanks around it; an empty field is 0.
TEST(AltitudeText, WholeMetresOnTheEarthAreTaken)
{
    const std::pair<const char*, int> taken[] = {
        {"120", 120}, {" -5 ", -5}, {"+250", 250}, {"", 0}, {"  ", 0}, {"-500", -500}, {"10000", 10000},
    };
    for (const auto& [text, metres] : taken) {
        EXPECT_EQ(ReadAltitudeText(text), metres) << text;
        EXPECT_EQ(AltitudeRefusal(text), "") << text;
    }
    const std::string range = "The altitude must be between -500 m and 10000 m.";
    for (const char* text : {"-99999", "-501", "10001", "2147483648", "-99999999999999999999"})
        EXPECT_EQ(AltitudeRefusal(text), range) << text;
    const std::string number = "Please enter the altitude as a whole number of meters.";
    for (const char* text : {"abc", "nan", "1.5", "1e3", "-", "+", "12 m", "1 2"}) {
        EXPECT_EQ(AltitudeRefusal(text), number) << text;
        EXPECT_FALSE(ReadAltitudeText(text).has_value()) << text;
    }
    EXPECT_FALSE(ReadAltitudeText("2147483648").has_value());
    EXPECT_EQ(AltitudeRangeRefusal(-500.0), "");
    EXPECT_EQ(AltitudeRangeRefusal(10000.5), range);
}
