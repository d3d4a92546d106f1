// The solar eclipse worksheets, written into the recording writer, for
// eclipses of NASA's Five Millennium Canon (Espenak & Meeus): the total
// eclipse of 2017 Aug 21, the partial eclipse of 2018 Feb 15 and the new
// Moon of 2017 Oct 19 without eclipse; dT as NASA took it (70.3 s in 2017,
// 70.5 s in 2018).
#include "ephemeris/eclipses/solar_eclipse_reports.h"

#include "ephemeris/eclipses/local_pop_texts.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"

#include "core/math/units.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

class SolarEclipseReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeltaTMode = DeltaTUserDefined;
        UserDeltaTSeconds = 70.3;
    }
    // The eclipse around the new Moon of lunation k after 2000 Jan 6.
    SolarEclipseRef Eclipse(double k)
    {
        auto e = std::make_shared<SolarEclipse>();
        ComputeSolarEclipse(*e, MoonPhaseInstant(0, k));
        return e;
    }
    std::vector<std::string> Column(const RecordingWorksheetWriter& sheet, int col, int from, int to) const
    {
        std::vector<std::string> texts;
        for (int row = from; row < to; ++row)
            texts.push_back(sheet.Text(col, row));
        return texts;
    }

    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    RecordingWorksheetWriter sheet;
};

constexpr double Total2017 = 218;
constexpr double Partial2018 = 224;
constexpr double NoEclipse2017 = 220;
constexpr double Annular2021 = 265;
constexpr double Total2024 = 300;

TEST_F(SolarEclipseReportTest, TotalEclipseListsAllNineCircumstancesAndThreeButtons)
{
    const SolarEclipseRef e = Eclipse(Total2017);
    ASSERT_EQ(e->type, TotalEclipse);
    ReportGlobalCircumstances(sheet, e);

    EXPECT_EQ(sheet.kind, KindEclipseReport);
    EXPECT_EQ(sheet.eclipse, e);
    ASSERT_EQ(sheet.TitleTexts().size(), 3u);
    EXPECT_EQ(sheet.TitleTexts()[0], "<<>> Total Eclipse of the Sun");
    EXPECT_EQ(sheet.TitleTexts()[1], "UT of geocentric conjunction in right ascension :");
    // The geocentric conjunction in right ascension at 18:13:14 UT (as
    // PyEphem 4.1.4 finds it; ecliptic new Moon is at 18:30 UT).
    EXPECT_TRUE(StartsWith(sheet.TitleTexts()[2], "JD2457987.25")) << sheet.TitleTexts()[2];
    EXPECT_NE(sheet.TitleTexts()[2].find(" 2017/08/21 18:13:"), std::string::npos) << sheet.TitleTexts()[2];
    EXPECT_NE(sheet.TitleTexts()[2].find("(dT:70.3)"), std::string::npos) << sheet.TitleTexts()[2];
    EXPECT_EQ(e->title, "Total Solar Eclipse of 2017/08/21");

    EXPECT_EQ(sheet.RowTexts(3), (std::vector<std::string>{"Circumstance", "UT", "Long.", "Lat."}));
    ASSERT_EQ(sheet.rows, 14);
    EXPECT_EQ(sheet.Text(0, 4), "Eclipse begins");
    EXPECT_EQ(sheet.Text(0, 12), "Eclipse ends");
    const std::string noon = sheet.Text(0, 8);
    EXPECT_TRUE(noon == "Central eclipse at apparent local noon" || noon == "Greatest Eclipse") << noon;
    // NASA: P1 15:46:48 UT, P4 21:04:18 UT; each date carries its UT JD.
    EXPECT_TRUE(StartsWith(sheet.Text(1, 4), "2017/08/21 15:46:")) << sheet.Text(1, 4);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 12), "2017/08/21 21:04:")) << sheet.Text(1, 12);
    EXPECT_TRUE(StartsWith(sheet.ExtraText(1, 4), "2457987.157")) << sheet.ExtraText(1, 4);
    for (int row = 4; row <= 12; ++row)
        EXPECT_EQ(sheet.StyleAt(2, row), PresetStyle::Number) << row;

    EXPECT_EQ(sheet.Text(0, 13), "Press button for ...");
    EXPECT_TRUE(sheet.IsButton(1, 13));
    EXPECT_TRUE(sheet.IsButton(2, 13));
    EXPECT_TRUE(sheet.IsButton(3, 13));
    EXPECT_EQ(sheet.RowTexts(13), (std::vector<std::string>{"Press button for ...", "Local circumstances", "Path", "Graph"}));
    EXPECT_EQ(sheet.footerAllowed, 0);
    EXPECT_EQ(sheet.footerOn, 0);
}

TEST_F(SolarEclipseReportTest, PartialEclipseShowsThreeRowsTheMagnitudeAndNoPathButton)
{
    UserDeltaTSeconds = 70.5;
    const SolarEclipseRef e = Eclipse(Partial2018);
    ASSERT_EQ(e->type, PartialEclipse);
    ReportGlobalCircumstances(sheet, e);

    ASSERT_EQ(sheet.TitleTexts().size(), 4u);
    EXPECT_EQ(sheet.TitleTexts()[0], "<<>> Partial Eclipse of the Sun");
    // NASA: magnitude 0.5991.
    EXPECT_EQ(sheet.TitleTexts()[3], "Magnitude of greatest eclipse : 0.599");
    EXPECT_EQ(e->title, "Partial Solar Eclipse of 2018/02/15");
    ASSERT_EQ(sheet.rows, 9);
    EXPECT_EQ(Column(sheet, 0, 5, 8), (std::vector<std::string>{"Eclipse begins", "Greatest Eclipse", "Eclipse ends"}));
    EXPECT_TRUE(sheet.IsButton(1, 8));
    EXPECT_FALSE(sheet.IsButton(2, 8));
    EXPECT_EQ(sheet.Text(2, 8), "");
    EXPECT_TRUE(sheet.IsButton(3, 8));
}

TEST_F(SolarEclipseReportTest, NewMoonWithoutEclipseSaysSoWithoutRowsOrButtons)
{
    const SolarEclipseRef e = Eclipse(NoEclipse2017);
    ASSERT_EQ(e->type, NoEclipse);
    ReportGlobalCircumstances(sheet, e);
    ASSERT_FALSE(sheet.TitleTexts().empty());
    EXPECT_EQ(sheet.TitleTexts()[0], "<<>> No Eclipse");
    EXPECT_EQ(sheet.rows, static_cast<int>(sheet.TitleTexts().size()));
    for (const auto& [at, cell] : sheet.cells)
        EXPECT_FALSE(cell.button) << at.second << "," << at.first;
    EXPECT_EQ(sheet.computationsEnded, 1);
}

TEST_F(SolarEclipseReportTest, PathSheetOf2017HasOneRowPerMinuteOfTheCentralLine)
{
    const SolarEclipseRef e = Eclipse(Total2017);
    ReportCentralPath(sheet, e);
    const int pathRows = e->centralPath.rows;
    ASSERT_GT(pathRows, 180);
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.rows, pathRows + 4);
    EXPECT_EQ(sheet.columns, 10);
    EXPECT_EQ(sheet.TitleTexts()[0], "<<>> Total Solar Eclipse");
    EXPECT_TRUE(StartsWith(sheet.TitleTexts()[1], "Geometric Conjunction at 2017/08/21 18:13:")) << sheet.TitleTexts()[1];
    EXPECT_EQ(sheet.RowTexts(3),
              (std::vector<std::string>{"UT", "Lng", "Lat", "Lng", "Lat", "dur.", "Alt", "Zn", "Lng", "Lat"}));
    EXPECT_EQ(sheet.Text(1, 2), "N. Umbra");
    EXPECT_EQ(sheet.Text(3, 2), "        Central line");
    EXPECT_EQ(sheet.Text(8, 2), "S. Umbra");
    ASSERT_NE(sheet.JoinAt(1, 2), nullptr);
    EXPECT_EQ(*sheet.JoinAt(4, 2), (testing_support::RecordedJoin{3, 2, 7, 2}));
    EXPECT_EQ(*sheet.JoinAt(9, 2), (testing_support::RecordedJoin{8, 2, 9, 2}));
    EXPECT_EQ(sheet.headingRowCount, 2);

    // NASA: the umbra touches the Earth at 16:48:32 UT, the central line
    // begins a minute later; greatest eclipse 18:25:30 UT at 87 40'W
    // 36 58'N, Sun's altitude 64, duration 2m40s (the engine's durations
    // agree to a few seconds).
    EXPECT_TRUE(sheet.Text(0, 4) == "16:49" || sheet.Text(0, 4) == "16:50") << sheet.Text(0, 4);
    int greatest = -1;
    for (int row = 4; row < 4 + pathRows; ++row)
        if (sheet.Text(0, row) == "18:25")
            greatest = row;
    ASSERT_GE(greatest, 0);
    EXPECT_TRUE(StartsWith(sheet.Text(3, greatest), "-87\u00B0")) << sheet.Text(3, greatest);
    EXPECT_TRUE(StartsWith(sheet.Text(4, greatest), "36\u00B0") || StartsWith(sheet.Text(4, greatest), "37\u00B0"))
        << sheet.Text(4, greatest);
    EXPECT_TRUE(StartsWith(sheet.Text(5, greatest), "2:4") || StartsWith(sheet.Text(5, greatest), "2:39"))
        << sheet.Text(5, greatest);
    EXPECT_NEAR(std::stod(sheet.Text(6, greatest)), 64.0, 1.0);

    // A point that does not exist shows "-- --" in both of its cells.
    for (int row = 4; row < 4 + pathRows; ++row)
        for (int col : {1, 3, 8})
            if (sheet.Text(col, row) == "-- --") {
                EXPECT_EQ(sheet.Text(col + 1, row), "-- --") << row;
                EXPECT_EQ(sheet.StyleAt(col, row), PresetStyle::CentredNumber) << row;
            }
}

TEST_F(SolarEclipseReportTest, CentralLineWithinOneMinuteGivesNoDataRows)
{
    const SolarEclipseRef e = Eclipse(Total2017);
    Matrix& c = e->circumstances;
    // 5 s past a whole UT minute, for 20 s.
    const double dT = 70.3 / 86400.0;
    const double begins = std::floor((c.data[CentreLineBeginsRow * 3] - dT) * 1440.0) / 1440.0 + dT + 5.0 / 86400.0;
    c.data[CentreLineBeginsRow * 3] = begins;
    c.data[CentreLineEndsRow * 3] = begins + 20.0 / 86400.0;
    ReportCentralPath(sheet, e);
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_EQ(sheet.RowTexts(3)[0], "UT");
}

TEST(ObserverAngle, LettersAndSignsOfTypedPlaces)
{
    const struct {
        const char* text;
        char letter;
        double degrees;
    } cases[] = {
        {"10 30 W", 'W', -10.5},  {"-10 30 W", 'W', -10.5}, {"10 30 w", 'W', -10.5}, {"-10 30", 'W', -10.5},
        {"10 30", 'W', 10.5},     {"W 10 30", 'W', -10.5},  {"45 15 S", 'S', -45.25}, {"45 15 N", 'S', 45.25},
        {"12 30 15.5", 'W', 12.0 + 30.0 / 60 + 15.5 / 3600}, {"", 'W', 0.0}, {"abc", 'S', 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ObserverAngleRadians(c.text, c.letter) * DegreesPerRadian, c.degrees, 1e-9) << c.text;
}

TEST(MinutesSeconds, RoundsToWholeSecondsBeforeSplitting)
{
    EXPECT_EQ(MinutesSecondsText(2.5), "2m30s");
    EXPECT_EQ(MinutesSecondsText(179.7 / 60.0), "3m0s");
    EXPECT_EQ(MinutesSecondsText(2.0 + 40.2 / 60.0), "2m40s");
    EXPECT_EQ(MinutesSecondsText(0.0), "0m0s");
}

// Carbondale, Illinois (89 13'W, 37 43'N), near the greatest duration of
// the eclipse: NASA gives 2m41.6s, maximum at 18:21 UT.
TEST_F(SolarEclipseReportTest, LocalReportForAPlaceInTotality)
{
    const SolarEclipseRef e = Eclipse(Total2017);
    ReportLocalCircumstances(sheet, e, {"89 13 W", "37 43", 120});
    EXPECT_NEAR(e->observerLongitude * DegreesPerRadian, -(89 + 13.0 / 60), 1e-9);
    EXPECT_NEAR(e->observerLatitude * DegreesPerRadian, 37 + 43.0 / 60, 1e-9);
    EXPECT_EQ(e->observerAltitude, 120.0);
    const std::vector<std::string> titles = sheet.TitleTexts();
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[0], "<<>> Local circumstances of Solar eclipse");
    EXPECT_EQ(titles[1], "Position -  Altitude: 120m");
    EXPECT_EQ(titles[2], "Longitude: 89 13 W - Latitude: 37 43");
    EXPECT_TRUE(StartsWith(titles[3], "Total eclipse - mag:1.0")) << titles[3];
    EXPECT_NE(titles[3].find(" dur:2m4"), std::string::npos) << titles[3];
    EXPECT_EQ(sheet.RowTexts(4), (std::vector<std::string>{"Local", "Time", "Pole", "Zenith"}));
    EXPECT_EQ(sheet.RowTexts(5), (std::vector<std::string>{"Circumstances", "(UT)", "angle", "angle"}));
    EXPECT_EQ(Column(sheet, 0, 6, 11), (std::vector<std::string>{"1st contact", "2d contact", "Maximum eclipse",
                                                                  "3d contact", "4th contact"}));
    EXPECT_EQ(sheet.rows, 11);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 8), "2017/08/21 18:2")) << sheet.Text(1, 8);
    EXPECT_EQ(sheet.Text(2, 8), "-- --");
    EXPECT_EQ(sheet.Text(3, 8), "-- --");
    EXPECT_NE(sheet.Text(2, 6), "-- --");
    EXPECT_EQ(sheet.footerAllowed, 0);
}

TEST_F(SolarEclipseReportTest, ObserverOutsideTheEclipseGetsTheOneColumnSheet)
{
    // Sydney sees nothing of the 2017 eclipse.
    const SolarEclipseRef e = Eclipse(Total2017);
    ReportLocalCircumstances(sheet, e, {"151 12", "33 52 S", 0});
    EXPECT_EQ(sheet.columns, 1);
    EXPECT_EQ(Column(sheet, 0, 0, 4),
              (std::vector<std::string>{"Local circumstances of Solar eclipse", "Position -  Altitude: 0m",
                                        "Longitude: 151 12 - Latitude: 33 52 S", "No eclipse at this time"}));
    EXPECT_EQ(sheet.ColumnTextWidth(0), 60);
}

TEST_F(SolarEclipseReportTest, LocalPopOnTheCentralLineAndOutside)
{
    const SolarEclipseRef e = Eclipse(Total2017);
    const LocalPopTexts inside = LocalPopAt(*e, -(89 + 13.0 / 60) * RadiansPerDegree, (37 + 43.0 / 60) * RadiansPerDegree);
    EXPECT_EQ(inside.eclipseType, "Total");
    EXPECT_EQ(inside.longitude, "-89.2");
    EXPECT_EQ(inside.latitude, "37.7");
    EXPECT_TRUE(StartsWith(inside.duration, "2m4")) << inside.duration;
    EXPECT_TRUE(StartsWith(inside.times[PopMaximum], "2017/08/21 18:2")) << inside.times[PopMaximum];
    EXPECT_EQ(inside.poleAngles[PopMaximum], "");
    for (int i : {PopFirstContact, PopSecondContact, PopThirdContact, PopFourthContact}) {
        EXPECT_FALSE(inside.times[i].empty()) << i;
        EXPECT_FALSE(inside.poleAngles[i].empty()) << i;
        EXPECT_FALSE(inside.zenithAngles[i].empty()) << i;
    }
    EXPECT_EQ(e->observerAltitude, 0.0);

    const LocalPopTexts outside = LocalPopAt(*e, 151.2 * RadiansPerDegree, -33.9 * RadiansPerDegree);
    EXPECT_EQ(outside.eclipseType, "No Eclipse");
    EXPECT_EQ(outside.longitude, "151.2");
    EXPECT_TRUE(outside.magnitude.empty());
    EXPECT_TRUE(outside.times[PopMaximum].empty());
}

// The total eclipse of 2024 Apr 8 happens over North America while Sydney
// (151 12'E, 33 52'S) has the Sun far below its horizon: the shadow's
// contacts found for Sydney lie on the far side of the Earth, and neither
// the report nor the map's right click shows an eclipse there.
TEST_F(SolarEclipseReportTest, APlaceWithTheSunDownThroughoutSeesNoEclipse)
{
    UserDeltaTSeconds = 69.2;
    const SolarEclipseRef e = Eclipse(Total2024);
    ASSERT_EQ(e->type, TotalEclipse);
    ReportLocalCircumstances(sheet, e, {"151 12", "33 52 S", 0});
    EXPECT_EQ(sheet.columns, 1);
    EXPECT_EQ(sheet.Text(0, 3), "No eclipse at this time");

    const LocalPopTexts pop =
        LocalPopAt(*e, (151 + 12.0 / 60) * RadiansPerDegree, -(33 + 52.0 / 60) * RadiansPerDegree);
    EXPECT_EQ(pop.eclipseType, "No Eclipse");
    EXPECT_TRUE(pop.magnitude.empty());
    EXPECT_TRUE(pop.times[PopMaximum].empty());
}

// New York City (74 00'W, 40 43'N) on 2021 Jun 10: the Sun rises at 09:24
// UT already eclipsed, the maximum follows at 09:32 UT with 73 % of the
// Sun covered (Sky & Telescope's and timeanddate.com's figures). The first
// contact comes before sunrise and is reported as it stands.
TEST_F(SolarEclipseReportTest, AnEclipseUnderWayAtSunriseKeepsItsWholeReport)
{
    UserDeltaTSeconds = 69.4;
    const SolarEclipseRef e = Eclipse(Annular2021);
    ASSERT_EQ(e->type, AnnularEclipse);
    ReportLocalCircumstances(sheet, e, {"74 00 W", "40 43", 10});
    const std::vector<std::string> titles = sheet.TitleTexts();
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_TRUE(StartsWith(titles[3], "Partial eclipse - mag. 0.")) << titles[3];
    EXPECT_EQ(Column(sheet, 0, 6, 9),
              (std::vector<std::string> {"1st contact", "Maximum eclipse", "4th contact"}));
    EXPECT_TRUE(StartsWith(sheet.Text(1, 6), "2021/06/10 08:")) << sheet.Text(1, 6);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 7), "2021/06/10 09:3")) << sheet.Text(1, 7);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 8), "2021/06/10 10:")) << sheet.Text(1, 8);

    // Below the horizon at the first contact, above it at the maximum.
    LocalEclipseCircumstances lc;
    int type = NoEclipse;
    LocalCircumstances(*e, lc, type);
    EXPECT_EQ(type, PartialEclipse);
    EXPECT_LT(ObserverZetaAt(*e, lc[FirstContactSlot]).value_or(1.0), 0.0);
    EXPECT_GT(ObserverZetaAt(*e, lc[MaximumSlot]).value_or(-1.0), 0.0);
    const double maximumUT = lc[MaximumSlot] - UserDeltaTSeconds / 86400.0 + 0.5;
    EXPECT_NEAR((maximumUT - std::floor(maximumUT)) * 24.0, 9.0 + 32.0 / 60, 1.5 / 60);
    EXPECT_NEAR(lc[DurationSlot], 0.73, 0.02);

    const LocalPopTexts pop = LocalPopAt(*e, -74.0 * RadiansPerDegree, (40 + 43.0 / 60) * RadiansPerDegree);
    EXPECT_EQ(pop.eclipseType, "Partial");
    EXPECT_FALSE(pop.times[PopFirstContact].empty());
    EXPECT_TRUE(StartsWith(pop.times[PopMaximum], "2021/06/10 09:3")) << pop.times[PopMaximum];
}

} // namespace
