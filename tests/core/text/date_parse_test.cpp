#include "core/text/date_parse.h"

#include "core/time/calendar.h"
#include "core/text/date_format.h"
#include "tests/core/time_text_for_tests.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    const char* expected;  // as InstantText shows it, in TT
};

const ParseCase Cases[] = {
    {"2000 1 1.5", "2000-01-01 12:00:00.000000 TT"},
    {"2000 1 1.1", "2000-01-01 02:24:00.000000 TT"},
    {"2000/3", "2000-03-01 00:00:00.000000 TT"},
    {"2000.5", "2000-05-01 00:00:00.000000 TT"},
    {"2000", "2000-01-01 00:00:00.000000 TT"},
    {"1999 12 31 23 59 60", "2000-01-01 00:00:00.000000 TT"},
    {"2000/03/15 12:30:15.25", "2000-03-15 12:30:15.250000 TT"},
    {"  2000/3/15 12:30", "2000-03-15 12:30:00.000000 TT"},
    // A '-' between the fields separates them; only a leading one is a sign.
    {"2000-01-15", "2000-01-15 00:00:00.000000 TT"},
    {"2000-01-15 06:30", "2000-01-15 06:30:00.000000 TT"},
    {"2000 1 15 06-30-15", "2000-01-15 06:30:15.000000 TT"},
    {"-44-03-15", "-44-03-15 00:00:00.000000 TT"},
    {" -44 3 15 12", "-44-03-15 12:00:00.000000 TT"},
    {"+2000 2 29", "2000-02-29 00:00:00.000000 TT"},
    {"1582 10 5", "1582-10-15 00:00:00.000000 TT"},
    // No digits: year 0, 1 January; before -4712 the day number is 0,
    // raised to JD 0.
    {"", "0-01-01 00:00:00.000000 TT"},
    {"-5000 1 1", "-4712-01-01 12:00:00.000000 TT"},
};

TEST(ParseDate, ReadsEveryForm)
{
    for (const ParseCase& k : Cases)
        EXPECT_EQ(InstantText(ParseDate(TimeScaleTT, k.text)), k.expected) << '"' << k.text << '"';
}

TEST(ParseDate, KeepsTheScaleAndTheDateWhenATimeFollows)
{
    const Instant t = ParseDate(TimeScaleUT, "2000 3 15 12 30");
    EXPECT_EQ(InstantText(t), "2000-03-15 12:30:00.000000 UT");
    // The time was read by ParseDuration, which left its fields.
    EXPECT_EQ(DecomposedDate.hour, 12);
    EXPECT_EQ(DecomposedDate.minute, 30);
    EXPECT_EQ(InstantFromText("2000 3 15 12 30", TimeScaleZT).scale, TimeScaleZT);
}

TEST(ParseDate, HugeNumbersDoNotOverflow)
{
    const Instant t = ParseDate(TimeScaleTT, "99999999999999999999 99999999999 9999999999999 99999999999");
    EXPECT_GE(t.value, JD0Microseconds);
}

TEST(ParseDate, ReadsBackWhatFormatDateWrites)
{
    const Instant t = InstantFromCalendar(-1234, 5, 6, 7, 8, 9, TimeScaleTT);
    for (const bool on : {true, false}) {
        ShowUnitsGuard flag(on);
        EXPECT_EQ(ParseDate(TimeScaleTT, FormatDate(nullptr, t)), t) << on;
    }
}

} // namespace
