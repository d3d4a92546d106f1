#include "core/time/time.h"
#include "tests/core/time_text_for_tests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Meeus, Astronomical Algorithms (2nd ed.), chapter 7: the examples 7.a to
// 7.c and the table of Julian days that follows them.
struct PublishedJD {
    double jd;
    int year, month, day, hour, minute, second;
};

const PublishedJD kPublished[] = {
    {2451545.0, 2000, 1, 1, 12, 0, 0},
    {2436116.31, 1957, 10, 4, 19, 26, 24},  // 7.a: 1957 October 4.81
    {1842713.0, 333, 1, 27, 12, 0, 0},      // 7.b
    {0.0, -4712, 1, 1, 12, 0, 0},
    {2446822.5, 1987, 1, 27, 0, 0, 0},
    {2446966.0, 1987, 6, 19, 12, 0, 0},
    {2447187.5, 1988, 1, 27, 0, 0, 0},
    {2447332.0, 1988, 6, 19, 12, 0, 0},
    {2415020.5, 1900, 1, 1, 0, 0, 0},
    {2305447.5, 1600, 1, 1, 0, 0, 0},
    {2305812.5, 1600, 12, 31, 0, 0, 0},
    {2026871.8, 837, 4, 10, 7, 12, 0},
    {1676496.5, -123, 12, 31, 0, 0, 0},
    {1676497.5, -122, 1, 1, 0, 0, 0},
    {1356001.0, -1000, 7, 12, 12, 0, 0},
    {1355866.5, -1000, 2, 29, 0, 0, 0},
    {1355671.4, -1001, 8, 17, 21, 36, 0},
    {2299160.5, 1582, 10, 15, 0, 0, 0},
};

TEST(JulianDay, PublishedJulianDaysConvertExactlyBothWays)
{
    for (const PublishedJD& c : kPublished) {
        SCOPED_TRACE(c.jd);
        const Instant fromJD = InstantFromJD(TimeScaleTT, c.jd);
        DecomposedDateFields expected;
        expected.sign = c.year < 0 ? -1 : 1;
        expected.year = std::abs(c.year);
        expected.month = c.month;
        expected.day = c.day;
        expected.hour = c.hour;
        expected.minute = c.minute;
        expected.second = c.second;
        EXPECT_EQ(FieldsText(CalendarFieldsOf(fromJD)), FieldsText(expected));

        const Instant fromCalendar = InstantFromCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second, TimeScaleTT);
        EXPECT_EQ(fromCalendar.value, fromJD.value);
        EXPECT_EQ(InstantToJD(fromCalendar), c.jd);
    }
}

TEST(JulianDay, DecimalFractionsAreWholeMicrosecondsAndComeBackAsTyped)
{
    // A double near 2.45e6 resolves about 40 microseconds; a typed fraction
    // must still name exactly its microseconds and print back unchanged.
    for (double base : {0.0, 2299160.0, 2451545.0, 2460000.0, 99999999.0}) {
        for (int thousandths = 0; thousandths < 1000; ++thousandths) {
            const double jd = base + thousandths / 1000.0;
            const Instant t = InstantFromJD(TimeScaleTT, jd);
            ASSERT_EQ(t.value - JD0Microseconds,
                      static_cast<std::int64_t>(base) * MicrosecondsPerDay + thousandths * 86'400'000LL)
                << std::to_string(jd);
            ASSERT_EQ(InstantToJD(t), jd);
        }
    }
    const Instant hundredth = InstantFromJD(TimeScaleUT, 2451545.01);
    EXPECT_EQ(SplitJD(hundredth)[1], 0.01);
}

TEST(JulianDay, InstantToJDIsTheNearestDouble)
{
    // 1 microsecond past J2000: the nearest double, not a product that
    // lost the microsecond in the conversion to double.
    Instant t = J2000Instant;
    for (int step = 1; step < 200; ++step) {
        t.value = J2000Instant.value + step * 7;
        const double jd = InstantToJD(t);
        const long double exact = 2451545.0L + step * 7 / 86400000000.0L;
        EXPECT_LE(std::fabs(static_cast<long double>(jd) - exact),
                  std::fabs(static_cast<long double>(std::nextafter(jd, 0.0)) - exact));
        EXPECT_LE(std::fabs(static_cast<long double>(jd) - exact),
                  std::fabs(static_cast<long double>(std::nextafter(jd, 1e9)) - exact));
    }
}

TEST(JulianDay, InstantsBelowJD0AreRaisedToJD0)
{
    EXPECT_EQ(InstantFromJD(TimeScaleTT, -5.0).value, JD0Microseconds);
    EXPECT_EQ(InstantFromJD(TimeScaleTT, -1e-9).value, JD0Microseconds);
    EXPECT_EQ(InstantFromJD(TimeScaleTT, std::nan("")).value, JD0Microseconds);
    EXPECT_EQ(InstantFromJD(TimeScaleUT, -1e300).scale, TimeScaleUT);
}

TEST(JulianDay, HugeJulianDaysSaturateInsteadOfWrapping)
{
    EXPECT_EQ(InstantFromJD(TimeScaleTT, 1e8).value, 100'000'000LL * MicrosecondsPerDay + JD0Microseconds);
    EXPECT_EQ(InstantFromJD(TimeScaleTT, 1e300).value, INT64_MAX);
    EXPECT_EQ(InstantFromJD(TimeScaleTT, INFINITY).value, INT64_MAX);
    EXPECT_GT(InstantToJD(InstantFromJD(TimeScaleTT, 1e300)), 1.06e8);
}

TEST(JulianDay, SplitJDGivesTheIntegerPartAndTheFractionFromNoon)
{
    const TwoPartJD quarter = SplitJD(InstantFromJD(TimeScaleTT, 2451545.75));
    ASSERT_EQ(quarter.size(), 2u);
    EXPECT_EQ(quarter[0], 2451545.0);
    EXPECT_EQ(quarter[1], 0.75);
    const TwoPartJD noon = SplitJD(J2000Instant);
    EXPECT_EQ(noon[0], 2451545.0);
    EXPECT_EQ(noon[1], 0.0);
    const TwoPartJD morning = SplitJD(InstantFromCalendar(2000, 1, 1, 6, 0, 0, TimeScaleTT));
    EXPECT_EQ(morning[0], 2451544.0);
    EXPECT_EQ(morning[1], 0.75);
}

TEST(JulianDay, DurationFromDaysRoundsTheTypedFraction)
{
    EXPECT_EQ(DurationFromDays(0.01), 864'000'000);
    EXPECT_EQ(DurationFromDays(-0.01), -864'000'000);
    EXPECT_EQ(DurationFromDays(1.5), 129'600'000'000);
    EXPECT_EQ(DurationFromDays(-2.25), -194'400'000'000);
    EXPECT_EQ(DurationFromDays(1.0 / 86400.0), 1'000'000);
    EXPECT_EQ(DurationFromDays(std::nan("")), 0);
    EXPECT_EQ(DurationFromDays(-1e300), -INT64_MAX);
}

struct PartsCase {
    int days, hours, minutes;
    double seconds;
    Duration expected;
};

TEST(JulianDay, DurationFromPartsNegatesTheWholeSpanForOneNegativePart)
{
    const PartsCase cases[] = {
        {0, 1, -30, 0.0, -5'400'000'000},
        {0, 1, 30, 0.0, 5'400'000'000},
        {-1, 0, 0, 0.5, -86'400'500'000},
        {0, 0, 0, -64.184, -64'184'000},
        {0, 0, 0, 1.0000004, 1'000'000},
        {0, 0, 0, 59.9999996, 60'000'000},
        {2, 3, 4, 5.000001, ((2LL * 24 + 3) * 60 + 4) * 60'000'000 + 5'000'001},
    };
    for (const PartsCase& c : cases)
        EXPECT_EQ(DurationFromParts(c.days, c.hours, c.minutes, c.seconds), c.expected)
            << c.days << " " << c.hours << " " << c.minutes << " " << c.seconds;
    EXPECT_EQ(DurationFromParts(INT32_MAX, INT32_MAX, INT32_MAX, 1e300), INT64_MAX);
}

} // namespace
