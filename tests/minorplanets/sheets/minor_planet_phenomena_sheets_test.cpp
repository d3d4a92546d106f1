// The Visibility and Oppositions worksheets of three bodies of the JPL
// Small-Body Database (kstars-data's asteroids.dat, JD 2459800.5), on the
// recording writer, against the position engine's own geometry.
#include "minorplanets/sheets/minor_planet_phenomena_sheets.h"
#include "tests/minorplanets/sheets/sheet_test_bodies.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/position_engine.h"
#include "core/text/show_units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace sheet_tests;
using testing_support::RecordingWorksheetWriter;

constexpr double Degree = std::numbers::pi / 180.0;

class PhenomenaSheetsTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    ScopedShowUnits units{true};
    LoadedSheetSet loaded{KstarsSet()};
    RecordingWorksheetWriter writer;
};

// The number a cell starts with ("83°.85 E" is 83.85).
double CellNumber(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            digits += c;
    return std::stod(digits);
}

TEST(VisibilityDate, ASlashAfterTheFirstCharacterMakesADate)
{
    EXPECT_EQ(VisibilityDateJd("2005/3/1"), 2453430.5);
    EXPECT_EQ(VisibilityDateJd("2453430.5"), 2453430.5);
    EXPECT_EQ(VisibilityDateJd(" 2451545"), 2451545.0);
    EXPECT_EQ(VisibilityDateJd("none"), 0.0);
    // The field's first text has a '/' at its third character: the date
    // reader finds no digits in it and reads year 0, 1 January, 0 h TT.
    EXPECT_EQ(VisibilityDateJd("(Y/M/D or JD)"), 1721057.5);
}

// The JD is the one computed at: a moment before JD 0 is raised to it, and
// nothing is given past the program's last date, 287500/12/31 (JD
// 106728643.5 is 287501/01/01 0h).
TEST(VisibilityDate, TheDateComputedAtOrNothingPastTheLastDate)
{
    const struct {
        const char* text;
        std::optional<double> jd;
    } cases[] = {
        {"-5", 0.0},
        {"-1e999", 0.0},
        {"1e-999", 0.0},
        {"nan", 0.0},
        {"-4800/1/1", 0.0},
        {"287500/12/31", 106728642.5},
        {"287500/12/31 23:59:59", 106728642.5 + 86399.0 / 86400.0},
        {"106728643.25", 106728643.25},
        {"287501/1/1", std::nullopt},
        {"99999999/1/1", std::nullopt},
        {"106728643.5", std::nullopt},
        {"1e300", std::nullopt},
        {"1e999", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> jd = VisibilityDateJd(c.text);
        ASSERT_EQ(jd.has_value(), c.jd.has_value()) << c.text;
        if (jd) {
            EXPECT_NEAR(*jd, *c.jd, 1e-6) << c.text;
        }
    }
}

TEST(VisibilityWindow, TheBuiltInBodiesFromJd2444200Point5WhileTheTheoriesAreInUse)
{
    testing_support::EngineGlobalsGuard engine;
    const MinorPlanetSet empty;
    RecordingWorksheetWriter before;
    WriteVisibilitySheet(empty, 2444200.4, true, before);
    EXPECT_EQ(before.rows, 5);
    EXPECT_EQ(before.RowTexts(4), std::vector<std::string>(6, ""));

    RecordingWorksheetWriter at;
    WriteVisibilitySheet(empty, 2444200.5, true, at);
    EXPECT_EQ(at.rows, 8);
    const char* const names[] = {"Ceres", "Pallas", "Juno", "Vesta"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(at.Text(0, 4 + k), "     " + std::to_string(k + 1));
        EXPECT_EQ(at.Text(1, 4 + k), names[k]);
    }
    // At the window's first instant the light left the bodies before it,
    // where their theories give nothing: the rows stay without values.
    EXPECT_EQ(at.Text(2, 4), "");
    RecordingWorksheetWriter later;
    WriteVisibilitySheet(empty, 2444201.5, true, later);
    EXPECT_EQ(later.rows, 8);
    EXPECT_NE(later.Text(2, 4), "");
    EXPECT_NE(later.Text(5, 7), "");
    EXPECT_TRUE(BuiltInMinorPlanetsListed(2473500.5));
    EXPECT_FALSE(BuiltInMinorPlanetsListed(2473500.6));
    // The JPL files have no such bodies: none is listed then.
    UseAnalyticTheory = false;
    EXPECT_FALSE(BuiltInMinorPlanetsListed(2451545.0));
}

TEST_F(PhenomenaSheetsTest, VisibilityCellsAgreeWithTheTriangleOfSunEarthAndBody)
{
    WriteVisibilitySheet(loaded.Set(), KstarsEpoch, true, writer);
    EXPECT_EQ(writer.TitleTexts(),
              (std::vector<std::string>{"JD2459800.5, 2022/08/09, Visibility", "Sort<> : (Ctrl UP, Alt DOWN)+click"}));
    EXPECT_EQ(writer.RowTexts(2), (std::vector<std::string>{"  N", " Name", "Light", "  Elong", "Phase", " Mag."}));
    EXPECT_EQ(writer.RowTexts(3), (std::vector<std::string>{"  <>", " <>", "<time>", "  ation", "Angle", " <>"}));
    EXPECT_EQ(writer.sortHeaderRow, 3);
    EXPECT_EQ(writer.sortColumnTypes, (std::vector<int>{1, 1, 1, 0, 0, 2}));
    ASSERT_EQ(writer.rows, 11);
    EXPECT_EQ(writer.Text(1, 7), "Vesta");
    EXPECT_EQ(writer.Text(0, 8), "   433");
    EXPECT_EQ(writer.Text(1, 9), "Hygiea");

    double sun[8];
    ASSERT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, KstarsEpoch), SunId, EarthId, "00NA", sun));
    const double R = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
    for (int row = 4; row < 11; ++row) {
        const std::string light = writer.Text(2, row);
        // Minutes, marked as minutes.
        EXPECT_NE(light.find("m."), std::string::npos) << light;
        const double delta = CellNumber(light) / 8.3167464;
        const double elongation = CellNumber(writer.Text(3, row)) * Degree;
        const double phase = CellNumber(writer.Text(4, row)) * Degree;
        // Law of sines: delta / sin(angle at the Sun) = R / sin(phase).
        EXPECT_NEAR(delta, R * std::sin(elongation + phase) / std::sin(phase), 0.01 * delta) << writer.Text(1, row);
    }
    // Vesta, thirteen days before its opposition of 2022 August 22, stands
    // west of the Sun.
    EXPECT_EQ(writer.Text(3, 7).back(), 'W');
}

// Every row the sheet writes lies within the size it declares first, with
// or without the built-in bodies and the set's.
TEST_F(PhenomenaSheetsTest, VisibilityWritesOnlyWithinTheSizeItDeclares)
{
    const MinorPlanetSet empty;
    const struct {
        const MinorPlanetSet* set;
        double jd;
        bool withSet;
        int rows;
    } table[] = {
        {&loaded.Set(), KstarsEpoch, true, 11},  // built-in bodies and the set's three
        {&loaded.Set(), KstarsEpoch, false, 8},  // built-in bodies only
        {&loaded.Set(), 2444100.5, true, 7},     // the set's three only
        {&empty, 2444100.5, true, 5},            // one empty row
    };
    for (const auto& c : table) {
        RecordingWorksheetWriter sheet;
        WriteVisibilitySheet(*c.set, c.jd, c.withSet, sheet);
        EXPECT_TRUE(sheet.writesOutside.empty()) << c.jd << " " << c.withSet << ": row "
                                                 << sheet.writesOutside.front().second;
        EXPECT_EQ(sheet.rows, c.rows) << c.jd << " " << c.withSet;
    }
}

TEST_F(PhenomenaSheetsTest, WithoutUnitSymbolsTheLightTimeIsAPlainNumber)
{
    ScopedShowUnits off(false);
    WriteVisibilitySheet(loaded.Set(), KstarsEpoch, false, writer);
    EXPECT_EQ(writer.rows, 8);
    EXPECT_EQ(writer.Text(2, 4).find('m'), std::string::npos);
}

// The JD where the body's apparent longitude minus the Sun's passes 180
// degrees, by bisection on the engine's "0ENA" places between a and b.
double LongitudeOppositionByBisection(BodyId id, double a, double b)
{
    const auto f = [id](double jd) {
        double sun[8], body[8];
        const Instant t = InstantFromJD(TimeScaleTT, jd);
        EXPECT_FALSE(ComputeBodyState(t, SunId, EarthId, "0ENA", sun));
        EXPECT_FALSE(ComputeBodyState(t, id, EarthId, "0ENA", body));
        return std::sin(std::atan2(body[1], body[0]) - std::atan2(sun[1], sun[0]));
    };
    double fa = f(a);
    EXPECT_LT(fa * f(b), 0.0);
    while (b - a > 1e-5) {
        const double m = 0.5 * (a + b);
        const double fm = f(m);
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

TEST_F(PhenomenaSheetsTest, OppositionsOfTheYearAgreeWithABisectionOfTheLongitudes)
{
    WriteOppositionsSheet(loaded.Set(), 2022, writer);
    // Eros has no opposition in 2022 (its last was in June 2021): not listed.
    EXPECT_EQ(writer.TitleTexts(), (std::vector<std::string>{"<<>> Oppositions of 2 minor planets - 2022",
                                                             "Sort<> : (Ctrl UP, Alt DOWN)+click"}));
    EXPECT_EQ(writer.RowTexts(2),
              (std::vector<std::string>{" <n> ", "<Name>", "<in Long.>", "<Dist.>", "<Mag>", "<in R.A.>"}));
    EXPECT_EQ(writer.rows, 5);
    EXPECT_EQ(writer.Text(1, 3), "Hygiea");
    EXPECT_EQ(writer.Text(1, 4), "Soyuz-Apollo");
    const int indexOf[] = {1, 2};
    for (int k = 0; k < 2; ++k) {
        const int row = 3 + k;
        const double sheetJd = std::stod(writer.ExtraText(2, row));
        EXPECT_GE(sheetJd, 2459580.5);
        EXPECT_LT(sheetJd, 2459945.5);
        const double bisected = LongitudeOppositionByBisection(LoadedMinorPlanetId(indexOf[k]), sheetJd - 2.0,
                                                               sheetJd + 2.0);
        EXPECT_NEAR(sheetJd, bisected, 0.02) << writer.Text(1, row);
        // The opposition in right ascension lies within days of it.
        EXPECT_NEAR(std::stod(writer.ExtraText(5, row)), sheetJd, 3.0);
        EXPECT_FALSE(writer.Text(3, row).empty());
    }
    EXPECT_EQ(writer.sortHeaderRow, 2);
    EXPECT_TRUE(writer.sortColumnTypes.empty());
}

// The last year of the analytic theories' span: its fits end with the
// span, and each body's opposition in longitude found by a daily scan of
// the year and a bisection is listed, at its date.
TEST_F(PhenomenaSheetsTest, OppositionsOfTheSpansLastYear)
{
    const double first = InstantToJD(InstantFromCalendar(8000, 1, 1, 0, 0, 0.0, TimeScaleTT));
    const double last = InstantToJD(InstantFromCalendar(8001, 1, 1, 0, 0, 0.0, TimeScaleTT));
    const auto elongation = [](BodyId id, double jd) {
        double sun[8], body[8];
        const Instant t = InstantFromJD(TimeScaleTT, jd);
        EXPECT_FALSE(ComputeBodyState(t, SunId, EarthId, "0ENA", sun));
        EXPECT_FALSE(ComputeBodyState(t, id, EarthId, "0ENA", body));
        return std::atan2(body[1], body[0]) - std::atan2(sun[1], sun[0]);
    };
    std::map<std::string, double> scanned;
    for (int index = 0; index < 3; ++index) {
        const BodyId id = LoadedMinorPlanetId(index);
        for (double jd = first; jd + 1.0 <= last; jd += 1.0) {
            const double a = elongation(id, jd), b = elongation(id, jd + 1.0);
            if (std::sin(a) * std::sin(b) < 0.0 && std::cos(a) < 0.0)
                scanned[loaded.Set().records[static_cast<std::size_t>(index)].name] =
                    LongitudeOppositionByBisection(id, jd, jd + 1.0);
        }
    }
    ASSERT_FALSE(scanned.empty());
    WriteOppositionsSheet(loaded.Set(), 8000, writer);
    ASSERT_EQ(writer.rows, 3 + static_cast<int>(scanned.size()));
    for (int row = 3; row < writer.rows; ++row) {
        ASSERT_EQ(scanned.count(writer.Text(1, row)), 1u) << writer.Text(1, row);
        EXPECT_NEAR(std::stod(writer.ExtraText(2, row)), scanned[writer.Text(1, row)], 0.02)
            << writer.Text(1, row);
    }
}

TEST_F(PhenomenaSheetsTest, ErosReturnsToOppositionIn2023)
{
    WriteOppositionsSheet(loaded.Set(), 2023, writer);
    ASSERT_GE(writer.rows, 4);
    EXPECT_EQ(writer.Text(1, 3), "Eros");
    const double jd = std::stod(writer.ExtraText(2, 3));
    EXPECT_NEAR(jd, LongitudeOppositionByBisection(LoadedMinorPlanetId(0), jd - 2.0, jd + 2.0), 0.02);
    // Near opposition Eros is within 1 AU of the Earth.
    EXPECT_LT(std::stod(writer.Text(3, 3)), 1.0);
}

// Each body of the set is told to the writer as it is begun, with the
// bodies done before it and their number.
TEST_F(PhenomenaSheetsTest, TheLongSheetsTellTheirProgressBodyByBody)
{
    const std::vector<std::pair<std::int64_t, std::int64_t>> bodyByBody {{0, 3}, {1, 3}, {2, 3}};
    WriteVisibilitySheet(loaded.Set(), KstarsEpoch, true, writer);
    EXPECT_EQ(writer.progressTold, bodyByBody);
    RecordingWorksheetWriter oppositions;
    WriteOppositionsSheet(loaded.Set(), 2022, oppositions);
    EXPECT_EQ(oppositions.progressTold, bodyByBody);
}

// Cancelled before the set's second body, Visibility keeps the built-in
// bodies and the first of the set; Oppositions, cancelled at once, keeps
// none, its title counting the bodies it kept.
TEST_F(PhenomenaSheetsTest, CancelledSheetsKeepTheBodiesComputedSoFar)
{
    WriteVisibilitySheet(loaded.Set(), KstarsEpoch, true, writer);
    RecordingWorksheetWriter cancelled;
    cancelled.cancelAtProgress = 1;
    WriteVisibilitySheet(loaded.Set(), KstarsEpoch, true, cancelled);
    EXPECT_EQ(cancelled.rows, writer.rows - 2);
    testing_support::ExpectSameRowTexts(cancelled, writer, cancelled.rows);

    RecordingWorksheetWriter oppositions;
    oppositions.cancelAtProgress = 0;
    WriteOppositionsSheet(loaded.Set(), 2023, oppositions);
    EXPECT_EQ(oppositions.rows, 3);
    EXPECT_EQ(oppositions.Text(0, 0), "<<>> Oppositions of 0 minor planets - 2023");
}

}  // namespace
