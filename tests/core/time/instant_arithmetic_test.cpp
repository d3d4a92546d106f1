#include "core/time/time.h"
#include "tests/core/time_text_for_tests.h"

#include <gtest/gtest.h>

namespace {

TEST(InstantArithmetic, SpansMoveTheValueAndStopAtJD0)
{
    Instant t = J2000Instant;
    t.scale = TimeScaleUT;
    AddDuration(t, MicrosecondsPerHour);
    EXPECT_EQ(t.value, J2000Instant.value + MicrosecondsPerHour);
    EXPECT_EQ(t.scale, TimeScaleUT);
    SubtractDuration(t, 2 * MicrosecondsPerHour);
    EXPECT_EQ(t.value, J2000Instant.value - MicrosecondsPerHour);
    SubtractDuration(t, t.value);
    EXPECT_EQ(t.value, JD0Microseconds);
    AddDuration(t, INT64_MIN);
    EXPECT_EQ(t.value, JD0Microseconds);
    AddDuration(t, INT64_MAX);
    EXPECT_EQ(t.value, INT64_MAX);

    const Instant base = J2000Instant;
    const Instant sum = InstantPlusDuration(base, -MicrosecondsPerDay);
    EXPECT_EQ(base, J2000Instant);
    EXPECT_EQ(sum.value, J2000Instant.value - MicrosecondsPerDay);
    EXPECT_EQ(InstantPlusDuration(base, -base.value).value, JD0Microseconds);
}

TEST(InstantArithmetic, DaySteps)
{
    Instant t = J2000Instant;
    const Instant before = PostIncrementDay(t);
    EXPECT_EQ(before, J2000Instant);
    EXPECT_EQ(t.value, J2000Instant.value + MicrosecondsPerDay);
    PreviousDay(PreviousDay(t));
    EXPECT_EQ(t.value, J2000Instant.value - MicrosecondsPerDay);
    Instant first = InstantFromJD(TimeScaleTT, 0.5);
    PreviousDay(first);
    EXPECT_EQ(first.value, JD0Microseconds);
}

TEST(InstantArithmetic, SetTimeOfDayTreatsAFewMicrosecondsShortOfMidnightAsTheNextDay)
{
    Instant t = InstantFromCalendar(2004, 3, 1, 0, 0, 0, TimeScaleUT);
    t.value -= 3;
    SetTimeOfDay(t, 6, 30, 15.0000004);
    EXPECT_EQ(InstantText(t), "2004-03-01 06:30:15.000000 UT");
    t.value -= 6 * MicrosecondsPerHour + 30 * MicrosecondsPerMinute + 15 * MicrosecondsPerSecond + 6;
    SetTimeOfDay(t, 23, 59, 59.9999996);
    EXPECT_EQ(InstantText(t), "2004-03-01 00:00:00.000000 UT");
}

} // namespace
