#include "shell/pages/when_dates.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include "tests/support/recording_ephemlib.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Hour = MicrosecondsPerHour;

Instant Utc(int y, int mo, int d, int h = 0, int mi = 0)
{
    return InstantFromCalendar(y, mo, d, h, mi, 0.0, TimeScaleUT);
}

class WhenDates : public testing::Test {
protected:
    void SetUp() override
    {
        DeltaTMode = DeltaTUserDefined;  // a fixed dT keeps TT <-> UT exact
        CurrentDeltaT = 64 * MicrosecondsPerSecond;
    }
    void TearDown() override { DeltaTMode = DeltaTAutomatic; }
    testing_support::RecordingEphemLib library;
};

TEST_F(WhenDates, DayStepsWithAFractionStepAloneOtherwiseAddTheParts)
{
    DateSteps steps;
    steps.days = 1.5;
    steps.hours = 5;  // ignored with a fraction of a day
    std::vector<Instant> dates = BuildDates(Utc(2004, 3, 14), steps, 3, {}).dates;
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[1].value - dates[0].value, 36 * Hour);
    EXPECT_EQ(dates[2].value - dates[1].value, 36 * Hour);
    EXPECT_EQ(dates[2].scale, TimeScaleUT);

    steps.days = 1;
    steps.hours = 6;
    dates = BuildDates(Utc(2004, 3, 14), steps, 2, {}).dates;
    EXPECT_EQ(dates[1].value - dates[0].value, 30 * Hour);
}

TEST_F(WhenDates, NegativeStepsGoBackAndStopAtJulianDayZero)
{
    DateSteps steps;
    steps.days = -1;
    const Instant start = InstantFromJD(TimeScaleTT, 1.0);
    const std::vector<Instant> dates = BuildDates(start, steps, 4, {}).dates;
    EXPECT_EQ(InstantToJD(dates[1]), 0.0);
    EXPECT_EQ(InstantToJD(dates[3]), 0.0);
}

TEST_F(WhenDates, YearAndMonthSteps)
{
    DateSteps steps;
    steps.mode = StepsInMonths;
    std::vector<Instant> dates = BuildDates(Utc(2003, 1, 31, 12), steps, 3, {}).dates;
    // 31 January plus one month runs into March (2003 is not a leap year).
    EXPECT_EQ(CalendarFieldsOf(dates[1]).month, 3);
    EXPECT_EQ(CalendarFieldsOf(dates[1]).day, 3);

    steps.mode = StepsInYears;
    steps.years = 10;
    dates = BuildDates(Utc(2000, 6, 1), steps, 3, {}).dates;
    EXPECT_EQ(CalendarFieldsOf(dates[2]).year, 2020);
    EXPECT_EQ(CalendarFieldsOf(dates[2]).month, 6);
}

TEST_F(WhenDates, ListModeGivesTheListInTerrestrialTime)
{
    DateSteps steps;
    steps.mode = StepsFromList;
    const std::vector<std::string> list = {"2451545.00000", "2451546.50000", "2440000.25000"};
    const std::vector<Instant> dates = BuildDates(Utc(2004, 3, 14), steps, 10, list).dates;
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[0], J2000Instant);
    EXPECT_EQ(InstantToJD(dates[2]), 2440000.25);
    EXPECT_EQ(dates[1].scale, TimeScaleTT);
    EXPECT_EQ(DateCount(steps, 10, list), 3);
}

TEST_F(WhenDates, AlwaysAtLeastOneDate)
{
    DateSteps steps;
    const Instant start = Utc(2004, 3, 14);
    for (int count : {-5, 0, 1}) {
        const std::vector<Instant> dates = BuildDates(start, steps, count, {}).dates;
        ASSERT_EQ(dates.size(), 1u) << count;
        EXPECT_EQ(dates[0], start);
    }
    steps.mode = StepsFromList;
    EXPECT_EQ(BuildDates(start, steps, 5, {}).dates.size(), 1u);
    EXPECT_EQ(DateCount(steps, 5, {}), 1);
}

TEST_F(WhenDates, AtMostAMillionDatesAreBuilt)
{
    DateSteps steps;
    const Instant start = Utc(2004, 3, 14);
    EXPECT_EQ(BuildDates(start, steps, 1'000'000, {}).dates.size(), 1'000'000u);
    for (int count : {1'000'001, 10'000'000, 2'147'483'647}) {
        const DateListOutcome built = BuildDates(start, steps, count, {});
        EXPECT_TRUE(built.dates.empty()) << count;
        EXPECT_EQ(built.refusal, "The number of steps must be at most 1,000,000.") << count;
    }
    steps.mode = StepsFromList;
    const DateListOutcome listed = BuildDates(start, steps, 1, std::vector<std::string>(1'000'001, "2451545.0"));
    EXPECT_TRUE(listed.dates.empty());
    EXPECT_FALSE(listed.refusal.empty());
}

// The dates end on 287500/12/31 (core/time/date_range.h). In every steps
// mode the dates that end on that day are built and one more step is
// refused, naming the date and the range, as the start fields refuse a
// later start. (Julian days of the Gregorian dates by Fliegel and Van
// Flandern, Comm. ACM 11 (1968) 657: 287500/12/31 is JD 106728643.)
TEST_F(WhenDates, DatesEndOnTheLastDayOfYear287500)
{
    const std::string range = ": only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";
    const Instant lastMorningTT = InstantFromCalendar(287500, 12, 31, 6, 0, 0.0, TimeScaleTT);
    const struct {
        const char* name;
        DateSteps steps;
        Instant start;
        int lastCount;  // the most dates that end on 287500/12/31
    } cases[] = {
        {"years", {.mode = StepsInYears, .years = 1}, InstantFromCalendar(287498, 12, 31, 12, 0, 0.0, TimeScaleTT), 3},
        {"months", {.mode = StepsInMonths, .months = 2}, InstantFromCalendar(287500, 8, 31, 0, 0, 0.0, TimeScaleTT), 3},
        {"days", {.mode = StepsInDuration, .days = 1.0}, Utc(287500, 12, 29, 23), 3},
        {"hours", {.mode = StepsInDuration, .days = 0.0, .hours = 6}, lastMorningTT, 3},
        {"a fraction of a day", {.mode = StepsInDuration, .days = 0.25}, lastMorningTT, 3},
        {"2^31 days", {.mode = StepsInDuration, .days = 2147483648.0}, J2000Instant, 1},
        {"1e300 days", {.mode = StepsInDuration, .days = 1e300}, J2000Instant, 1},
    };
    for (const auto& c : cases) {
        const DateListOutcome ending = BuildDates(c.start, c.steps, c.lastCount, {});
        ASSERT_TRUE(ending) << c.name << ": " << ending.refusal;
        ASSERT_EQ(ending.dates.size(), static_cast<size_t>(c.lastCount)) << c.name;
        if (c.lastCount > 1) {
            const DecomposedDateFields last = CalendarFieldsOf(ending.dates.back());
            EXPECT_EQ(last.sign * last.year, 287500) << c.name;
            EXPECT_EQ(last.month * 100 + last.day, 1231) << c.name;
        }
        const int beyond = c.lastCount + 1;
        const DateListOutcome refused = BuildDates(c.start, c.steps, beyond, {});
        EXPECT_EQ(refused.refusal, "Date " + std::to_string(beyond) + " of " + std::to_string(beyond) + range)
            << c.name;
        EXPECT_TRUE(refused.dates.empty()) << c.name;
    }
    // A start past the end is refused as the first date.
    const DateListOutcome late = BuildDates(InstantFromCalendar(287501, 1, 1, 0, 0, 0.0, TimeScaleUT), {}, 1, {});
    EXPECT_EQ(late.refusal, "Date 1 of 1" + range);

    DateSteps listed;
    listed.mode = StepsFromList;
    const std::vector<std::string> list = {"2451545.00000", "106728642.75000", "106728643.49999"};
    const DateListOutcome ending = BuildDates(J2000Instant, listed, 1, list);
    ASSERT_TRUE(ending) << ending.refusal;
    EXPECT_EQ(ending.dates.size(), 3u);
    std::vector<std::string> past = list;
    past.insert(past.begin() + 1, "106728643.50000");  // 287501/01/01 0h TT
    const DateListOutcome refused = BuildDates(J2000Instant, listed, 1, past);
    EXPECT_EQ(refused.refusal, "Date 2 of the list (JD 106728643.50000)" + range);
    EXPECT_TRUE(refused.dates.empty());
}

TEST_F(WhenDates, StartRules)
{
    const Instant now = Utc(2004, 3, 14, 18, 30);
    // TT = UT + 64 s, so the TT day, month and year are those of UT here.
    EXPECT_EQ(StartInstantForRule(0, now, ""), InstantFromCalendar(2004, 3, 14, 0, 0, 0, TimeScaleTT));
    EXPECT_EQ(StartInstantForRule(1, now, ""), InstantFromCalendar(2004, 3, 1, 0, 0, 0, TimeScaleTT));
    EXPECT_EQ(StartInstantForRule(2, now, ""), InstantFromCalendar(2004, 1, 1, 0, 0, 0, TimeScaleTT));
    EXPECT_EQ(StartInstantForRule(4, now, ""), Utc(2004, 3, 1));
    EXPECT_EQ(StartInstantForRule(9, now, "").value, 208'657'814'400'000'000);
    EXPECT_EQ(StartInstantForRule(10, now, "").value, 211'813'531'200'000'000);
    EXPECT_EQ(StartInstantForRule(-1, now, "  2453078.50000"),
              InstantFromJD(TimeScaleTT, 2453078.5));
    EXPECT_EQ(StartInstantForRule(-1, now, ""), now);  // no date: not JD 0
    EXPECT_EQ(StartInstantForRule(11, now, ""), now);
    EXPECT_EQ(StartInstantForRule(7, now, "").scale, TimeScaleZT);
}

} // namespace
