// The heliocentric phenomena and apsides tables, written into the
// recording writer: the column orders, the start in the second half of an
// orbit, the rewrite of an all-blank first row, the refinements by body,
// Pluto's and Neptune's built-in tables. Dates of the perihelia of Mars
// (2020 August 3) and Jupiter (2023 January 21) as published by NASA.
#include "ephemeris/phenomena/heliocentric_phenomena.h"

#include "ephemeris/positions/ephemeris_selection.h"

#include "core/bodies/body_id.h"
#include "core/engine/analytic_theory.h"
#include "core/engine/position_engine.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedJoin;
using testing_support::RecordingWorksheetWriter;

class HeliocentricPhenomenaTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    RecordingWorksheetWriter sheet;
    BodyId savedBody = PhenomenaBody;
    std::string savedTitle = PhenomenaTitle;
    ~HeliocentricPhenomenaTest() override
    {
        PhenomenaBody = savedBody;
        PhenomenaTitle = savedTitle;
    }
    void Write(BodyId body, int firstYear, int count)
    {
        PhenomenaBody = body;
        PhenomenaTitle = "Heliocentric Phenomena of X";
        WriteHeliocentricPhenomena(sheet, firstYear, count);
    }
    double Jd(int col, int row) const { return std::stod(sheet.ExtraText(col, row)); }
};

double DateJd(int year, int month, int day)
{
    return InstantToJD(InstantFromCalendar(year, month, day, 0, 0, 0.0, TimeScaleTT));
}

const std::vector<std::string> OrbitOrderHeadings = {"Perihelion", "Node", "Lat. N", "Aphelion", "Node", "Lat. S"};

TEST_F(HeliocentricPhenomenaTest, MarsFrom2020StartsAfterItsAphelion)
{
    Write(MarsId, 2020, 2);
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.rows, 5);
    EXPECT_EQ(sheet.Text(0, 0), "<<>>Heliocentric Phenomena of X");
    // omega about 286 degrees: the fourth quadrant, the orbit's own order.
    EXPECT_EQ(sheet.RowTexts(2), OrbitOrderHeadings);
    EXPECT_EQ(sheet.RowTexts(1), (std::vector<std::string>{"    ", "Ascending", "Greatest", " ", "Descending",
                                                           "Greatest"}));
    // 2020 January 1 lies after the aphelion of 2019: four blanks, then the
    // descending node and the greatest southern latitude before the
    // perihelion of 2020 August 3.
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(sheet.Text(col, 3), BlankEventText) << col;
    EXPECT_GT(Jd(4, 3), DateJd(2020, 1, 1));
    EXPECT_LT(Jd(4, 3), Jd(5, 3));
    EXPECT_NEAR(Jd(0, 4), DateJd(2020, 8, 3), 1.5);
    // One Martian year later, the next row's events in the orbit's order.
    for (int col = 1; col < 6; ++col)
        EXPECT_LT(Jd(col - 1, 4), Jd(col, 4)) << col;
    EXPECT_NEAR(Jd(3, 4) - Jd(0, 4), 343.5, 3.0);  // half of 687 days
    EXPECT_EQ(sheet.Text(0, 4).substr(0, 11), "2020 Aug 03");
}

TEST_F(HeliocentricPhenomenaTest, JupiterPerihelionOf2023)
{
    // 2022 January 1 lies in the second half of the orbit: four blanks,
    // the passages after the aphelion, then the perihelion of 2023.
    Write(JupiterId, 2022, 2);
    EXPECT_EQ(sheet.RowTexts(2), OrbitOrderHeadings);
    EXPECT_EQ(sheet.rows, 5);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(sheet.Text(col, 3), BlankEventText) << col;
    EXPECT_NEAR(Jd(0, 4), DateJd(2023, 1, 21), 5.0);
    // The aphelion about 5.93 years (half of 11.86) later.
    EXPECT_NEAR((Jd(3, 4) - Jd(0, 4)) / 365.25, 5.93, 0.1);
}

TEST_F(HeliocentricPhenomenaTest, ColumnOrderFollowsTheQuadrantOfOmega)
{
    struct Case {
        BodyId body;
        std::vector<std::string> headings;
    };
    const Case cases[] = {
        {MercuryId, {"Perihelion", "Lat. N", "Node", "Aphelion", "Lat. S", "Node"}},  // omega 29
        {UranusId, {"Perihelion", "Node", "Lat. S", "Aphelion", "Node", "Lat. N"}},   // omega 97
        {JunoId, {"Perihelion", "Lat. S", "Node", "Aphelion", "Lat. N", "Node"}},     // omega 248
    };
    for (const Case& c : cases) {
        Write(c.body, 2000, 1);
        EXPECT_EQ(sheet.RowTexts(2), c.headings) << c.body;
    }
}

// Mars on 2013 January 1 is 23 days before its perihelion and past its
// greatest southern latitude: the first row would be all blank, so it is
// dropped and the table starts at the perihelion.
TEST_F(HeliocentricPhenomenaTest, AllBlankFirstRowIsDropped)
{
    Write(MarsId, 2013, 1);
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_NEAR(Jd(0, 3), DateJd(2013, 1, 24), 2.0);
    for (int col = 1; col < 6; ++col)
        EXPECT_NE(sheet.Text(col, 3), BlankEventText) << col;
}

// A dropped blank first row leaves the requested revolutions, the first
// of them the first passages after the first date, whatever their count.
// Saturn's perihelia after 1911 January 1 and Venus' after 1600 January 1
// by Astronomy Engine 2.1.19 (SearchPlanetApsis, the least distance from
// the Sun; the table's apsides are those of the osculating orbit, days
// apart for Saturn, hours for Venus).
TEST_F(HeliocentricPhenomenaTest, EachRevolutionAskedForAddsARowAfterTheFirstDate)
{
    const double saturnPerihelia[4] = {2420547.852, 2431341.813, 2442055.363, 2452848.053};
    for (int count = 1; count <= 4; ++count) {
        sheet = RecordingWorksheetWriter();
        Write(SaturnId, 1911, count);
        ASSERT_EQ(sheet.rows, count + 3) << count;
        for (int row = 0; row < count; ++row)
            EXPECT_NEAR(Jd(0, 3 + row), saturnPerihelia[row], 4.0) << count << " revolutions, row " << row;
    }
    EXPECT_EQ(sheet.Text(0, 3).substr(0, 11), "1915 Feb 21");
    EXPECT_EQ(sheet.Text(0, 6).substr(0, 11), "2003 Jul 26");

    const double venusPerihelia[2] = {2305457.943, 2305682.556};
    sheet = RecordingWorksheetWriter();
    Write(VenusId, 1600, 2);
    ASSERT_EQ(sheet.rows, 5);
    for (int row = 0; row < 2; ++row) {
        EXPECT_NEAR(Jd(0, 3 + row), venusPerihelia[row], 1.0) << row;
        for (int col = 1; col < 6; ++col)
            EXPECT_LT(Jd(col - 1, 3 + row), Jd(col, 3 + row)) << row << " " << col;
    }
}

// For every first year from 1900 to 2100 the table of one revolution is the
// first row of the table of two: asking for more revolutions adds rows and
// moves none, and the first row always holds a passage.
TEST_F(HeliocentricPhenomenaTest, MoreRevolutionsAddRowsAndMoveNone)
{
    for (BodyId body : {SaturnId, VenusId}) {
        for (int year = 1900; year <= 2100; ++year) {
            sheet = RecordingWorksheetWriter();
            Write(body, year, 1);
            const std::vector<std::string> one = sheet.RowTexts(3);
            sheet = RecordingWorksheetWriter();
            Write(body, year, 2);
            EXPECT_EQ(sheet.RowTexts(3), one) << body << " from " << year;
            EXPECT_TRUE(std::any_of(one.begin(), one.end(),
                                    [](const std::string& text) { return text != BlankEventText; }))
                << body << " from " << year;
        }
    }
}

// Near the end of the analytic theories' span: Mars' revolution from 7999
// keeps inside it (its aphelion of 7999 February 14, JD 4642680.118 TT by
// Astronomy Engine 2.1.19), its second one leaves it, and the search stops
// at the first day without positions.
TEST_F(HeliocentricPhenomenaTest, TheReachOfASearchNearTheSpansEnd)
{
    PhenomenaBody = MarsId;
    const HeliocentricPassages one = FindHeliocentricPassages(7999, 1);
    ASSERT_TRUE(one.reach);
    EXPECT_LT(one.reach->first, DateJd(7999, 1, 1));
    EXPECT_LE(one.reach->last, AnalyticTheoryLastJd);
    ASSERT_EQ(one.cells.size(), 6u);
    EXPECT_NEAR(one.cells[3], 4642680.118, 3.0);
    for (double jd : one.cells) {
        if (jd != 0.0) {
            EXPECT_LE(jd, one.reach->last);
        }
    }
    const HeliocentricPassages two = FindHeliocentricPassages(7999, 2);
    ASSERT_TRUE(two.reach);
    EXPECT_GT(two.reach->last, AnalyticTheoryLastJd);
    // The loaded minor planets' orbits need no theory.
    PhenomenaBody = LoadedMinorPlanetId(0);
    EXPECT_FALSE(FindHeliocentricPassages(7999, 1).reach);
}

TEST_F(HeliocentricPhenomenaTest, NodesAreRefinedBeyondMarsAndLatitudesBeyondVenus)
{
    const auto heightAt = [](BodyId body, double jd) {
        double state[8];
        EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, jd), body, SunId, "0E00", state));
        return state[2] / state[6];
    };
    for (BodyId body : {VenusId, MarsId, JupiterId}) {
        PhenomenaBody = body;
        OrbitalElements el;
        const double jd0 = DateJd(2020, 1, 1);
        ASSERT_FALSE(OsculatingElements(jd0, body, el, "O0"));
        const double perihelion = jd0 - el.meanAnomaly / el.meanMotion;
        const double node = ApsisOrAnglePassage(false, perihelion, el, PassageAscendingNode);
        const double north = ApsisOrAnglePassage(false, perihelion, el, PassageGreatestLatitudeNorth);
        // The unrefined dates from the two-body orbit.
        const double nu = -el.perihelion;
        const double E = 2.0 * std::atan(std::sqrt((1.0 - el.e) / (1.0 + el.e)) * std::tan(nu / 2.0));
        double M = std::fmod(E - el.e * std::sin(E), 2.0 * M_PI);
        if (M <= 0.0)
            M += 2.0 * M_PI;
        if (body <= MarsId)
            EXPECT_DOUBLE_EQ(node, perihelion + M / el.meanMotion) << body;
        else
            EXPECT_NEAR(heightAt(body, node), 0.0, 1e-6) << body;
        // At a refined greatest latitude the height is stationary.
        const double slope = heightAt(body, north + 1.0) - heightAt(body, north - 1.0);
        if (body > VenusId) {
            EXPECT_LT(std::fabs(slope), 2e-7) << body;
        }
    }
}

TEST_F(HeliocentricPhenomenaTest, PlutoShowsItsTwoBuiltInRows)
{
    for (int count : {1, 2, 3, 4}) {
        sheet = RecordingWorksheetWriter();
        Write(PlutoId, 1500, count);
        EXPECT_EQ(sheet.rows, count <= 2 ? 5 : count + 2) << count;
    }
    // Aphelion first, as its values run.
    EXPECT_EQ(sheet.RowTexts(2), (std::vector<std::string>{"Aphelion", "Node", "Lat. N", "Perihelion", "Node",
                                                           "Lat. S"}));
    EXPECT_EQ(sheet.Text(0, 3), BlankEventText);
    EXPECT_EQ(sheet.ExtraText(0, 4), "2402755.01961");  // the aphelion of 1866
    EXPECT_EQ(sheet.Text(3, 4).substr(0, 11), "1989 Sep 05");  // the perihelion of 1989
}

TEST_F(HeliocentricPhenomenaTest, NeptuneTableOfApsides)
{
    WriteNeptuneApsides(sheet);
    EXPECT_EQ(sheet.rows, 22);
    EXPECT_EQ(sheet.columns, 6);
    EXPECT_EQ(sheet.Text(0, 0), "<<>> Neptune - Table of Apsides (-100 to 3000)");
    ASSERT_NE(sheet.JoinAt(2, 1), nullptr);
    EXPECT_EQ(*sheet.JoinAt(2, 1), (RecordedJoin{1, 1, 2, 1}));
    EXPECT_EQ(*sheet.JoinAt(5, 1), (RecordedJoin{4, 1, 5, 1}));
    EXPECT_EQ(sheet.Text(0, 3), " -94 Sep 05");
    EXPECT_EQ(sheet.ExtraText(0, 3), "1686971.5");  // Julian calendar
    EXPECT_EQ(sheet.ExtraText(1, 3), " ");
    EXPECT_EQ(sheet.Text(5, 7), " 653 Feb 17");
    EXPECT_EQ(sheet.Text(0, 8), " 725 Dec 26");
    EXPECT_EQ(sheet.ExtraText(0, 8), "1986223.5");
    EXPECT_EQ(sheet.ExtraText(1, 16), " (many) ");
    EXPECT_EQ(sheet.ExtraText(2, 16), " (many)  ");
    EXPECT_EQ(sheet.Text(3, 21), "2954 Dec 15");
    EXPECT_EQ(sheet.ExtraText(0, 15), "2406494.5");  // 1876 Aug 28, Gregorian
}

// Cancelled once two rows are found, a table of six revolutions keeps
// them, as the whole table has them.
TEST_F(HeliocentricPhenomenaTest, ACancelledTableKeepsTheRevolutionsWrittenSoFar)
{
    Write(MarsId, 2020, 6);
    const RecordingWorksheetWriter whole = sheet;
    sheet = RecordingWorksheetWriter();
    sheet.cancelAtProgress = 2;
    Write(MarsId, 2020, 6);
    EXPECT_LT(sheet.rows, whole.rows);
    EXPECT_GE(sheet.rows, 5);
    testing_support::ExpectSameRowTexts(sheet, whole, sheet.rows);
}

}  // namespace
