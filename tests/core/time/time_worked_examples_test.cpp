// The worked examples of the time values, the calendar and the time
// scales, as one table.
#include "core/time/time.h"
#include "tests/core/time_text_for_tests.h"

#include "tests/support/recording_ephemlib.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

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

std::string SwitchText(int year, const DstRule& rule)
{
    const auto moment = DaylightSwitch(InstantFromCalendar(year, 6, 1, 0, 0, 0, TimeScaleUT), rule);
    return moment ? InstantText(*moment) : "none";
}

std::string ShiftMinutes(const Instant& t) { return Number(DaylightShift(t) / MicrosecondsPerMinute); }

const DstRule kEuropeStart{3, 5, 1, 2, 0, 60};   // last Sunday of March, 02:00
const DstRule kEuropeEnd{10, 5, 1, 3, 0, 0};     // last Sunday of October, 03:00
const DstRule kSouthStart{10, 1, 1, 2, 0, 60};   // first Sunday of October
const DstRule kSouthEnd{4, 1, 1, 3, 0, 0};       // first Sunday of April

class TimeWorkedExamples : public ::testing::Test {
protected:
    testing_support::RecordingEphemLib fake;
    testing_support::TimeGlobalsGuard globals;
    testing_support::ScopedStation station;
};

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

        // Time scales.
        {"converting to its own scale changes nothing, not even CurrentDeltaT",
         [this] {
             CurrentDeltaT = 5'000'000;
             const Instant t = ConvertToTT(Date(2004, 1, 1, 12));
             return InstantText(t) + " " + Number(CurrentDeltaT) + " " + Number(fake.CountOf("newDT"));
         },
         "2004-01-01 12:00:00.000000 TT 5000000 0"},
        {"mode 2, dT 64 s: TT 12:00:00 is UT 11:58:56 at any date",
         [] {
             DeltaTMode = DeltaTUserDefined;
             CurrentDeltaT = 64'000'000;
             return InstantText(ConvertToUT(Date(2004, 7, 1, 12))) + " / "
                    + InstantText(ConvertToUT(Date(1620, 3, 9, 12))) + " / "
                    + InstantText(ConvertToUT(Date(2400, 11, 30, 12)));
         },
         "2004-07-01 11:58:56.000000 UT / 1620-03-09 11:58:56.000000 UT / 2400-11-30 11:58:56.000000 UT"},
        {"2004 switches of the rules {3,5,1,2,0,60} and {10,5,1,3,0,0}",
         [] { return SwitchText(2004, kEuropeStart) + " / " + SwitchText(2004, kEuropeEnd); },
         "2004-03-28 02:00:00.000000 UT / 2004-10-31 03:00:00.000000 UT"},
        {"offset +60: UT 12:00 on 1 July and on 1 December in zone time",
         [this] {
             station.record = testing_support::DaylightStation(60, kEuropeStart, kEuropeEnd);
             return InstantText(ConvertToZT(Date(2004, 7, 1, 12, 0, 0, TimeScaleUT))) + " / "
                    + InstantText(ConvertToZT(Date(2004, 12, 1, 12, 0, 0, TimeScaleUT)));
         },
         "2004-07-01 14:00:00.000000 ZT / 2004-12-01 13:00:00.000000 ZT"},
        {"first Sunday of April in 2001 and 2002",
         [] {
             const DstRule rule{4, 1, 1, 2, 0, 60};
             return SwitchText(2001, rule) + " / " + SwitchText(2002, rule);
         },
         "2001-04-01 02:00:00.000000 UT / 2002-04-07 02:00:00.000000 UT"},
        {"last Saturday of March 2004", [] { return SwitchText(2004, DstRule{3, 5, 7, 2, 0, 60}); },
         "2004-03-27 02:00:00.000000 UT"},
        {"southern rules: shift in January, none in July",
         [this] {
             station.record = testing_support::DaylightStation(600, kSouthStart, kSouthEnd);
             return ShiftMinutes(Date(2004, 1, 15, 0, 0, 0, TimeScaleUT)) + " / "
                    + ShiftMinutes(Date(2004, 7, 15, 0, 0, 0, TimeScaleUT));
         },
         "60 / 0"},
    };
    for (const WorkedExample& example : examples)
        EXPECT_EQ(example.actual(), example.expected) << example.what;
}

} // namespace
