// The Elements, Pos/Vel, Parameters and Approaches worksheets of a set of
// three bodies of the JPL Small-Body Database (kstars-data's asteroids.dat,
// JD 2459800.5), on the recording writer.
#include "minorplanets/sheets/minor_planet_sheets.h"
#include "tests/minorplanets/sheets/sheet_test_bodies.h"

#include "core/engine/analytic_theory.h"
#include "core/text/show_units.h"
#include "ephemeris/moon/moon_report_text.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace sheet_tests;
using testing_support::RecordingWorksheetWriter;

// Members are built in the order declared and destroyed in reverse, so the loaded set's providers
// are removed and the file path is put back before the engine guard restores the globals, and both
// happen after the writer is gone.
class MinorPlanetSheetsTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    ScopedShowUnits units{true};
    // The three KstarsBodies are turned into one state row each at KstarsEpoch, so the tests below
    // can check the sheets against that same table.
    LoadedSheetSet loaded{KstarsSet()};
    RecordingWorksheetWriter writer;
};

TEST_F(MinorPlanetSheetsTest, ElementsReproduceTheDatabaseElementsToPrintPrecision)
{
    // The path passed in becomes the first title text, before the JD and the calendar date.
    WriteElementsSheet(loaded.Set(), KstarsEpoch, "/data/kstars.bin", writer);
    EXPECT_EQ(writer.kind, KindTextReport);
    EXPECT_EQ(writer.columns, 11);
    EXPECT_EQ(writer.rows, 6);
    EXPECT_EQ(writer.TitleTexts(), (std::vector<std::string>{"/data/kstars.bin, JD2459800.5, 2022/08/09",
                                                             "Sort<> : (Ctrl UP, Alt DOWN)+click"}));
    // The node and perihelion columns are headed by Greek letters in the symbol style; copying
    // those cells gives the spelled names checked below.
    EXPECT_EQ(writer.RowTexts(2), (std::vector<std::string>{"<n>", "<Name>", "<a>", "<e>", "<i>", "\u03A9", "\u03C9",
                                                            "M", "<H>", "<G>", "<Diam>"}));
    EXPECT_EQ(writer.StyleAt(5, 2), PresetStyle::SymbolLabel);
    EXPECT_EQ(writer.CopiedText(5, 2), "OMEGA");
    EXPECT_EQ(writer.CopiedText(6, 2), "omega");
    EXPECT_EQ(writer.StyleAt(2, 2), PresetStyle::Heading);
    EXPECT_EQ(writer.sortHeaderRow, 2);
    // There is one code per column of the header row, in the same order as the headings.
    EXPECT_EQ(writer.sortColumnTypes, (std::vector<int>{1, 1, 2, 2, 2, 0, 0, 0, 2, 2, 2}));
    // Body k is on row 3 + k, after the two title rows and the header row; 3 + 3 bodies gives the
    // 6 rows checked above.
    for (std::size_t k = 0; k < KstarsBodies.size(); ++k) {
        const KstarsBody& body = KstarsBodies[k];
        std::vector<std::string> expected = {PrintfText("%4d", body.number), body.name,
                                             PrintfText("%.8f", body.elements[0]),
                                             PrintfText("%.8f", body.elements[1])};
        for (int e = 2; e < 6; ++e)
            expected.push_back(PrintfText("%.7f", body.elements[static_cast<std::size_t>(e)]));
        expected.push_back(PrintfText("%.2f", body.H));
        expected.push_back(PrintfText("%.2f", body.G));
        // A diameter of 0 is written as four spaces, as with Soyuz-Apollo, and not as 0.0.
        expected.push_back(body.diameter == 0.0 ? "    " : PrintfText("%.1f", body.diameter));
        EXPECT_EQ(writer.RowTexts(3 + static_cast<int>(k)), expected) << body.name;
    }
    EXPECT_TRUE(writer.writesOutside.empty());
}

// At another date the sheet moves only the mean anomaly along the two-body orbit, and keeps every
// other element as stored.
TEST_F(MinorPlanetSheetsTest, ElementsAtAnotherDateFollowTheTwoBodyOrbit)
{
    // 100 days on, a, e and the angles but M stay; M grows by n x 100 days.
    WriteElementsSheet(loaded.Set(), KstarsEpoch + 100.0, "x", writer);
    const KstarsBody& eros = KstarsBodies[0];
    EXPECT_EQ(writer.Text(2, 3), PrintfText("%.8f", eros.elements[0]));
    EXPECT_EQ(writer.Text(4, 3), PrintfText("%.7f", eros.elements[2]));
    // Mean motion in degrees per day is k / a^1.5 in radians, converted. For Eros, a = 1.45815
    // gives a^1.5 = 1.76078 and n = 0.55976 degrees a day.
    const double n = 0.01720209895 / std::pow(eros.elements[0], 1.5) * 180.0 / std::numbers::pi;
    // 358.821 + 55.976 = 414.797 degrees, which wraps to 54.797.
    const double M = std::fmod(eros.elements[5] + 100.0 * n, 360.0);
    EXPECT_NEAR(std::stod(writer.Text(7, 3)), M, 1e-6);
}

TEST_F(MinorPlanetSheetsTest, PosVelShowsTheStoredStatesAtTheirEpoch)
{
    WritePosVelSheet(loaded.Set(), KstarsEpoch, "/data/kstars.bin", writer);
    EXPECT_EQ(writer.columns, 12);
    // The writer records the set's epoch, and that is the JD shown in the title.
    EXPECT_EQ(writer.epochJd, KstarsEpoch);
    EXPECT_EQ(writer.TitleTexts().front(), "/data/kstars.bin, JD2459800.5, 2022/08/09");
    EXPECT_EQ(writer.RowTexts(2), (std::vector<std::string>{"<n>", "<Name>", "X", "Y", "Z", "X'", "Y'", "Z'", "<R>",
                                                            "<H>", "<G>", "<Diam>"}));
    EXPECT_EQ(writer.sortColumnTypes, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2}));
    for (int k = 0; k < 3; ++k) {
        const MinorPlanetRecord& record = loaded.Set().records[static_cast<std::size_t>(k)];
        // Each record holds one row of six values: X, Y, Z, X', Y', Z'. The R column is the length
        // of the first three, written to 3 decimals.
        const std::vector<double>& s = record.states.data;
        std::vector<std::string> expected = {PrintfText("%4d", record.number), record.name};
        for (int c = 0; c < 6; ++c)
            expected.push_back(PrintfText("%.10f", s[static_cast<std::size_t>(c)]));
        expected.push_back(PrintfText("%.3f", std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2])));
        expected.push_back(PrintfText("%.2f", record.H));
        expected.push_back(PrintfText("%.2f", record.G));
        expected.push_back(record.diameter == 0.0 ? "    " : PrintfText("%.1f", record.diameter));
        EXPECT_EQ(writer.RowTexts(3 + k), expected) << record.name;
    }
}

TEST_F(MinorPlanetSheetsTest, ParametersGivePerihelionAphelionAndPeriodWithBlankUnknowns)
{
    // The text passed in is added after "Parameters" in the title. Unlike Elements, this sheet is
    // written as a plain table.
    WriteParametersSheet(loaded.Set(), KstarsEpoch, "kstars.bin (Not integrated)", writer);
    EXPECT_EQ(writer.kind, KindPlainTable);
    EXPECT_EQ(writer.TitleTexts(),
              (std::vector<std::string>{"JD2459800.5, 2022/08/09, Parameters kstars.bin (Not integrated)",
                                        "Sort<> : (Ctrl UP, Alt DOWN)+click"}));
    EXPECT_EQ(writer.RowTexts(2), (std::vector<std::string>{"<n>", "<Name>", "<q>", "<Q>", "<Period>", "<H>", "<G>",
                                                            "<Diam>"}));
    EXPECT_EQ(writer.StyleAt(0, 2), PresetStyle::Title);
    EXPECT_EQ(writer.sortColumnTypes, (std::vector<int>{1, 1, 2, 2, 2, 2, 2, 2}));
    // The database's q of Eros is 1.133372529087914 AU; the period is
    // a^1.5 years of 2 pi / k days.
    const auto& eros = KstarsBodies[0].elements;
    // q is a(1 - e) and Q is a(1 + e). For Eros, 1.45815 × 1.22273 gives Q = 1.78293 AU, and the
    // period is 1.76078 years.
    EXPECT_EQ(writer.RowTexts(3),
              (std::vector<std::string>{"   433", "Eros", "1.13337253", PrintfText("%.8f", eros[0] * (1.0 + eros[1])),
                                        PrintfText("%.8f", std::pow(eros[0], 1.5)), "10.31", "0.46", "16.8"}));
    // Hygiea's G is unknown (0) and shows blank; Soyuz-Apollo has no diameter.
    EXPECT_EQ(writer.Text(2, 4), "2.79114264");
    // An unknown G of Hygiea (row 4) is written as one space, while a missing diameter is written
    // as four spaces.
    EXPECT_EQ(writer.Text(6, 4), " ");
    EXPECT_EQ(writer.Text(7, 5), "    ");
    // Soyuz-Apollo's q is on row 5, below Hygiea's on row 4.
    EXPECT_EQ(writer.Text(2, 5), "2.57457010");
}

TEST_F(MinorPlanetSheetsTest, ErosApproachesTheEarthsOrbitAtItsDescendingNode)
{
    // The nodes lie at the argument of perihelion (178.9 degrees from
    // perihelion) and opposite: the descending node is 0.1334 AU outside
    // the Earth's orbit, the ascending one 0.7828 AU (above 0.3: not shown).
    // JPL's minimum orbit distance is 0.150 AU; the longitude of the node
    // in the argument's place would give 0.2313.
    const std::vector<ApproachCandidate> candidates = ApproachCandidates(loaded.Set(), KstarsEpoch);
    // Of the three bodies, only Eros is chosen as a candidate at this epoch.
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].index, 0);
    WriteApproachesSheet(loaded.Set(), candidates, KstarsEpoch, "kstars.bin (Not integrated)", writer);
    EXPECT_EQ(writer.TitleTexts(), (std::vector<std::string>{
                                       "JD2459800.5, 2022/08/09, Approaching Objects kstars.bin (Not integrated)"}));
    // The title has no sort line here, so the header sits at row 1 and the bodies start at row 2.
    EXPECT_EQ(writer.RowTexts(1), (std::vector<std::string>{"<n>", "<Name>", "<M+>", "<M->", "<N+>", "<N->", "<Min>"}));
    EXPECT_EQ(writer.RowTexts(2),
              (std::vector<std::string>{"   433", "Eros", "------", "------", "------", "0.1334", "0.1334"}));
    EXPECT_EQ(writer.rows, 3);
    EXPECT_EQ(writer.sortHeaderRow, 1);
    EXPECT_TRUE(writer.sortColumnTypes.empty());
}

// A circle in the ecliptic of the radius given: every point of it lies
// radius - 1 AU from the Earth's orbit.
ApproachCandidate CircleCandidate(int index, double radius)
{
    ApproachCandidate candidate;
    candidate.index = index;
    candidate.elements.a = radius;
    candidate.elements.e = 0.0;
    candidate.elements.i = 0.0;
    candidate.elements.perihelion = 0.0;
    return candidate;
}

// Cancelled before the third body, the sheets of the loaded set keep the
// first two bodies' rows and nothing past them.
TEST_F(MinorPlanetSheetsTest, CancelledSheetsKeepTheBodiesWrittenSoFar)
{
    using Write = std::function<void(WorksheetWriter&)>;
    // The lambdas capture the fixture by reference, so each run writes the same loaded set.
    const std::pair<const char*, Write> sheets[] = {
        {"Pos/Vel", [&](WorksheetWriter& w) { WritePosVelSheet(loaded.Set(), KstarsEpoch, "k.bin", w); }},
        {"Elements", [&](WorksheetWriter& w) { WriteElementsSheet(loaded.Set(), KstarsEpoch, "k.bin", w); }},
        {"Parameters",
         [&](WorksheetWriter& w) { WriteParametersSheet(loaded.Set(), KstarsEpoch, "k.bin", w); }},
    };
    for (const auto& [name, write] : sheets) {
        RecordingWorksheetWriter whole;
        write(whole);
        RecordingWorksheetWriter cancelled;
        // With cancelAtProgress at 2, the writer stops the sheet when it is told that body index 2
        // is begun. The first two rows stay, which is one row fewer than the whole sheet.
        cancelled.cancelAtProgress = 2;
        write(cancelled);
        EXPECT_EQ(cancelled.rows, whole.rows - 1) << name;
        testing_support::ExpectSameRowTexts(cancelled, whole, cancelled.rows, std::string(name) + " ");
    }
}

// These records carry only a number and a name; the orbits to test come from the candidates passed
// beside them.
MinorPlanetSet NumberedSet(int count)
{
    MinorPlanetSet set;
    set.records.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        set.records[static_cast<std::size_t>(k)].number = k + 1;
        set.records[static_cast<std::size_t>(k)].name = "body " + std::to_string(k + 1);
    }
    return set;
}

TEST(MinorPlanetApproaches, ABodyWithinThreeTenthsOfTheEarthsOrbitIsListedAndOneBeyondIsNot)
{
    const MinorPlanetSet set = NumberedSet(2);
    // The radii lie 0.2999999 and 0.3000001 AU from the Earth's orbit. The first rounds to 0.3000
    // and is listed, while the second is beyond the limit and is dropped.
    const std::vector<ApproachCandidate> candidates = {CircleCandidate(0, 1.2999999),
                                                       CircleCandidate(1, 1.3000001)};
    RecordingWorksheetWriter writer;
    WriteApproachesSheet(set, candidates, 2451545.0, "f", writer);
    // A circle in the ecliptic has no M+ or M- value, so those show dashes. Both node distances
    // and the least distance equal radius - 1.
    EXPECT_EQ(
        writer.RowTexts(2),
        (std::vector<std::string> {"     1", "body 1", "------", "------", "0.3000", "0.3000", "0.3000"}));
    // The sheet has three rows: the title, the header and the one listed body.
    EXPECT_EQ(writer.rows, 3);
    // Row 3 is past the rows written, so the second body left no text there.
    EXPECT_TRUE(writer.Text(1, 3).empty());
}

TEST(MinorPlanetApproaches, TheLeastDistanceListsOrbitsThatComeNearTheEarthsAwayFromTheirNodes)
{
    // An audit's dense search over the true anomaly gives these orbits'
    // least distances from the Earth's orbit as 0.172, 0.227 and 0.277 AU;
    // their nodal distances and heights are all above 0.3 AU.
    struct Orbit {
        double a, e, iDegrees, wDegrees;
        const char* least;
    };
    const Orbit orbits[] = {
        {1.617, 0.292, 5.2, 105.1, "0.172"},
        {1.364, 0.118, 5.4, 78.1, "0.226"},
        {1.896, 0.383, 25.6, 54.2, "0.277"},
    };
    const MinorPlanetSet set = NumberedSet(3);
    std::vector<ApproachCandidate> candidates;
    for (int k = 0; k < 3; ++k) {
        ApproachCandidate candidate;
        candidate.index = k;
        candidate.elements.a = orbits[k].a;
        candidate.elements.e = orbits[k].e;
        // The candidate's elements take angles in radians, so the degrees in the table are
        // converted.
        candidate.elements.i = orbits[k].iDegrees * std::numbers::pi / 180.0;
        candidate.elements.perihelion = orbits[k].wDegrees * std::numbers::pi / 180.0;
        candidates.push_back(candidate);
    }
    RecordingWorksheetWriter writer;
    WriteApproachesSheet(set, candidates, 2451545.0, "f", writer);
    // Every orbit is listed on its least distance alone, giving 2 + 3 rows.
    ASSERT_EQ(writer.rows, 5);
    for (int k = 0; k < 3; ++k) {
        const std::vector<std::string> row = writer.RowTexts(2 + k);
        EXPECT_EQ(row[0], PrintfText("%6d", k + 1));
        // The four nodal columns are all dashed, since each of those values is above 0.3 AU.
        EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.begin() + 6),
                  (std::vector<std::string> {"------", "------", "------", "------"}))
            << k;
        // Only the first five characters of the least distance are compared against the value in
        // the table.
        EXPECT_EQ(row[6].substr(0, 5), orbits[k].least) << k;
    }
}

}  // namespace
