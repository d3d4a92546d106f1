// The elements worksheet written through the recording writer: its rows
// date after date, its titles and headings, blank rows for void states,
// and the two tables it keeps for the heading click.
#include "ephemeris/positions/elements_sheet.h"

#include "core/time/julian_day.h"
#include "ephemeris/positions/elements_sheet_texts.h"
#include "ephemeris/positions/osculating_elements.h"
#include "shell/worksheet/elements_tables.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

// Each Julian day becomes a TT instant, in the order given.
std::vector<Instant> Dates(std::initializer_list<double> jds)
{
    std::vector<Instant> dates;
    for (double jd : jds)
        dates.push_back(InstantFromJD(TimeScaleTT, jd));
    return dates;
}

// Reads row `row` cell by cell, so the vector has exactly table.columns strings.
std::vector<std::string> TableRow(const TextTable& table, int row)
{
    std::vector<std::string> texts;
    for (int col = 0; col < table.columns; ++col)
        texts.push_back(table.At(row, col));
    return texts;
}

// Builds the expected row from ElementVector and the same formatter the sheet uses, so the sheet
// tests compare texts without hard-coding digits. A false return is expected, just as
// WriteElementsSheet returns false for a written sheet.
ElementsRowTexts ExpectedRow(double jd, BodyId id, const char* code)
{
    OrbitalElements el;
    double v[6];
    EXPECT_FALSE(ElementVector(jd, &el, id, v, code));
    return FormatElementsRow(id, el, v);
}

}  // namespace

TEST(ElementsSheet, RowsGoDateAfterDateOnePerBody)
{
    testing_support::EngineGlobalsGuard engine;
    ShowUnitsGuard units(true);
    RecordingWorksheetWriter writer;
    ElementsSheetRequest request;
    // Three dates 100 days apart and two bodies give 3 × 2 = 6 element rows.
    request.dates = Dates({2451545.0, 2451645.0, 2451745.0});
    request.bodies = {MarsId, JupiterId};
    std::string runTitle;
    ASSERT_FALSE(WriteElementsSheet(writer, request, runTitle));

    // Date-major order: every body for the first date, then every body for the next.
    EXPECT_EQ(writer.kind, KindJoinedDateMajor);
    EXPECT_EQ(writer.headingRowCount, 1);
    EXPECT_EQ(writer.groupsAreBodies, 1);
    EXPECT_EQ(writer.dateCount, 3);
    EXPECT_EQ(writer.groupCount, 2);
    EXPECT_EQ(writer.bodyIds, (std::vector<int>{MarsId, JupiterId}));
    EXPECT_EQ(writer.sheetDates, request.dates);
    EXPECT_EQ(writer.columns, 8);
    // The 10 sheet rows are the 6 element rows plus 4 more; the one-body sheet below has 1 + 4 =
    // 5.
    EXPECT_EQ(writer.rows, 10);
    ASSERT_EQ(writer.classicalElements.rows, 6);
    ASSERT_EQ(writer.equinoctialElements.rows, 6);
    const double jds[] = {2451545.0, 2451645.0, 2451745.0};
    // Row 2 * d + b follows the date-major order: Jupiter (b = 1) on the third date (d = 2) is row
    // 5.
    for (int d = 0; d < 3; ++d) {
        for (int b = 0; b < 2; ++b) {
            const ElementsRowTexts expected = ExpectedRow(jds[d], request.bodies[b], "O000");
            EXPECT_EQ(TableRow(writer.classicalElements, 2 * d + b), expected.classical) << d << " " << b;
            EXPECT_EQ(TableRow(writer.equinoctialElements, 2 * d + b), expected.equinoctial) << d << " " << b;
        }
    }
    // The table shown at first is the classical one, which matches elementsTableShown being 0.
    EXPECT_EQ(writer.textTable.cells, writer.classicalElements.cells);
    EXPECT_EQ(writer.elementsTableShown, 0);
    // Seven headings, one for each of the seven texts in a row; heading 3 carries the plain name
    // "OMEGA".
    ASSERT_EQ(writer.headerDescription.size(), 7u);
    EXPECT_EQ(writer.headerDescription[3].text, ClassicalElementsHeadings()[3].text);
    EXPECT_EQ(writer.headerDescription[3].plain, "OMEGA");
    EXPECT_TRUE(writer.headerJoins.empty());
    // With more than one body the run title says "Planetary", and frame code "O000" gives
    // "(J2000)".
    EXPECT_EQ(runTitle, "Planetary Osculating Orbital Elements (J2000)");
    EXPECT_EQ(writer.TitleTexts(),
              (std::vector<std::string>{"Heliocentric Osculating Orbital Elements",
                                        "referred to the Mean Ecliptic and Equinox of J2000",
                                        "<<>>        (EMB = Earth-Moon Barycenter)"}));
    EXPECT_EQ(writer.titleLineCount, 3);
    // Cell (0, 3) exists but is empty and styled as a label.
    ASSERT_NE(writer.CellAt(0, 3), nullptr);
    EXPECT_EQ(writer.Text(0, 3), "");
    EXPECT_EQ(writer.StyleAt(0, 3), PresetStyle::Label);
}

TEST(ElementsSheet, OneBodyNamesTheRunAndTheDateFrameNamesTheDate)
{
    testing_support::EngineGlobalsGuard engine;
    RecordingWorksheetWriter writer;
    ElementsSheetRequest request;
    request.dates = Dates({2455000.5});
    request.bodies = {CeresId};
    // "O100" is the elements code for the mean ecliptic and equinox of date, as the second title
    // line and the "(Date)" run title show.
    request.frameCode = "O100";
    request.titleSuffix = " [LargestAsteroids]";
    std::string runTitle;
    ASSERT_FALSE(WriteElementsSheet(writer, request, runTitle));
    EXPECT_EQ(runTitle, "Ceres Osculating Orbital Elements (Date)");
    EXPECT_EQ(writer.TitleTexts(),
              (std::vector<std::string>{"Heliocentric Osculating Orbital Elements [LargestAsteroids]",
                                        "referred to the Mean Ecliptic and Equinox of Date",
                                        "<<>>        (EMB = Earth-Moon Barycenter)"}));
    EXPECT_EQ(TableRow(writer.classicalElements, 0), ExpectedRow(2455000.5, CeresId, "O100").classical);
    // The O100 row must differ from the O000 row, which proves the frame code reaches the
    // computation and not only the titles.
    EXPECT_NE(TableRow(writer.classicalElements, 0), ExpectedRow(2455000.5, CeresId, "O000").classical);
    EXPECT_EQ(writer.rows, 5);
}

TEST(ElementsSheet, ABodyWithoutAStateGivesABlankRow)
{
    testing_support::EngineGlobalsGuard engine;
    RecordingWorksheetWriter writer;
    ElementsSheetRequest request;
    // Vesta's built-in orbit starts at JD 2444200.5.
    request.dates = Dates({2444100.5, 2444300.5});
    // The first date lies before Vesta's orbit starts and the second after it, so only Vesta's
    // first row can be void.
    request.bodies = {MarsId, VestaId};
    std::string runTitle;
    ASSERT_FALSE(WriteElementsSheet(writer, request, runTitle));
    // 2 dates × 2 bodies = 4 rows. Vesta on the first date is row 1.
    ASSERT_EQ(writer.classicalElements.rows, 4);
    EXPECT_EQ(TableRow(writer.classicalElements, 0), ExpectedRow(2444100.5, MarsId, "O000").classical);
    // The void state gives seven empty strings in both tables, not a shorter row, so the rows stay
    // aligned with the dates.
    EXPECT_EQ(TableRow(writer.classicalElements, 1), std::vector<std::string>(7));
    EXPECT_EQ(TableRow(writer.equinoctialElements, 1), std::vector<std::string>(7));
    EXPECT_EQ(TableRow(writer.classicalElements, 3), ExpectedRow(2444300.5, VestaId, "O000").classical);
    // Vesta stays in bodyIds even though one of its rows is blank.
    EXPECT_EQ(writer.bodyIds, (std::vector<int>{MarsId, VestaId}));
}

TEST(ElementsSheet, NoBodiesWritesNothing)
{
    RecordingWorksheetWriter writer;
    ElementsSheetRequest request;
    request.dates = Dates({2451545.0});
    std::string runTitle = "kept";
    // With no bodies the call returns true, opens no sheet, writes no title and leaves runTitle as
    // it was.
    EXPECT_TRUE(WriteElementsSheet(writer, request, runTitle));
    EXPECT_EQ(writer.startSheetCalls, 0);
    EXPECT_TRUE(writer.titles.empty());
    EXPECT_EQ(runTitle, "kept");
}
