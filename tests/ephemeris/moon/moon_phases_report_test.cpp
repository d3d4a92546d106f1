// The phases list, written into the recording writer.
#include "ephemeris/moon/moon_phases_report.h"

#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/moon/moon_report_text.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::RecordingWorksheetWriter;

const std::string NoEclipse = " --  -- ";

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

class MoonPhasesReportTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    RecordingWorksheetWriter sheet;
};

TEST_F(MoonPhasesReportTest, YearTwoThousandFromDecember1999ToTheLastLunationOfTheYear)
{
    ReportMoonPhases(2000, sheet, 1);
    EXPECT_EQ(sheet.kind, KindMoonPhases);
    EXPECT_EQ(sheet.headingRowCount, 2);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.TitleTexts(), (std::vector<std::string>{"<<>>  Phases of the Moon (Terrestrial Time)",
                                                            "(click on the Eclipse buttons for details)"}));
    EXPECT_EQ(sheet.RowTexts(2), (std::vector<std::string>{"Lunation", "New", "Solar", "First", "Full", "Lunar", "Last"}));
    EXPECT_EQ(sheet.RowTexts(3),
              (std::vector<std::string>{"number", "Moon", "eclipse", "Quarter", "Moon", "eclipse", "Quarter"}));
    EXPECT_EQ(sheet.StyleAt(0, 2), PresetStyle::Heading);

    // k = -1: the new Moon of 1999 December 7, lunation 952; then 2000
    // January 6 (USNO: 18:14 UT), lunation 953.
    EXPECT_EQ(sheet.Text(0, 4), "  952   ");
    EXPECT_TRUE(StartsWith(sheet.Text(1, 4), "1999/12/07 ")) << sheet.Text(1, 4);
    EXPECT_EQ(sheet.Text(0, 5), "  953   ");
    EXPECT_TRUE(StartsWith(sheet.Text(1, 5), "2000/01/06 18:1")) << sheet.Text(1, 5);
    EXPECT_EQ(sheet.ExtraText(1, 5), PrintfText("%.7f", MoonPhaseInstant(0, 0)));
    EXPECT_EQ(sheet.StyleAt(1, 5), PresetStyle::Plain);

    // The last row is the new Moon of 2000 December 25 with its quarters
    // and full Moon, the last quarter in 2001; the row count includes it.
    EXPECT_TRUE(StartsWith(sheet.Text(1, 17), "2000/12/25 ")) << sheet.Text(1, 17);
    EXPECT_TRUE(StartsWith(sheet.Text(6, 17), "2001/01/")) << sheet.Text(6, 17);
    EXPECT_EQ(sheet.rows, 18);
    EXPECT_TRUE(sheet.Text(1, 18).empty());
}

TEST_F(MoonPhasesReportTest, EclipseButtonsOf2000)
{
    ReportMoonPhases(2000, sheet, 1);
    // Partial solar eclipses on Feb 5, Jul 1, Jul 31 and Dec 25 (rows of k =
    // 1, 6, 7, 12); total lunar eclipses on 2000 Jan 21 and Jul 16 and on
    // 2001 Jan 9, the full Moon of the last row (NASA's canons).
    for (int row = 4; row < 18; ++row) {
        const int k = row - 5;
        const bool solar = k == 1 || k == 6 || k == 7 || k == 12;
        const bool lunar = k == 0 || k == 6 || k == 12;
        EXPECT_EQ(sheet.IsButton(2, row), solar) << row;
        if (!solar) {
            EXPECT_EQ(sheet.Text(2, row), NoEclipse) << row;
        }
        EXPECT_EQ(sheet.IsButton(5, row), lunar) << row;
        EXPECT_EQ(sheet.Text(5, row), lunar ? "Total" : NoEclipse) << row;
    }
    EXPECT_TRUE(StartsWith(sheet.Text(2, 6), "Partial")) << sheet.Text(2, 6);
    EXPECT_GE(sheet.ColumnTextWidth(2), 8);
    EXPECT_GE(sheet.ColumnTextWidth(5), 8);
}

TEST_F(MoonPhasesReportTest, DatesFollowTheUnitSeparatorsOption)
{
    ShowUnitsGuard off(false);
    ReportMoonPhases(2000, sheet, 1);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 5), "2000 01 06 18 1")) << sheet.Text(1, 5);
}

TEST_F(MoonPhasesReportTest, SeveralYears)
{
    ReportMoonPhases(1999, sheet, 3);
    // 1999 January 1 to 2002 January 1: 37 or 38 lunations.
    EXPECT_GE(sheet.rows - 4, 37);
    EXPECT_LE(sheet.rows - 4, 38);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 4), "1998/12/")) << sheet.Text(1, 4);
    EXPECT_TRUE(StartsWith(sheet.Text(1, sheet.rows - 1), "2001/12/")) << sheet.Text(1, sheet.rows - 1);
}

// Cancelled at the first new moon past the first year, the report keeps the
// lunations written so far: those of a report of that year.
TEST_F(MoonPhasesReportTest, ACancelledReportKeepsTheLunationsWrittenSoFar)
{
    RecordingWorksheetWriter cancelled;
    cancelled.cancelAtProgress = 366;
    ReportMoonPhases(2000, cancelled, 3);
    RecordingWorksheetWriter year;
    ReportMoonPhases(2000, year, 1);
    EXPECT_EQ(cancelled.rows, year.rows);
    testing_support::ExpectSameRowTexts(cancelled, year, year.rows);
}

} // namespace
