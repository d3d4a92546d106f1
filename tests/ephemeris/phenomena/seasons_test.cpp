// The seasons against USNO's "Earth's Seasons" 2000-2020 and Meeus,
// Astronomical Algorithms (2nd ed.), Example 27.a; the sheet they are
// written into.
#include "ephemeris/phenomena/seasons.h"

#include "tests/ephemeris/phenomena/usno_earth_seasons.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Minute = 1.0 / 1440.0;

class SeasonsTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

double UniversalJd(double jdTT)
{
    return InstantToJD(ConvertToUT(InstantFromJD(TimeScaleTT, jdTT)));
}

double UsnoJd(int year, int month, int day, int hour, int minute)
{
    return InstantToJD(InstantFromCalendar(year, month, day, hour, minute, 0.0, TimeScaleUT));
}

TEST_F(SeasonsTest, EquinoxesAndSolsticesAgreeWithUsnoWithinAMinute)
{
    for (const usno::EarthSeasons& y : usno::EarthSeasons2000To2020) {
        const usno::MinuteDate events[4] = {y.marchEquinox, y.juneSolstice, y.septemberEquinox, y.decemberSolstice};
        for (int e = 0; e < 4; ++e) {
            const usno::MinuteDate& d = events[e];
            const double computed = UniversalJd(SeasonJd(y.year, static_cast<SeasonEvent>(e)));
            EXPECT_NEAR(computed, UsnoJd(y.year, d.month, d.day, d.hour, d.minute), Minute)
                << y.year << " event " << e;
        }
    }
}

// USNO gives the apsides to the hour, rounded in most years. In four cases
// the extremum of the Earth's distance, by VSOP87 here and equally by
// DE405 (within a minute), falls 31 to 44 minutes after USNO's hour (2015
// aphelion: 19h44 against "19"): there the table's hour is the hour in
// which the event falls, and the computed instant must lie in it.
bool UsnoHourIsTruncated(int year, bool aphelion)
{
    return (year == 2006 && !aphelion) || year == 2012 || (year == 2015 && aphelion);
}

void ExpectApsisAgrees(int year, bool aphelion, const usno::HourDate& d)
{
    const std::vector<double> found = EarthApsesInYear(year, aphelion);
    ASSERT_EQ(found.size(), 1u) << year << (aphelion ? " aphelion" : " perihelion");
    const double computed = UniversalJd(found[0]);
    const double usnoHour = UsnoJd(year, d.month, d.day, d.hour, 0);
    if (UsnoHourIsTruncated(year, aphelion)) {
        EXPECT_GE(computed, usnoHour) << year << (aphelion ? " aphelion" : " perihelion");
        EXPECT_LT(computed, usnoHour + 60 * Minute) << year << (aphelion ? " aphelion" : " perihelion");
    } else {
        EXPECT_NEAR(computed, usnoHour, 31 * Minute) << year << (aphelion ? " aphelion" : " perihelion");
    }
}

TEST_F(SeasonsTest, PerihelionAndAphelionAgreeWithUsnoWithin31Minutes)
{
    for (const usno::EarthSeasons& y : usno::EarthSeasons2000To2020) {
        ExpectApsisAgrees(y.year, false, y.perihelion);
        ExpectApsisAgrees(y.year, true, y.aphelion);
    }
}

// Example 27.a: the June solstice of 1962, whose true instant the book
// gives as 1962 June 21, 21h24m42s TD.
TEST_F(SeasonsTest, JuneSolsticeOf1962IsMeeusExample27a)
{
    EXPECT_NEAR(MeanSeasonJd(1962, SeasonEvent::JuneSolstice), 2437837.38589, 0.00001);
    const double trueInstant = InstantToJD(InstantFromCalendar(1962, 6, 21, 21, 24, 42.0, TimeScaleTT));
    EXPECT_NEAR(SeasonJd(1962, SeasonEvent::JuneSolstice), trueInstant, Minute);
}

// The mean events of Tables 27.A (before 1000) and 27.B (from 1000).
// The Earth's apsides of a year by Astronomy Engine 2.1.19
// (SearchPlanetApsis of the Earth, JD in UT): the events each row must
// show, in order. Its distance is not ours to the minute (its 2023
// aphelion is 2 h from USNO's), so it names the event and a dense search
// of our own distance gives the instant.
struct YearApsides {
    int year;
    std::vector<double> perihelia;
    std::vector<double> aphelia;
};
const YearApsides AstronomyEngineApsides[] = {
    {1500, {2269281.90607}, {2269101.71734}}, // Julian calendar: December 16
    {1600, {2305807.78020}, {2305626.75854}},
    {1666, {2329916.89621}, {2329734.04670}},
    {1667, {2330281.62495}, {2330097.38655}},
    {1700, {2342334.20998}, {2342151.72620}},
    {1850, {2397123.39145}, {2396942.37194}},
    {1898, {2414292.03818, 2414655.40475}, {2414473.16762}}, // January 2 and December 31
    {1899, {}, {2414839.88933}},
    {2023, {2459949.15641}, {2460132.26257}},
    {2400, {2597651.69871}, {2597835.13335}},
};

// The extremum of the Earth's distance from the Sun within a day of jd:
// every ten minutes, then every five seconds about the best.
double DenseApsisSearch(double jd, bool aphelion)
{
    const auto better = [aphelion](double a, double b) { return aphelion ? a > b : a < b; };
    double best = jd - 1.0;
    for (double t = jd - 1.0; t <= jd + 1.0; t += 10.0 * Minute) {
        if (better(SunDistanceAt(t), SunDistanceAt(best)))
            best = t;
    }
    const double around = best;
    for (double t = around - 10.0 * Minute; t <= around + 10.0 * Minute; t += 5.0 / 86400.0) {
        if (better(SunDistanceAt(t), SunDistanceAt(best)))
            best = t;
    }
    return best;
}

std::vector<double> CellJds(const std::string& extra)
{
    std::vector<double> jds;
    std::size_t from = 0;
    while (from < extra.size() && extra != " ") {
        const std::size_t slash = extra.find('/', from);
        jds.push_back(std::stod(extra.substr(from, slash - from)));
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    return jds;
}

// Each row shows the apsides of its own calendar year (the cells carry no
// year), found to the minute: two perihelia in 1898, none in 1899.
TEST_F(SeasonsTest, EachRowShowsTheApsidesOfItsOwnYear)
{
    for (const YearApsides& y : AstronomyEngineApsides) {
        testing_support::RecordingWorksheetWriter sheet;
        sheet.dateCount = 1;
        WriteSeasonsSheet(sheet, {InstantFromCalendar(y.year, 7, 1, 0, 0, 0.0, TimeScaleUT)});
        ASSERT_EQ(sheet.Text(0, 3), std::to_string(y.year));
        const double yearStart = UsnoJd(y.year, 1, 1, 0, 0);
        const double yearEnd = UsnoJd(y.year + 1, 1, 1, 0, 0);
        for (const bool aphelion : {false, true}) {
            SCOPED_TRACE(testing::Message() << y.year << (aphelion ? " aphelion" : " perihelion"));
            const std::vector<double>& expected = aphelion ? y.aphelia : y.perihelia;
            const std::vector<double> shown = CellJds(sheet.ExtraText(aphelion ? 2 : 1, 3));
            ASSERT_EQ(shown.size(), expected.size()) << sheet.Text(aphelion ? 2 : 1, 3);
            if (expected.empty()) {
                EXPECT_EQ(sheet.Text(1, 3), " ");
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const double ut = UniversalJd(shown[i]);
                EXPECT_GE(ut, yearStart);
                EXPECT_LT(ut, yearEnd);
                EXPECT_NEAR(ut, expected[i], 0.25);
                EXPECT_NEAR(shown[i], DenseApsisSearch(shown[i], aphelion), Minute);
            }
        }
    }
}

TEST_F(SeasonsTest, TheYear1000StartsTheSecondTable)
{
    const double y999 = 0.999;
    EXPECT_NEAR(MeanSeasonJd(999, SeasonEvent::MarchEquinox),
                1721139.29189 + 365242.1374 * y999 + 0.06134 * y999 * y999 + 0.00111 * std::pow(y999, 3)
                    - 0.00071 * std::pow(y999, 4),
                1e-6);
    // Y = (1000 - 2000) / 1000 = -1.
    EXPECT_NEAR(MeanSeasonJd(1000, SeasonEvent::MarchEquinox),
                2451623.80984 - 365242.37404 + 0.05169 + 0.00411 - 0.00057, 1e-6);
}

TEST_F(SeasonsTest, SheetListsOneRowPerYearInUniversalTime)
{
    ShowUnitsGuard units{true};
    testing_support::RecordingWorksheetWriter sheet;
    sheet.dateCount = 2;
    WriteSeasonsSheet(sheet, {InstantFromCalendar(2019, 7, 1, 0, 0, 0.0, TimeScaleUT)});
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.rows, 5);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.Text(0, 0), "<<>> SUN - The Seasons (Universal Time)");
    EXPECT_EQ(sheet.RowTexts(1), (std::vector<std::string>{"    ", "Sun at", "      ", "Spring", "Summer",
                                                           "Automn", "Winter"}));
    EXPECT_EQ(sheet.RowTexts(2), (std::vector<std::string>{"Year", "Perigee", "Apogee", "Equinox", "Solstice",
                                                           "Equinox", "Solstice"}));
    EXPECT_EQ(sheet.Text(0, 3), "2019");
    EXPECT_EQ(sheet.Text(0, 4), "2020");
    // USNO: 2020 March 20 03:49 UT, perihelion January 5 08h.
    EXPECT_EQ(sheet.Text(3, 4).rfind("March 20 03:49", 0), 0u) << sheet.Text(3, 4);
    EXPECT_EQ(sheet.Text(1, 4).rfind("January 05 0", 0), 0u) << sheet.Text(1, 4);
    // The third string is the JD in TT.
    EXPECT_NEAR(std::stod(sheet.ExtraText(3, 4)), SeasonJd(2020, SeasonEvent::MarchEquinox), 1e-5);
}

// Cancelled before its third year, the sheet keeps two years, as a sheet of
// two years has them.
TEST_F(SeasonsTest, ACancelledSheetKeepsTheYearsComputedSoFar)
{
    const std::vector<Instant> dates {InstantFromCalendar(2019, 7, 1, 0, 0, 0.0, TimeScaleUT)};
    testing_support::RecordingWorksheetWriter cancelled;
    cancelled.dateCount = 5;
    cancelled.cancelAtProgress = 2;
    WriteSeasonsSheet(cancelled, dates);
    testing_support::RecordingWorksheetWriter two;
    two.dateCount = 2;
    WriteSeasonsSheet(two, dates);
    EXPECT_EQ(cancelled.rows, two.rows);
    testing_support::ExpectSameRowTexts(cancelled, two, two.rows);
}

}  // namespace
