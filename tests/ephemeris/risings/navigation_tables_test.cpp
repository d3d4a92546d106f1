// The navigation data and table, and the satellite data table.
#include "ephemeris/risings/navigation_tables.h"
#include "ephemeris/positions/jpl_choice.h"
#include "ephemeris/risings/refraction.h"

#include "core/engine/analytic_theory.h"
#include "core/math/units.h"
#include "core/satellites/satellite_apparent_data.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "shell/frame/app_settings.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

StationRecord StationAt(double latitude, double longitude)
{
    StationRecord r;
    r.latitudeText = "38 55 17";
    r.longitudeText = "-77 03 56";
    r.latitudeDegrees = latitude;
    r.longitudeDegrees = longitude;
    r.sinLatitude = std::sin(latitude * RadiansPerDegree);
    r.cosLatitude = std::cos(latitude * RadiansPerDegree);
    r.altitude = 80;
    return r;
}

// Washington, as in Meeus' example 13.b.
StationRecord Washington()
{
    return StationAt(38.0 + 55.0 / 60.0 + 17.0 / 3600.0, -(77.0 + 3.0 / 60.0 + 56.0 / 3600.0));
}

class NavigationTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    RefractionConditionValues saved = RefractionConditions;
    ~NavigationTest() override { RefractionConditions = saved; }
};

// Meeus, Astronomical Algorithms, example 13.b: Venus from Washington on
// 1987 April 10 at 19h21m00s UT: H = 64.352133 degrees, altitude
// 15.1249 degrees, azimuth 68.0337 degrees from the south (248.0337 from
// the north).
TEST_F(NavigationTest, VenusFromWashingtonMeeusExample13b)
{
    testing_support::ScopedStation station(Washington());
    const Instant t = ConvertToTT(InstantFromCalendar(1987, 4, 10, 19, 21, 0.0, TimeScaleUT));
    double v[6];
    const double distance = NavigationData(VenusId, v, t);
    EXPECT_GT(distance, 0.5);
    EXPECT_NEAR(v[0], 64.352133, 0.002);
    EXPECT_NEAR(v[2], 15.1249, 0.002);
    EXPECT_NEAR(v[1], 90.0 - v[2], 1e-12);
    EXPECT_NEAR(v[4], 248.0337, 0.003);
    // Refracted upwards by the model's refraction at the observed zenith
    // distance, within the search's half second.
    const double z = 90.0 - v[3];
    const double r = RefractionAngle(z, 15.0, 1013.25, 590.0, 0.0, station.record.latitudeDegrees, 80.0);
    EXPECT_NEAR((v[3] - v[2]) * 3600.0, r, 0.5);
    // Venus is west of the Sun in the morning sky of April 1987.
    EXPECT_LT(v[5], -30.0);
}

// Conditions the refraction model does not take (at or below -100 C, a
// pressure not above 0) or for which its refraction is not finite still
// give a row, and the search ends: the apparent altitude is then the
// computed one raised by the refraction of a standard atmosphere, about
// 3.6' for Venus at 15 degrees (Saemundsson, Sky & Telescope 72, 1986).
TEST_F(NavigationTest, RefractionSearchEndsForAnyConditions)
{
    testing_support::ScopedStation station(Washington());
    const Instant t = ConvertToTT(InstantFromCalendar(1987, 4, 10, 19, 21, 0.0, TimeScaleUT));
    const struct {
        double temperature, pressure;
    } conditions[] = {{-271.68, 1013.25}, {-400.0, 1013.25}, {1e300, 1013.25}, {15.0, -5.0}, {15.0, 0.0}};
    for (const auto& c : conditions) {
        RefractionConditions.temperature = c.temperature;
        RefractionConditions.pressure = c.pressure;
        double v[6];
        NavigationData(VenusId, v, t);
        EXPECT_NEAR(v[2], 15.1249, 0.002);
        EXPECT_NEAR((v[3] - v[2]) * 60.0, 3.6, 0.1) << c.temperature << " C, " << c.pressure << " hPa";
    }
}

// In cold air the refraction at the horizon is larger than the standard
// atmosphere's first guess: at -30 C the rising Sun at 60 N on the
// meridian of Greenwich, UT JD 2460389.75140, is still below the horizon
// by the guess but lifted to about +0.08 degrees by the model's own
// refraction. The search then settles above the horizon, and the body is
// above it.
TEST_F(NavigationTest, ColdAirLiftsABodyTheFirstGuessLeavesBelowTheHorizon)
{
    testing_support::ScopedStation station(StationAt(60.0, 0.0));
    RefractionConditions.temperature = -30.0;
    RefractionConditions.pressure = 1013.25;
    const Instant t = ConvertToTT(InstantFromJD(TimeScaleUT, 2460389.75140));
    double v[6];
    ASSERT_GT(NavigationData(SunId, v, t), 0.9);
    ASSERT_LT(v[2], 0.0);
    EXPECT_NEAR(v[3], 0.08, 0.02);
    const double z = 90.0 - v[3];
    const double r = RefractionAngle(z, -30.0, 1013.25, 590.0, 0.0, 60.0, 80.0);
    EXPECT_NEAR((v[3] - v[2]) * 3600.0, r, 0.5);
    // Earlier the same morning and at midnight the Sun stays below: the
    // apparent altitude is the computed one.
    for (double hoursBefore : {0.25, 1.0, 6.0}) {
        const Instant earlier = ConvertToTT(InstantFromJD(TimeScaleUT, 2460389.75140 - hoursBefore / 24.0));
        ASSERT_GT(NavigationData(SunId, v, earlier), 0.9);
        EXPECT_LT(v[2], -1.0) << hoursBefore;
        EXPECT_EQ(v[3], v[2]) << hoursBefore;
    }
}

TEST_F(NavigationTest, SheetCellsAndTitles)
{
    testing_support::ScopedStation station(Washington());
    // 1987 April 10, 19h21m UT: the Sun high in the south-west, the Moon
    // (near new, with Venus) and Saturn below the horizon... Saturn rises
    // late in the evening in April 1987.
    const Instant t = ConvertToTT(InstantFromCalendar(1987, 4, 10, 19, 21, 0.0, TimeScaleUT));
    testing_support::RecordingWorksheetWriter sheet;
    std::string runTitle;
    WriteNavigationSheet(sheet, {{t, t}, {SunId, VenusId, SaturnId}, {"Washington", 80, "38 55 17", "-77 03 56"}, ""},
                         runTitle);
    EXPECT_EQ(runTitle, "Planetary Topocentric Data for Navigation");
    EXPECT_EQ(sheet.kind, KindJoinedDateMajor);
    EXPECT_EQ(sheet.headingRowCount, 2);
    EXPECT_EQ(sheet.groupCount, 3);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rows, 3 * 2 + 5);
    EXPECT_EQ(sheet.TitleTexts(),
              (std::vector<std::string>{"Planetary Topocentric Data for Navigation",
                                        "Washington - Altitude: 80m, T: 15\u00b0.0, P: 1013.25mb",
                                        "Latitude: 38 55 17 - Longitude: -77 03 56"}));
    ASSERT_EQ(sheet.headerDescription.size(), 12u);
    EXPECT_EQ(sheet.headerDescription[0].text, "Hour ");
    EXPECT_EQ(sheet.headerDescription[11].text, "ation");
    ASSERT_EQ(sheet.textTable.columns, 6);
    ASSERT_EQ(sheet.textTable.rows, 6);
    EXPECT_EQ(sheet.textTable.At(0, 5), "-------");
    EXPECT_EQ(sheet.textTable.At(1, 5).substr(sheet.textTable.At(1, 5).size() - 2), " W");
    double saturn[6];
    NavigationData(SaturnId, saturn, t);
    ASSERT_LT(saturn[3], 0.0);
    EXPECT_EQ(sheet.textTable.At(2, 3), "        ");
    EXPECT_GT(saturn[1], 90.0);
    EXPECT_EQ(sheet.textTable.At(2, 1).substr(0, 2), std::to_string(static_cast<int>(saturn[1])).substr(0, 2));
    // The same rows for the second date.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(sheet.textTable.At(3, c), sheet.textTable.At(0, c));

    testing_support::RecordingWorksheetWriter one;
    WriteNavigationSheet(one, {{t}, {VenusId}, {"Washington", 80, "", ""}, " [Set]"}, runTitle);
    EXPECT_EQ(runTitle, "Venus Topocentric Data for Navigation [Set]");
}

TEST_F(NavigationTest, SatelliteSheetSkipsPlanets)
{
    const Instant t = InstantFromJD(TimeScaleTT, 2451545.0);
    testing_support::RecordingWorksheetWriter sheet;
    std::string runTitle;
    const SatelliteSheetRequest request{{t}, {JupiterId, 501, 502, SaturnId}, "0DNA", "Frame", "Title", "Subtitle"};
    ASSERT_FALSE(WriteSatelliteDataSheet(sheet, request, runTitle));
    EXPECT_EQ(sheet.bodyIds, (std::vector<int>{501, 502}));
    EXPECT_EQ(sheet.groupCount, 2);
    EXPECT_EQ(sheet.headingRowCount, 1);
    EXPECT_EQ(sheet.columns, 9);
    EXPECT_EQ(runTitle, "Frame");
    EXPECT_EQ(sheet.TitleTexts(), (std::vector<std::string>{"Frame", "Title", "Subtitle"}));
    ASSERT_EQ(sheet.headerDescription.size(), 8u);
    EXPECT_EQ(sheet.headerDescription[2].plain, "dA");
    EXPECT_EQ(sheet.headerDescription[4].plain, "d(\")");
    ASSERT_EQ(sheet.textTable.rows, 2);
    double io[8];
    ASSERT_FALSE(SatelliteApparentData(501, "0DNA", io, t));
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", io[4]);
    EXPECT_EQ(sheet.textTable.At(0, 4), text);
    std::snprintf(text, sizeof text, "%5.1f", io[7]);
    EXPECT_EQ(sheet.textTable.At(0, 5), text);
    EXPECT_EQ(sheet.textTable.At(0, 6), io[6] > 0.0 ? "+" : "-");

    testing_support::RecordingWorksheetWriter none;
    EXPECT_TRUE(WriteSatelliteDataSheet(none, {{t}, {JupiterId, SaturnId}, "0DNA", "", "", ""}, runTitle));
    EXPECT_EQ(none.startSheetCalls, 0);
}

// The cells of text-table row `row`.
std::vector<std::string> RowCells(const testing_support::RecordingWorksheetWriter& sheet, int row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < sheet.textTable.columns; ++c)
        cells.push_back(sheet.textTable.At(row, c));
    return cells;
}

// A row with no figure: the body has no place at the date.
bool IsBlankRow(const testing_support::RecordingWorksheetWriter& sheet, int row)
{
    for (const std::string& cell : RowCells(sheet, row))
        if (cell.find_first_not_of(' ') != std::string::npos)
            return false;
    return true;
}

// The DE405 test file, JD 2436912.5 to 2473488.5, for one test.
class JplFileInUse {
public:
    JplFileInUse() { EXPECT_FALSE(UseJplFile(std::string(KELVANE_JPL_FIXTURES) + "/de405/UNIX.405")); }
    ~JplFileInUse()
    {
        UseAnalyticTheories();
        JplFilePath.clear();
        JplFileName.clear();
    }
    JplFileInUse(const JplFileInUse&) = delete;
    JplFileInUse& operator=(const JplFileInUse&) = delete;
};

// Where the engine has no place for a body (VI-Himalia's theory serves 1600
// to 2400; the JPL file does not hold 1950, nor Ceres's window) its row is
// blank, not a row of zeros: the other bodies of the date are written as
// usual, Ceres in 2000 too, from its integration with the file's Earth.
TEST_F(NavigationTest, BodiesWithoutAPlaceGetBlankRows)
{
    testing_support::ScopedStation station(Washington());
    const StationLines lines {"Washington", 80, "38 55 17", "-77 03 56"};
    std::string runTitle;
    const Instant in1500 = InstantFromCalendar(1500, 1, 1, 0, 0, 0.0, TimeScaleTT);
    testing_support::RecordingWorksheetWriter himalia;
    WriteNavigationSheet(himalia, {{in1500}, {JupiterId, 505}, lines, ""}, runTitle);
    ASSERT_EQ(himalia.textTable.rows, 2);
    EXPECT_FALSE(IsBlankRow(himalia, 0));
    EXPECT_EQ(RowCells(himalia, 1), std::vector<std::string>(6, "    "));

    JplFileInUse jpl;
    const Instant in1950 = InstantFromCalendar(1950, 1, 1, 0, 0, 0.0, TimeScaleTT);
    const Instant in2000 = InstantFromJD(TimeScaleTT, 2451545.0);
    testing_support::RecordingWorksheetWriter sheet;
    WriteNavigationSheet(sheet, {{in1950, in2000}, {SunId, MarsId, CeresId}, lines, ""}, runTitle);
    ASSERT_EQ(sheet.textTable.rows, 6);
    for (int row : {0, 1, 2}) // 1950: the Sun, Mars, Ceres
        EXPECT_EQ(RowCells(sheet, row), std::vector<std::string>(6, "    ")) << row;
    EXPECT_EQ(sheet.textTable.At(3, 5), "-------"); // the Sun in 2000
    EXPECT_FALSE(IsBlankRow(sheet, 4));             // Mars in 2000
    EXPECT_FALSE(IsBlankRow(sheet, 5));             // Ceres in 2000
    double mars[6];
    EXPECT_GT(NavigationData(MarsId, mars, in2000), 0.0);
    EXPECT_EQ(NavigationData(MarsId, mars, in1950), 0.0);
    double ceres[6];
    EXPECT_GT(NavigationData(CeresId, ceres, in2000), 0.0);
}

TEST_F(NavigationTest, SatellitesWithoutAPlaceGetBlankRows)
{
    std::string runTitle;
    const Instant in1500 = InstantFromCalendar(1500, 1, 1, 0, 0, 0.0, TimeScaleTT);
    testing_support::RecordingWorksheetWriter himalia;
    ASSERT_FALSE(WriteSatelliteDataSheet(himalia, {{in1500}, {501, 505}, "0DNA", "", "", ""}, runTitle));
    ASSERT_EQ(himalia.textTable.rows, 2);
    EXPECT_FALSE(IsBlankRow(himalia, 0)); // Io
    EXPECT_EQ(RowCells(himalia, 1), std::vector<std::string>(8, "    "));

    JplFileInUse jpl;
    const Instant in1950 = InstantFromCalendar(1950, 1, 1, 0, 0, 0.0, TimeScaleTT);
    const Instant in2000 = InstantFromJD(TimeScaleTT, 2451545.0);
    testing_support::RecordingWorksheetWriter sheet;
    ASSERT_FALSE(
        WriteSatelliteDataSheet(sheet, {{in1950, in2000}, {501, 606}, "0DNA", "", "", ""}, runTitle));
    ASSERT_EQ(sheet.textTable.rows, 4);
    EXPECT_EQ(RowCells(sheet, 0), std::vector<std::string>(8, "    "));
    EXPECT_EQ(RowCells(sheet, 1), std::vector<std::string>(8, "    "));
    EXPECT_FALSE(IsBlankRow(sheet, 2));
    EXPECT_FALSE(IsBlankRow(sheet, 3));
}

}  // namespace
