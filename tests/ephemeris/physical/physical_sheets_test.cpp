// The illumination, rotation and Saturn-rings worksheets on the recording
// writer: their shape, headings, titles, cell forms and the blank rows of a
// void planet.
#include "ephemeris/physical/physical_sheets.h"

#include "ephemeris/physical/planet_physical.h"

#include "core/time/julian_day.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

// The guards put the engine and time globals and the unit display back after each test. Units
// start off, so cell texts carry no unit symbols. The three dates are one day apart except the
// second.
class PhysicalSheetsTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{false};
    // The second date is outside Pluto's analytic window.
    std::vector<Instant> dates = {InstantFromJD(TimeScaleTT, 2448935.5), InstantFromJD(TimeScaleTT, 2500000.5),
                                  InstantFromJD(TimeScaleTT, 2448936.5)};
    RecordingWorksheetWriter writer;
};

// The texts come back in the order of headerDescription. The sheets' lists hold one entry per text
// column per heading row, first row across then second, so nine columns and two heading rows give
// eighteen texts.
std::vector<std::string> HeadingTexts(const WorksheetWriter& w)
{
    std::vector<std::string> texts;
    for (const HeaderCellDescription& h : w.headerDescription)
        texts.push_back(h.text);
    return texts;
}

// The sheet is date-major: text rows run Mars then Pluto for date 0, then again for date 1. That
// makes 2 × 2 = 4 text rows, and the sheet adds five more rows. The sheet has ten columns against
// the text table's nine.
TEST_F(PhysicalSheetsTest, IlluminationSheetHasABlockOfPlanetsPerDate)
{
    writer.dateCount = 2;
    WriteIlluminationSheet(writer, dates, {MarsId, PlutoId});
    EXPECT_EQ(writer.kind, KindJoinedDateMajor);
    EXPECT_EQ(writer.columns, 10);
    EXPECT_EQ(writer.rows, 2 * 2 + 5);
    EXPECT_EQ(writer.headingRowCount, 2);
    EXPECT_EQ(writer.groupCount, 2);
    EXPECT_EQ(writer.groupsAreBodies, 1);
    EXPECT_EQ(writer.bodyIds, (std::vector<BodyId>{MarsId, PlutoId}));
    EXPECT_EQ(writer.TitleTexts(),
              (std::vector<std::string>{"Illumination of the Planets", "Ephemeris for Physical Observations"}));
    EXPECT_EQ(HeadingTexts(writer),
              (std::vector<std::string>{"Light", "Elong.", "Magni", "Bright", "Diameter", " ", "Phase", "Phase",
                                        "Illum.", "Time", "(long)", "tude ", "ness  ", "Equat", "Polar", " ",
                                        "Angle", "defect"}));
    // One entry per text column. A 1 opens a joined heading and a 2 closes it, so "Diameter" spans
    // Equat and Polar (columns 4 and 5). In the rotation sheet, columns inside a longer join carry
    // 0.
    EXPECT_EQ(writer.headerJoins, (std::vector<std::uint16_t>{0, 0, 0, 0, 1, 2, 0, 0, 0}));
    ASSERT_EQ(writer.textTable.columns, 9);
    ASSERT_EQ(writer.textTable.rows, 4);
    // Mars (Meeus 42.a's date): k = 0.901, a 10.75" disk, east of the Sun.
    EXPECT_EQ(writer.textTable.At(0, 6), "0.901");
    EXPECT_EQ(writer.textTable.At(0, 4).substr(0, 4), "10.7");
    EXPECT_EQ(writer.textTable.At(0, 1).back(), 'W');
    // Pluto at the second date is void: four blanks in every cell.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(writer.textTable.At(3, c), "    ") << c;
    EXPECT_NE(writer.textTable.At(1, 0), "    ");
}

// Formats one row of values directly, without a sheet. The array starts zeroed, so any value not
// set below is 0.
TEST_F(PhysicalSheetsTest, IlluminationCellForms)
{
    double v[IlluminationValueCount] = {};
    v[IllumLightTime] = 41.5832;
    // The elongation is given in radians: −120°30′ converted. Its sign, not its size, chooses the
    // W or E suffix.
    v[IllumElongation] = -(120.0 + 30.0 / 60.0) * 3.14159265358979323846 / 180.0;
    v[IllumMagnitude] = -1.04;
    v[IllumSurfaceBrightness] = 4.26;
    v[IllumEquatorialSemiDiameter] = 5.375;
    v[IllumPolarSemiDiameter] = 5.34;
    v[IllumFraction] = 0.90123;
    v[IllumPhaseAngle] = 36.5;
    v[IllumDefect] = 1.061;
    // Formatted with units off, as the fixture sets: two decimals for light time, one decimal
    // padded to five characters for magnitude and brightness, three decimals for the fraction.
    const std::vector<std::string> off = IlluminationRowTexts(v);
    EXPECT_EQ(off[0], "41.58");
    EXPECT_EQ(off[2], " -1.0");
    EXPECT_EQ(off[3], "  4.3");
    EXPECT_EQ(off[6], "0.901");
    {
        // The light time is in minutes: its unit symbol is 'm'.
        ShowUnitsGuard on(true);
        // The guard turns units on only inside this block; the later checks run with units off
        // again.
        EXPECT_EQ(IlluminationRowTexts(v)[0], "41m.58");
    }
    EXPECT_EQ(off[1].back(), 'W');
    // Negating the elongation turns the W suffix into E.
    v[IllumElongation] = -v[IllumElongation];
    EXPECT_EQ(IlluminationRowTexts(v)[1].back(), 'E');
}

TEST_F(PhysicalSheetsTest, RotationSheetHeadingsAndJoins)
{
    writer.dateCount = 3;
    WriteRotationSheet(writer, dates, {JupiterId});
    // Three dates of one planet give three text rows and five rows beyond them, with one column
    // more than the text table's eight.
    EXPECT_EQ(writer.columns, 9);
    EXPECT_EQ(writer.rows, 3 + 5);
    EXPECT_EQ(writer.TitleTexts(),
              (std::vector<std::string>{"Rotation of the Planets", "Ephemeris for Physical Observations"}));
    EXPECT_EQ(HeadingTexts(writer),
              (std::vector<std::string>{"Sub Earth", " ", "Sub Solar", " ", " ", " ", "N. Pole", " ", "Long",
                                        "Lat", "Long", "Lat", "Dist", "P.A.", "Dist", "P.A."}));
    EXPECT_EQ(writer.headerJoins, (std::vector<std::uint16_t>{1, 2, 1, 0, 0, 2, 1, 2}));
    ASSERT_EQ(writer.textTable.columns, 8);
    ASSERT_EQ(writer.textTable.rows, 3);
}

TEST_F(PhysicalSheetsTest, RotationSheetShowsTheMeridianOfTheIauElements)
{
    // Saturn on 2400 January 1, 0h TT: the sub-Earth point at 146.14 deg
    // west (Astronomy Engine 2.1.19 with the same IAU elements: 146.1435).
    writer.dateCount = 1;
    WriteRotationSheet(writer, {InstantFromJD(TimeScaleTT, 2597641.5)}, {SaturnId});
    ASSERT_EQ(writer.textTable.rows, 1);
    EXPECT_EQ(writer.textTable.At(0, 0), "146.14");
}

TEST_F(PhysicalSheetsTest, ALongitudeOrPositionAngleJustShortOfTheFullTurnShowsAsZero)
{
    // 359.9999 degrees is 0.00 to two decimals, never 360.00.
    const double nearlyTurn = 2.0 * 3.14159265358979323846 - 1e-6;
    // All angles are in radians. nearlyTurn is about 359.99994°, which would round to 360.00. The
    // 0.1 rad latitude shows as 0.1 × 57.2958 ≈ 5.73.
    const double v[8] = {nearlyTurn, 0.1, nearlyTurn, 0.1, 1.0, nearlyTurn, 1.0, nearlyTurn};
    const std::vector<std::string> texts = RotationRowTexts(v);
    for (int k : {RotSubEarthLongitude, RotSubSolarLongitude, RotSubSolarPositionAngle, RotPolePositionAngle})
        EXPECT_EQ(texts[k], "0.00") << k;
    EXPECT_EQ(texts[RotSubEarthLatitude], "5.73");
}

// Asking for ten dates from a list of three leaves dateCount at 3. The rings sheet adds four rows
// where the planet sheets add five.
TEST_F(PhysicalSheetsTest, DateCountIsCappedByTheList)
{
    writer.dateCount = 10;
    WriteSaturnRingsSheet(writer, dates);
    EXPECT_EQ(writer.dateCount, 3);
    EXPECT_EQ(writer.rows, 3 + 4);
}

// The single group is a label, "Saturn", not a body id, since groupsAreBodies is 0.
TEST_F(PhysicalSheetsTest, SaturnRingsSheet)
{
    writer.dateCount = 1;
    const std::vector<Instant> meeus45 = {InstantFromJD(TimeScaleTT, 2448972.5)};
    WriteSaturnRingsSheet(writer, meeus45);
    EXPECT_EQ(writer.columns, 9);
    EXPECT_EQ(writer.rows, 1 + 4);
    EXPECT_EQ(writer.groupCount, 1);
    EXPECT_EQ(writer.groupsAreBodies, 0);
    EXPECT_EQ(writer.groupLabels, (std::vector<std::string>{"Saturn"}));
    EXPECT_EQ(writer.TitleTexts(), (std::vector<std::string>{"The Rings of Saturn"}));
    EXPECT_EQ(HeadingTexts(writer),
              (std::vector<std::string>{"Rings Axes", " ", " ", " ", " ", " ", " ", " ", "Major", "Minor", " U ",
                                        " B ", " P ", "  U' ", " B' ", " P' "}));
    EXPECT_EQ(writer.headerJoins, (std::vector<std::uint16_t>{1, 2, 1, 0, 0, 0, 0, 2}));
    ASSERT_EQ(writer.textTable.rows, 1);
    // B = 16.442 deg in Meeus 45.a (16.445 with the ring pole used here),
    // in the "d.3" form.
    EXPECT_EQ(writer.textTable.At(0, 3), "16.445");
}

// Cancelled before their third date, the planet tables keep two dates of
// rows (every planet of each), as tables of those two dates have them.
TEST_F(PhysicalSheetsTest, CancelledSheetsKeepTheDatesComputedSoFar)
{
    using Writer = void (*)(WorksheetWriter&, const std::vector<Instant>&);
    // The lambdas capture nothing, so each converts to a plain function pointer and the three
    // sheets run through one loop.
    const std::pair<const char*, Writer> sheets[] = {
        {"illumination",
         [](WorksheetWriter& w, const std::vector<Instant>& d) {
             WriteIlluminationSheet(w, d, {MarsId, JupiterId});
         }},
        {"rotation",
         [](WorksheetWriter& w, const std::vector<Instant>& d) {
             WriteRotationSheet(w, d, {MarsId, JupiterId});
         }},
        {"rings", [](WorksheetWriter& w, const std::vector<Instant>& d) { WriteSaturnRingsSheet(w, d); }},
    };
    // Four consecutive days, 2448935.5 to 2448938.5 TT.
    const std::vector<Instant> four = {dates[0], dates[2], InstantFromJD(TimeScaleTT, 2448937.5),
                                       InstantFromJD(TimeScaleTT, 2448938.5)};
    // Each sheet is written twice: cancelled at progress 2 out of four dates, and written fresh
    // with two dates. The cancelled writer must end with dateCount 2 and match the fresh one row
    // for row.
    for (const auto& [name, write] : sheets) {
        RecordingWorksheetWriter cancelled;
        cancelled.dateCount = 4;
        cancelled.cancelAtProgress = 2;
        write(cancelled, four);
        RecordingWorksheetWriter two;
        two.dateCount = 2;
        write(two, four);
        EXPECT_EQ(cancelled.dateCount, 2) << name;
        EXPECT_EQ(cancelled.rows, two.rows) << name;
        EXPECT_EQ(cancelled.textTable.rows, two.textTable.rows) << name;
        // Comparing the whole cell store checks every text, not only the row count.
        EXPECT_EQ(cancelled.textTable.cells, two.textTable.cells) << name;
        EXPECT_EQ(cancelled.TitleTexts(), two.TitleTexts()) << name;
    }
}

}  // namespace
