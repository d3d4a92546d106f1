#include "core/time/time.h"
#include "tests/core/time_text_for_tests.h"

#include <gtest/gtest.h>

namespace {

Instant Date(int year, int month, int day, int hour = 0, int minute = 0, double second = 0, TimeScale scale = TimeScaleTT)
{
    return InstantFromCalendar(year, month, day, hour, minute, second, scale);
}

TEST(Calendar, TheGregorianReformFollows4OctoberWith15October1582)
{
    EXPECT_EQ(DayNumber(10, 1582, 4) + 1, DayNumber(10, 1582, 15));
    EXPECT_EQ(InstantText(NextBoundary(Date(1582, 10, 4, 13), 'D')), "1582-10-15 00:00:00.000000 TT");
    Instant t = Date(1582, 10, 4, 6);
    NextDay(t);
    EXPECT_EQ(InstantText(t), "1582-10-15 06:00:00.000000 TT");
    EXPECT_EQ(InstantText(InstantFromJD(TimeScaleTT, 2299160.5)), "1582-10-15 00:00:00.000000 TT");
    EXPECT_EQ(InstantText(InstantFromJD(TimeScaleTT, 2299160.49)), "1582-10-04 23:45:36.000000 TT");
    // Thursday 4 October was followed by Friday 15 October.
    EXPECT_EQ(Weekday(Date(1582, 10, 4)), 4);
    EXPECT_EQ(Weekday(Date(1582, 10, 15)), 5);
    // The skipped days are read as Julian dates.
    EXPECT_EQ(DayNumber(10, 1582, 5), DayNumber(10, 1582, 15));
    // Century years: 1500 was a leap year (Julian), 1700 was not, 2000 was.
    EXPECT_EQ(DayNumber(3, 1500, 1) - DayNumber(2, 1500, 28), 2);
    EXPECT_EQ(DayNumber(3, 1700, 1) - DayNumber(2, 1700, 28), 1);
    EXPECT_EQ(DayNumber(3, 2000, 1) - DayNumber(2, 2000, 28), 2);
}

TEST(Calendar, DatesBeforeTheEpochGetDayZero)
{
    EXPECT_EQ(DayNumber(1, -4712, 1), 0);
    EXPECT_EQ(DayNumber(1, -4712, 0), 0);
    EXPECT_EQ(DayNumber(6, -5000, 1), 0);
    EXPECT_EQ(DayNumber(1, -4712, 2), 1);
}

TEST(Calendar, FarYearsUse64BitArithmetic)
{
    // 400 Gregorian years are 146,097 days, out to year 200,000.
    EXPECT_EQ(DayNumber(1, 2000 + 400 * 495, 1) - DayNumber(1, 2000, 1), 146097LL * 495);
    EXPECT_EQ(DayNumber(3, 200000, 1) - DayNumber(2, 200000, 28), 2);
    const Instant far = Date(200000, 12, 31, 23, 59, 59.5);
    EXPECT_EQ(InstantText(far), "200000-12-31 23:59:59.500000 TT");
    EXPECT_EQ(InstantText(NextBoundary(far, 's')), "200001-01-01 00:00:00.000000 TT");
    // JD 1e8 and back.
    const Instant huge = InstantFromJD(TimeScaleTT, 1e8);
    const DecomposedDateFields f = CalendarFieldsOf(huge);
    EXPECT_EQ(ComposeInstantFrom(f).value, huge.value);
    EXPECT_GT(f.year, 269000);
    EXPECT_EQ(InstantToJD(huge), 1e8);
}

TEST(Calendar, DecomposeFillsTheSharedRecordAndComposeReadsIt)
{
    DecomposeInstant(Date(-44, 3, 15, 10, 30, 12.25));
    EXPECT_EQ(DecomposedDate.sign, -1);
    EXPECT_EQ(DecomposedDate.year, 44);
    EXPECT_EQ(DecomposedDate.month, 3);
    EXPECT_EQ(DecomposedDate.day, 15);
    EXPECT_EQ(DecomposedDate.microsecond, 250000);
    DecomposedDate.day = 16;
    EXPECT_EQ(InstantText(ComposeInstant(TimeScaleUT)), "-44-03-16 10:30:12.250000 UT");

    DecomposeDuration(-(2 * MicrosecondsPerDay + 3 * MicrosecondsPerHour + 7));
    EXPECT_EQ(FieldsText(DecomposedDate), "0-00-02 03:00:00.000007");
    EXPECT_EQ(DecomposedDate.sign, -1);
    DecomposeDuration(INT64_MIN);
    EXPECT_EQ(DecomposedDate.sign, -1);
    EXPECT_GT(DecomposedDate.day, 106'000'000);
}

TEST(Calendar, ComposeRaisesMomentsBeforeJD0)
{
    DecomposedDateFields f;
    f.sign = -1;
    f.year = 4712;
    f.month = 1;
    f.day = 1;
    f.hour = 6;
    EXPECT_EQ(ComposeInstantFrom(f).value, JD0Microseconds);
    // InstantFromCalendar does not clamp.
    EXPECT_EQ(Date(-4712, 1, 1, 6).value, 6 * MicrosecondsPerHour);
}

TEST(Calendar, TruncateKeepsTheScaleAndClearsTheSmallerFields)
{
    const Instant t = Date(2004, 7, 18, 13, 47, 21.123456, TimeScaleUT);
    EXPECT_EQ(InstantText(TruncateInstant(t, 'Y')), "2004-01-01 00:00:00.000000 UT");
    EXPECT_EQ(InstantText(TruncateInstant(t, 'M')), "2004-07-01 00:00:00.000000 UT");
    EXPECT_EQ(InstantText(TruncateInstant(t, 'D')), "2004-07-18 00:00:00.000000 UT");
    EXPECT_EQ(InstantText(TruncateInstant(t, 'h')), "2004-07-18 13:00:00.000000 UT");
    EXPECT_EQ(InstantText(TruncateInstant(t, 'm')), "2004-07-18 13:47:00.000000 UT");
    EXPECT_EQ(InstantText(TruncateInstant(t, 's')), "2004-07-18 13:47:21.000000 UT");
    EXPECT_EQ(TruncateInstant(t, 'x'), t);
}

TEST(Calendar, NextBoundaryCarriesOverMonthYearAndDayEnds)
{
    EXPECT_EQ(InstantText(NextBoundary(Date(2004, 12, 18, 5), 'M')), "2005-01-01 00:00:00.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(2003, 2, 28, 5), 'D')), "2003-03-01 00:00:00.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(2004, 2, 28, 5), 'D')), "2004-02-29 00:00:00.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(2004, 12, 31, 23, 10), 'h')), "2005-01-01 00:00:00.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(2004, 5, 6, 7, 59, 30), 'm')), "2004-05-06 08:00:00.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(2004, 5, 6, 7, 8, 9.5), 's')), "2004-05-06 07:08:10.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(-1, 5, 6), 'Y')), "0-01-01 00:00:00.000000 TT");
    EXPECT_EQ(InstantText(NextBoundary(Date(2004, 5, 6, 0, 0, 0, TimeScaleZT), 'Y')), "2005-01-01 00:00:00.000000 ZT");
}

TEST(Calendar, AddMonthsAndYearsKeepDayAndTimeAndRunOverMonthEnds)
{
    Instant t = Date(2004, 1, 31, 18, 30);
    AddMonths(t, 1);
    EXPECT_EQ(InstantText(t), "2004-03-02 18:30:00.000000 TT");
    t = Date(2003, 1, 31);
    AddMonths(t, 1);
    EXPECT_EQ(InstantText(t), "2003-03-03 00:00:00.000000 TT");
    t = Date(2004, 5, 17, 3);
    AddMonths(t, -12);
    EXPECT_EQ(InstantText(t), "2003-05-17 03:00:00.000000 TT");
    t = Date(2004, 5, 17);
    AddMonths(t, -29);
    EXPECT_EQ(InstantText(t), "2001-12-17 00:00:00.000000 TT");
    t = Date(2004, 11, 17);
    AddMonths(t, 14);
    EXPECT_EQ(InstantText(t), "2006-01-17 00:00:00.000000 TT");
    t = Date(2004, 2, 29, 0, 0, 0, TimeScaleUT);
    AddYears(t, 1);
    EXPECT_EQ(InstantText(t), "2005-03-01 00:00:00.000000 UT");
    t = Date(5, 6, 7);
    AddYears(t, -10);
    EXPECT_EQ(InstantText(t), "-5-06-07 00:00:00.000000 TT");
    EXPECT_EQ(DecomposedDate.sign, -1);
    EXPECT_EQ(DecomposedDate.year, 5);
    // Before the epoch the result stops at JD 0; a huge count does not hang.
    t = Date(2000, 1, 1);
    AddYears(t, -10000);
    EXPECT_EQ(t.value, JD0Microseconds);
    t = Date(2000, 1, 1);
    AddMonths(t, INT32_MIN);
    EXPECT_EQ(t.value, JD0Microseconds);
}

TEST(Calendar, DayOfYearDecimalYearAndComponents)
{
    EXPECT_EQ(DayOfYear(Date(2004, 1, 1, 23)), 1);
    EXPECT_EQ(DayOfYear(Date(2004, 12, 31)), 366);
    EXPECT_EQ(DayOfYear(Date(2003, 12, 31)), 365);
    EXPECT_EQ(DayOfYear(Date(1582, 10, 15)), 278);
    EXPECT_EQ(DayOfYear(Date(1582, 12, 31)), 355);
    EXPECT_EQ(DayOfYear(InstantFromJD(TimeScaleTT, 0.0)), 1);
    EXPECT_DOUBLE_EQ(DecimalYear(Date(2000, 1, 1)), 2000.0);
    EXPECT_DOUBLE_EQ(DecimalYear(Date(2000, 12, 31, 12)), 2000 + 365.5 / 366);
    EXPECT_DOUBLE_EQ(DecimalYear(Date(2003, 7, 2, 12)), 2003.5);
    EXPECT_LT(DecimalYear(Date(-100, 7, 1)), 0.0);
    EXPECT_DOUBLE_EQ(DecimalYear(Date(-100, 7, 1)), -100 + 182 / 366.0); // -100 is a Julian leap year
    // 1582 lost ten days to the reform: 355 days.
    EXPECT_DOUBLE_EQ(DecimalYear(Date(1582, 12, 31, 12)), 1582 + 354.5 / 355);

    const Instant t = Date(-44, 3, 15, 10, 30, 12.25);
    EXPECT_EQ(CalendarComponent(t, 'D'), 15);
    EXPECT_EQ(CalendarComponent(t, 'M'), 3);
    EXPECT_EQ(CalendarComponent(t, 'h'), 10);
    EXPECT_EQ(CalendarComponent(t, 'm'), 30);
    EXPECT_EQ(CalendarComponent(t, 's'), 12);
    EXPECT_EQ(CalendarComponent(t, 'Y'), 44);
}

TEST(Calendar, QueriesLeaveTheSharedRecordAlone)
{
    DecomposeInstant(Date(1999, 9, 9));
    const DecomposedDateFields before = DecomposedDate;
    DayOfYear(Date(2004, 5, 5));
    DecimalYear(Date(2004, 5, 5));
    CalendarComponent(Date(2004, 5, 5), 'D');
    TruncateInstant(Date(2004, 5, 5), 'M');
    NextBoundary(Date(2004, 5, 5), 'M');
    EXPECT_EQ(DecomposedDate, before);
}

TEST(Calendar, SystemTimeIsReadAsUniversalTime)
{
    SystemTime now;
    now.wYear = 2026;
    now.wMonth = 12;
    now.wDay = 15;
    now.wHour = 10;
    now.wMinute = 25;
    now.wSecond = 2;
    now.wMilliseconds = 345;
    EXPECT_EQ(InstantText(InstantFromSystemTime(now)), "2026-12-15 10:25:02.345000 UT");
}

TEST(Calendar, WeekdaysCountFromSunday)
{
    EXPECT_EQ(Weekday(Date(2000, 1, 1)), 6);
    EXPECT_EQ(Weekday(Date(2000, 1, 2, 23, 59, 59.999999)), 0);
    EXPECT_EQ(Weekday(InstantFromJD(TimeScaleTT, 0.0)), 1);  // -4712-01-01 was a Monday
    EXPECT_EQ(DayNumberOfInstant(J2000Instant), 2451545);
}

} // namespace
