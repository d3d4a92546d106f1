// The worked examples of the time values, the calendar and the time
// scales, as one table.
#include "core/time.h"
#include "tests/core/time_text_for_tests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct WorkedExample {
    const char* what;
    std::function<std::string()> actual;
    std::string expected;
};

std::string Number(long long n) { return std::to_string(n); }

Instant Date(int year, int month, int day, int hour = 0, int minute = 0, double second = 0, TimeScale scale = TimeScaleTT)
{
    return InstantFromCalendar(year, month, day, hour, minute, second, scale);
}

Instant AfterMonths(Instant t, int n)
{
    AddMonths(t, n);
    return t;
}

Instant WithTimeOfDay(Instant t, int hour, int minute, double second)
{
    SetTimeOfDay(t, hour, minute, second);
    return t;
}

class TimeWorkedExamples : public ::testing::Test {};

TEST_F(TimeWorkedExamples, EveryWorkedExampleHolds)
{
    const WorkedExample examples[] = {
        {"InstantFromJD(0, -5.0)", [] { return Number(InstantFromJD(0, -5.0).value); }, "43200000000"},
        {"InstantFromJD(0, 2451545.0)", [] { return Number(InstantFromJD(0, 2451545.0).value); }, "211813531200000000"},
        {"J2000Instant", [] { return InstantText(J2000Instant); }, "2000-01-01 12:00:00.000000 TT"},
        {"SplitJD of 2451545.75",
         [] {
             const TwoPartJD d = SplitJD(InstantFromJD(0, 2451545.75));
             return std::to_string(d[0]) + " " + std::to_string(d[1]);
         },
         "2451545.000000 0.750000"},
        {"SplitJD of 2451545.0",
         [] {
             const TwoPartJD d = SplitJD(InstantFromJD(0, 2451545.0));
             return std::to_string(d[0]) + " " + std::to_string(d[1]);
         },
         "2451545.000000 0.000000"},
        {"DayNumber(1, 2000, 1)", [] { return Number(DayNumber(1, 2000, 1)); }, "2451545"},
        {"DayNumber(10, 1582, 4)", [] { return Number(DayNumber(10, 1582, 4)); }, "2299160"},
        {"DayNumber(10, 1582, 15)", [] { return Number(DayNumber(10, 1582, 15)); }, "2299161"},
        {"DayNumber(1, -4712, 1)", [] { return Number(DayNumber(1, -4712, 1)); }, "0"},
        {"DurationFromParts(0, 1, -30, 0)", [] { return Number(DurationFromParts(0, 1, -30, 0)); }, "-5400000000"},
        {"Weekday of 2000-01-01", [] { return Number(Weekday(Date(2000, 1, 1))); }, "6"},
        {"AddMonths 2004-01-31 by 1", [] { return InstantText(AfterMonths(Date(2004, 1, 31), 1)); },
         "2004-03-02 00:00:00.000000 TT"},
        {"AddMonths 2003-01-31 by 1", [] { return InstantText(AfterMonths(Date(2003, 1, 31), 1)); },
         "2003-03-03 00:00:00.000000 TT"},
        {"AddMonths by -12", [] { return InstantText(AfterMonths(Date(2004, 8, 9, 10, 11, 12), -12)); },
         "2003-08-09 10:11:12.000000 TT"},
        {"TruncateInstant 'D' of UT",
         [] { return InstantText(TruncateInstant(Date(2004, 8, 9, 10, 11, 12, TimeScaleUT), 'D')); },
         "2004-08-09 00:00:00.000000 UT"},
        {"DecimalYear in -100 is negative", [] { return std::string(DecimalYear(Date(-100, 5, 5)) < 0 ? "negative" : "not"); },
         "negative"},
        {"SetTimeOfDay 3 us before midnight",
         [] {
             Instant t = Date(2004, 8, 10);
             t.value -= 3;
             return InstantText(WithTimeOfDay(t, 1, 2, 3));
         },
         "2004-08-10 01:02:03.000000 TT"},
    };
    for (const WorkedExample& example : examples)
        EXPECT_EQ(example.actual(), example.expected) << example.what;
}

} // namespace
