#include "core/text/time_text.h"

#include "core/time/calendar.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

namespace {

constexpr Duration Hours(long long h) { return h * MicrosecondsPerHour; }

TEST(FormatDuration, CountsWholeDaysAsHours)
{
    ShowUnitsGuard on(true);
    EXPECT_EQ(FormatDuration(Hours(26), "hm"), "26:00");
    EXPECT_EQ(FormatDuration(0, "hms"), "00:00:00");
    const Duration span = -(Hours(26) + 3 * MicrosecondsPerMinute + 4'500'000);
    EXPECT_EQ(FormatDuration(span, "hms.1"), "-26:03:04.5");
    EXPECT_EQ(DecomposedDate.sign, -1);
    EXPECT_EQ(DecomposedDate.day, 1);
    EXPECT_EQ(DecomposedDate.hour, 2);
    // dT of 64.184 s as the "1-When" page shows it.
    EXPECT_EQ(FormatDuration(64'184'000, "s.3"), "64.184");
}

TEST(FormatDurationOnCircle, ASpanThatRoundsUpToTheFullDayShowsAsZero)
{
    ShowUnitsGuard on(true);
    const Duration day = Hours(24);
    EXPECT_EQ(FormatDuration(day - 400, "hms.3"), "24:00:00.000");
    EXPECT_EQ(FormatDurationOnCircle(day - 400, "hms.3", day), "00:00:00.000");
    EXPECT_EQ(FormatDurationOnCircle(day - 600, "hms.3", day), "23:59:59.999");
    EXPECT_EQ(FormatDurationOnCircle(Hours(2), "hm", day), "02:00");
}

TEST(FormatDuration, FollowsTheSeparatorOption)
{
    ShowUnitsGuard off(false);
    EXPECT_EQ(FormatDuration(Hours(26), "hm"), "26 00");
}

TEST(FormatTimeOfDay, ShowsTheClockAndLeavesMidnightToTheDateText)
{
    ShowUnitsGuard on(true);
    const Instant t = InstantFromCalendar(2000, 1, 1, 12, 34, 56.7, TimeScaleTT);
    EXPECT_EQ(FormatTimeOfDay(t, "hms"), "12:34:57");
    EXPECT_EQ(FormatTimeOfDay(t, "hm.1"), "12:34.9");
    EXPECT_EQ(DecomposedDate.day, 1);
    const Instant late = InstantFromCalendar(2000, 1, 1, 23, 59, 59.7, TimeScaleTT);
    EXPECT_EQ(FormatTimeOfDay(late, "hms"), "24:00:00");
}

TEST(ParseDuration, ReadsHoursMinutesAndSecondsIntoTheSharedRecord)
{
    EXPECT_EQ(ParseDuration("12:30:15.5"), (12 * 3600 + 30 * 60 + 15) * 1'000'000LL + 500'000);
    EXPECT_EQ(DecomposedDate.sign, 1);
    EXPECT_EQ(DecomposedDate.year, 0);
    EXPECT_EQ(DecomposedDate.month, 0);
    EXPECT_EQ(DecomposedDate.day, 0);
    EXPECT_EQ(DecomposedDate.hour, 12);
    EXPECT_EQ(DecomposedDate.minute, 30);
    EXPECT_EQ(DecomposedDate.second, 15);
    EXPECT_EQ(DecomposedDate.microsecond, 500000);

    EXPECT_EQ(ParseDuration("-1 30"), -90 * MicrosecondsPerMinute);
    EXPECT_EQ(DecomposedDate.sign, -1);
    EXPECT_EQ(ParseDuration("-0 30"), -30 * MicrosecondsPerMinute);
    EXPECT_EQ(ParseDuration(""), 0);
}

TEST(ParseDuration, ReadsBackWhatFormatDurationWrites)
{
    const Duration span = -(Hours(30) + 5 * MicrosecondsPerMinute + 6'250'000);
    for (const bool on : {true, false}) {
        ShowUnitsGuard flag(on);
        EXPECT_EQ(ParseDuration(FormatDuration(span, "hms.2")), span) << on;
    }
}

} // namespace
