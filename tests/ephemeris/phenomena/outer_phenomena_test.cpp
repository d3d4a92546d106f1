// Geocentric phenomena of the outer bodies against published dates; the
// magnitude law at an event; the table. The references (UT):
// - the Mars opposition of 2020 October 13 at 23:20 (Astronomy magazine,
//   "Mars opposition 2020: See the Red Planet loom large": 7:20 p.m. EDT);
// - its stationary points of 2020 September 9 and November 14
//   (in-the-sky.org, D. Ford, "Mars enters retrograde motion" and "Mars
//   ends retrograde motion", computed from JPL's DE405, dated in UT);
// - the Jupiter opposition of 2022 September 26 at 20h (EarthSky, "Jupiter
//   at opposition September 26, 2022") and its conjunction with the Sun of
//   2022 March 5 (J. L. Hunt, "When the Curves Line Up", 2022 March 5, from
//   USNO data).
#include "ephemeris/phenomena/outer_phenomena.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/event_magnitude.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

class OuterPhenomenaTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    BodyId savedBody = PhenomenaBody;
    std::string savedTitle = PhenomenaTitle;
    ~OuterPhenomenaTest() override
    {
        PhenomenaBody = savedBody;
        PhenomenaTitle = savedTitle;
    }
};

double UtJd(int year, int month, int day, double hour)
{
    // dT about 69 s in 2020-2022.
    return InstantToJD(InstantFromCalendar(year, month, day, 0, 0, 0.0, TimeScaleTT)) + (hour + 69.0 / 3600.0) / 24.0;
}

const OuterEvent* FindKind(const OuterEventList& list, int kind, double near, double within)
{
    for (const OuterEvent& e : list.events) {
        if (e.kind == kind && std::fabs(e.jd - near) < within)
            return &e;
    }
    return nullptr;
}

TEST_F(OuterPhenomenaTest, MarsIn2020)
{
    PhenomenaBody = MarsId;
    const OuterEventList list = FindOuterPhenomena(2020, 1);
    ASSERT_EQ(list.events.size(), 3u);
    const OuterEvent* opposition = FindKind(list, 2, UtJd(2020, 10, 13, 23.0), 0.1);
    ASSERT_NE(opposition, nullptr);
    EXPECT_NEAR(opposition->distance, 0.42, 0.01);
    EXPECT_NEAR(opposition->magnitude, -2.6, 0.1);
    EXPECT_NE(FindKind(list, 3, UtJd(2020, 9, 9, 12.0), 1.0), nullptr);
    // The table's stations are in right ascension, which Mars reaches on
    // November 15, 19h TT.
    EXPECT_NE(FindKind(list, 3, UtJd(2020, 11, 14, 0.0), 2.0), nullptr);
    EXPECT_EQ(list.yearCounts, (std::vector<std::pair<int, int>>{{2020, 3}}));
}

TEST_F(OuterPhenomenaTest, JupiterOppositionOf2022)
{
    PhenomenaBody = JupiterId;
    const OuterEventList list = FindOuterPhenomena(2022, 1);
    EXPECT_NE(FindKind(list, 2, UtJd(2022, 9, 26, 20.0), 0.2), nullptr);
    // The conjunction of 2022 March 5 and the two stations.
    EXPECT_NE(FindKind(list, 1, UtJd(2022, 3, 5, 12.0), 1.0), nullptr);
    EXPECT_EQ(list.events.size(), 4u);
}

TEST_F(OuterPhenomenaTest, NoTwoEventsWithinADayOverManyWindows)
{
    PhenomenaBody = SaturnId;
    const OuterEventList list = FindOuterPhenomena(2000, 12);
    ASSERT_GT(list.events.size(), 30u);
    for (std::size_t i = 1; i < list.events.size(); ++i)
        EXPECT_GT(list.events[i].jd - list.events[i - 1].jd, 1.0) << i;
    // A conjunction, two stations and an opposition each year.
    for (const auto& [year, count] : list.yearCounts)
        EXPECT_GE(count, 3) << year;
}

TEST_F(OuterPhenomenaTest, MagnitudeAtZeroPhaseIsTheLawsConstantPlusDistances)
{
    // The body 1.5 AU beyond the Earth, straight away from the Sun at 1 AU.
    const double body[8] = {1.5, 0, 0, 0, 0, 0, 1.5, 0};
    const double sun[8] = {-1.0, 0, 0, 0, 0, 0, 1.0, 0};
    PhenomenaBody = MarsId;
    EXPECT_NEAR(EventMagnitude(body, sun, 2451545.0), -1.52 + 5.0 * std::log10(2.5 * 1.5), 0.01);
    PhenomenaBody = CeresId;
    EXPECT_NEAR(EventMagnitude(body, sun, 2451545.0), 3.34 + 5.0 * std::log10(2.5 * 1.5), 1e-9);
}

TEST_F(OuterPhenomenaTest, MercurysMagnitudeFollowsMallamaAndHilton)
{
    // Mercury 1 AU from the Earth and from the Sun at phase angle a: the
    // law of Mallama and Hilton (2018) as skyfield 1.45's magnitudelib
    // computes it (_mercury_magnitude(1, 1, a)).
    PhenomenaBody = MercuryId;
    const double body[8] = {1.0, 0, 0, 0, 0, 0, 1.0, 0};
    for (const auto& [phase, magnitude] : {std::pair {30.0, 0.4848}, std::pair {100.0, 2.6176},
                                           std::pair {150.0, 5.9338}, std::pair {168.0, 8.3610}}) {
        const double a = phase * 3.14159265358979323846 / 180.0;
        const double sun[8] = {1.0 - std::cos(a), std::sin(a), 0, 0, 0, 0, 0, 0};
        EXPECT_NEAR(EventMagnitude(body, sun, 2451545.0), magnitude, 5e-4) << phase;
    }
}

TEST_F(OuterPhenomenaTest, TableHasOneRowPerYearWithEvents)
{
    PhenomenaBody = MarsId;
    PhenomenaTitle = "Geocentric Phenomena of Mars";
    testing_support::RecordingWorksheetWriter sheet;
    ASSERT_TRUE(WriteOuterPhenomena(sheet, 2020, 2));
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.Text(0, 0), "<<>>Geocentric Phenomena of Mars");
    EXPECT_EQ(sheet.Text(3, 1), "Dist");
    EXPECT_EQ(sheet.Text(4, 1), "Mag.");
    EXPECT_EQ(sheet.Text(0, 2), "2020");
    EXPECT_EQ(sheet.Text(0, 3), "2021");
    EXPECT_EQ(sheet.columns, 13);  // three events in 2020
    EXPECT_EQ(sheet.Text(2, 2), "Stat.");
    EXPECT_EQ(sheet.Text(6, 2), "Oppos.");
    EXPECT_EQ(sheet.Text(2, 3), "Sup Cnj");  // 2021 October 8
    EXPECT_EQ(sheet.Text(5, 3), " ");
}

TEST_F(OuterPhenomenaTest, PlutoOnlyBetween1700And2100)
{
    PhenomenaBody = PlutoId;
    testing_support::RecordingWorksheetWriter sheet;
    EXPECT_FALSE(WriteOuterPhenomena(sheet, 2090, 10));
    EXPECT_FALSE(WriteOuterPhenomena(sheet, 1699, 1));
    EXPECT_EQ(sheet.rows, 0);
}

// Cancelled once the search has passed 400 days, the table keeps the years
// searched to their end, as a table of those years has them.
TEST_F(OuterPhenomenaTest, ACancelledTableKeepsTheYearsSearchedSoFar)
{
    PhenomenaBody = MarsId;
    PhenomenaTitle = "Geocentric Phenomena of Mars";
    testing_support::RecordingWorksheetWriter cancelled;
    cancelled.cancelAtProgress = 400;
    ASSERT_TRUE(WriteOuterPhenomena(cancelled, 2020, 6));
    const int kept = cancelled.rows - 2;
    ASSERT_GE(kept, 1);
    ASSERT_LT(kept, 6);
    testing_support::RecordingWorksheetWriter years;
    ASSERT_TRUE(WriteOuterPhenomena(years, 2020, kept));
    EXPECT_EQ(cancelled.rows, years.rows);
    EXPECT_EQ(cancelled.columns, years.columns);
    for (int row = 0; row < years.rows; ++row)
        EXPECT_EQ(cancelled.RowTexts(row), years.RowTexts(row)) << row;
}

}  // namespace
