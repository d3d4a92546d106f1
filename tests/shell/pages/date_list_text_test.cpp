#include "shell/pages/date_list_text.h"

#include <gtest/gtest.h>

namespace {

using Dates = std::vector<std::string>;

TEST(DateListText, NumbersAnywhereAreDates)
{
    EXPECT_EQ(ParseDateList("2451545 2451546.5", 0).dates, (Dates{"2451545.00000", "2451546.50000"}));
    EXPECT_EQ(ParseDateList("1,2;3\nday 4 and 5.25", 0).dates,
              (Dates{"1.00000", "2.00000", "3.00000", "4.00000", "5.25000"}));
    // A plus sign, and a minus between two numbers, only separate.
    EXPECT_EQ(ParseDateList("+5", 0).dates, (Dates{"5.00000"}));
    EXPECT_EQ(ParseDateList("2451545-2451546", 0).dates, (Dates{"2451545.00000", "2451546.00000"}));
    EXPECT_EQ(ParseDateList("JD-5", 0).dates, (Dates{"5.00000"}));
    // A number with an exponent is one date.
    EXPECT_EQ(ParseDateList("2.4515455e6", 0).dates, (Dates{"2451545.50000"}));
    EXPECT_TRUE(ParseDateList("no dates here", 0).dates.empty());
}

TEST(DateListText, FrameGivesThreeDatesAroundEachOne)
{
    EXPECT_EQ(ParseDateList("2451545 2451546.5", 0.5).dates,
              (Dates{"2451544.50000", "2451545.00000", "2451545.50000", "2451546.00000",
                     "2451546.50000", "2451547.00000"}));
}

TEST(DateListText, LinesWithTextButNoDateAreReported)
{
    const ParsedDateList parsed =
        ParseDateList("2451545.0\r\nnot a date\r\n\r\n2451546 ; 2451547\r\n, ;\r\nxyz", 0);
    EXPECT_EQ(parsed.dates.size(), 3u);
    EXPECT_EQ(parsed.skippedLines, (std::vector<int>{2, 6}));
}

// A number past any double is no date: its line is reported, the dates
// around it are kept.
TEST(DateListText, NumberPastAnyDateIsABadLine)
{
    const ParsedDateList parsed = ParseDateList("2451545\n1e999\n2451546 1e999\n2451547", 0);
    EXPECT_EQ(parsed.dates, (std::vector<std::string>{"2451545.00000", "2451546.00000", "2451547.00000"}));
    EXPECT_EQ(parsed.skippedLines, (std::vector<int>{2, 3}));
    // A frame that takes a date past any double is no date either.
    EXPECT_TRUE(ParseDateList("179769313486231570000000000000000000000000000000000000000000000000000000000000"
                              "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "000000000000000000000000000000000000000000000000000000000000000000000000000",
                              1e308)
                    .dates.empty());
}

TEST(DateListText, SavedTextReadsBackUnchanged)
{
    const Dates dates = {"2451544.50000", "2453078.50000"};
    const std::string text = DateListText(dates);
    EXPECT_EQ(text, "2451544.50000\r\n2453078.50000\r\n");
    EXPECT_EQ(ParseDateList(text, 0).dates, dates);
    EXPECT_TRUE(ParseDateList(text, 0).skippedLines.empty());
}

// A minus at the start of the text or a line or after a separator signs
// its number: dates before JD 0 can be typed and read back.
TEST(DateListText, MinusBeforeANumberSignsIt)
{
    EXPECT_EQ(ParseDateList("-5", 0).dates, (Dates{"-5.00000"}));
    EXPECT_EQ(ParseDateList("1 -0.5,-2;-3\t-4\r\n-6", 0).dates,
              (Dates{"1.00000", "-0.50000", "-2.00000", "-3.00000", "-4.00000", "-6.00000"}));
    EXPECT_EQ(ParseDateList("-1e-5", 0).dates, (Dates{"-0.00001"}));
    // A lone minus is no date.
    EXPECT_EQ(ParseDateList("- 7\n-\n", 0).skippedLines, (std::vector<int>{2}));
}

// A frame wider than the first dates takes them below JD 0; the saved list
// keeps their signs, whether below -1 or between -1 and 0.
TEST(DateListText, DatesBeforeJulianDayZeroReadBackUnchanged)
{
    const ParsedDateList framed = ParseDateList("0.25 1", 1.5);
    const Dates dates = {"-1.25000", "0.25000", "1.75000", "-0.50000", "1.00000", "2.50000"};
    ASSERT_EQ(framed.dates, dates);
    const std::string text = DateListText(framed.dates);
    EXPECT_EQ(text, "-1.25000\r\n0.25000\r\n1.75000\r\n-0.50000\r\n1.00000\r\n2.50000\r\n");
    const ParsedDateList back = ParseDateList(text, 0);
    EXPECT_EQ(back.dates, dates);
    EXPECT_TRUE(back.skippedLines.empty());
    // A date that rounds to zero from below keeps its sign and reads back.
    const Dates tiny = ParseDateList("0.000001", 0.000002).dates;
    EXPECT_EQ(tiny.front(), "-0.00000");
    EXPECT_EQ(ParseDateList(DateListText(tiny), 0).dates, tiny);
}

} // namespace
