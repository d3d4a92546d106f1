#include "core/text/sexagesimal_parse.h"

#include "core/text/angle_text.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr Angle Dms(long long d, long long m, long long s, long long micro = 0)
{
    return ((d * 3600 + m * 60 + s) * 1'000'000) + micro;
}

struct ParseCase {
    const char* text;
    Angle expected;
};

const ParseCase AngleCases[] = {
    {"-12 30 15.5", -Dms(12, 30, 15, 500000)},
    {"12 30 15.5", Dms(12, 30, 15, 500000)},
    {" 12 30 15", Dms(12, 30, 15)},
    {"+12 30", Dms(12, 30, 0)},
    {"-0 30", -Dms(0, 30, 0)},
    {" - 0 30", -Dms(0, 30, 0)},
    {"12", Dms(12, 0, 0)},
    {"12:30:15", Dms(12, 30, 15)},
    {"12\u00B030'15\".25", Dms(12, 30, 15, 250000)},
    {"12 30 15 .5", Dms(12, 30, 15, 500000)},
    {"10:20:30.123456", Dms(10, 20, 30, 123456)},
    {"0 0 0.57", 570000},
    {"0 0 0.3", 300000},
    {"0 0 0.000001", 1},
    {"0 0 0.1234569", 123456},
    // A '-' after the second field: negative, and only what follows is read.
    {"12 30 -15", -Dms(15, 0, 0)},
    // The point separates the first two fields; a fraction belongs to the
    // third only.
    {"10.5", Dms(10, 5, 0)},
    {"", 0},
    {"no digits", 0},
};

TEST(ParseAngle, ReadsEveryForm)
{
    for (const ParseCase& k : AngleCases)
        EXPECT_EQ(ParseAngle(k.text), k.expected) << '"' << k.text << '"';
}

TEST(ParseAngle, WritesTheSharedRecord)
{
    ParseAngle("-12 30 15.5");
    EXPECT_EQ(DecomposedAngle.sign, -1);
    EXPECT_EQ(DecomposedAngle.degrees, 12);
    EXPECT_EQ(DecomposedAngle.minutes, 30);
    EXPECT_EQ(DecomposedAngle.seconds, 15);
    EXPECT_EQ(DecomposedAngle.microseconds, 500000);
}

TEST(ParseAngle, ReadsBackWhatFormatAngleWrites)
{
    const Angle angle = -Dms(123, 4, 5, 670000);
    for (const bool on : {true, false}) {
        ShowUnitsGuard flag(on);
        EXPECT_EQ(ParseAngle(FormatAngle("dms.2", angle)), angle) << on;
    }
}

TEST(ParseSexagesimal, ReturnsTheFields)
{
    const SexagesimalFields f = ParseSexagesimal("10.5");
    EXPECT_EQ(f.sign, 1);
    EXPECT_EQ(f.first, 10);
    EXPECT_EQ(f.second, 5);
    EXPECT_EQ(f.third, 0);
    EXPECT_EQ(f.microseconds, 0);
}

TEST(ParseSexagesimal, AFieldTooLongForAnIntIsHeldAtTheLargest)
{
    const SexagesimalFields f = ParseSexagesimal("123456789012345678901234567890 7 8.25");
    EXPECT_EQ(f.first, INT_MAX);
    EXPECT_EQ(f.second, 7);
    EXPECT_EQ(f.third, 8);
    EXPECT_EQ(f.microseconds, 250000);
}

TEST(ParseSexagesimalLeadingSign, OnlyALeadingMinusIsASign)
{
    const SexagesimalFields dashes = ParseSexagesimalLeadingSign("12-30-15.5");
    EXPECT_EQ(dashes.sign, 1);
    EXPECT_EQ(dashes.first, 12);
    EXPECT_EQ(dashes.second, 30);
    EXPECT_EQ(dashes.third, 15);
    EXPECT_EQ(dashes.microseconds, 500000);

    const SexagesimalFields leading = ParseSexagesimalLeadingSign("  -0 30");
    EXPECT_EQ(leading.sign, -1);
    EXPECT_EQ(leading.first, 0);
    EXPECT_EQ(leading.second, 30);
}

} // namespace
