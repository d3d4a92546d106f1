// The writing protocol on any writer, checked against the recording writer:
// title boxes, the members StartSheet resets, Julian-day and date cells and
// the computation scope.
#include "shell/worksheet/worksheet_writer.h"

#include "core/time/julian_day.h"
#include "tests/support/recording_worksheet_writer.h"

#include <gtest/gtest.h>

using testing_support::RecordedJoin;
using testing_support::RecordingWorksheetWriter;

namespace {

Instant TT(double jd)
{
    return InstantFromJD(TimeScaleTT, jd);
}

} // namespace

TEST(WorksheetWriterProtocol, TitleLinesFormOneBox)
{
    RecordingWorksheetWriter w;
    w.kind = KindTextReport;
    StartSheet(w, 4, 6);
    SetFirstTitleLine(w, "First");
    AddTitleLine(w, "Middle");
    AddLastTitleLine(w, "Last");
    EXPECT_EQ(w.titleLineCount, 3);
    EXPECT_EQ(w.TitleTexts(), (std::vector<std::string>{"First", "Middle", "Last"}));
    EXPECT_EQ(w.titles[0].frame, TitleFrame::Top);
    EXPECT_EQ(w.titles[1].frame, TitleFrame::Middle);
    EXPECT_EQ(w.titles[2].frame, TitleFrame::Bottom);
    // Each line is joined over all columns.
    ASSERT_NE(w.JoinAt(3, 1), nullptr);
    EXPECT_EQ(*w.JoinAt(3, 1), (RecordedJoin{0, 1, 3, 1}));
    EXPECT_EQ(w.StyleAt(0, 2), PresetStyle::Title);
}

TEST(WorksheetWriterProtocol, SetTitleLineBoxesOneLineOrClosesTheBoxAbove)
{
    RecordingWorksheetWriter w;
    StartSheet(w, 2, 4);
    SetTitleLine(w, "Alone", 0);
    EXPECT_EQ(w.titles[0].frame, TitleFrame::Box);
    EXPECT_EQ(w.titleLineCount, 1);
    SetTitleLine(w, "Second", 1);
    EXPECT_EQ(w.titles[0].frame, TitleFrame::Top);
    EXPECT_EQ(w.titles[1].frame, TitleFrame::Bottom);
    EXPECT_EQ(w.titleLineCount, 2);
    SetTitleLine(w, "ignored", -1);
    EXPECT_EQ(w.titleLineCount, 2);
    EXPECT_EQ(w.titles.size(), 2u);
}

TEST(WorksheetWriterProtocol, StartSheetResetsThePerSheetMembers)
{
    RecordingWorksheetWriter w;
    w.sortHeaderRow = 3;
    w.sortColumnTypes = {SortColumnNumber};
    w.footerAllowed = 0;
    w.footerOn = 1;
    w.topocentric = 1;
    w.dateCount = 5;
    StartSheet(w, 3, -2);
    EXPECT_EQ(w.sortHeaderRow, -1);
    EXPECT_TRUE(w.sortColumnTypes.empty());
    EXPECT_EQ(w.footerAllowed, 1);
    EXPECT_EQ(w.footerOn, 0);
    EXPECT_EQ(w.topocentric, 0);
    EXPECT_EQ(w.columnTextWidths, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(w.rows, 0);
    // What the writer set for the layout stays.
    EXPECT_EQ(w.dateCount, 5);
}

TEST(WorksheetWriterProtocol, CellsWidenTheirColumnsByCharacters)
{
    RecordingWorksheetWriter w;
    StartSheet(w, 3, 3);
    w.WriteStyledCell(0, 1, PresetStyle::Number, "12\u00B030'", {});
    w.WriteStyledCell(1, 1, PresetStyle::SymbolLabel, "\u03A9", "OMEGA", false);
    w.WriteStyledCell(5, 1, PresetStyle::Number, "dropped");
    EXPECT_EQ(w.ColumnTextWidth(0), 6);
    EXPECT_EQ(w.ColumnTextWidth(1), 1);
    EXPECT_EQ(w.CopiedText(1, 1), "OMEGA");
    EXPECT_EQ(w.Text(1, 1), "\u03A9");
    EXPECT_EQ(w.CellAt(5, 1), nullptr);
    EXPECT_EQ(w.writesOutside, (std::vector<std::pair<int, int>>{{5, 1}}));
}

TEST(WorksheetWriterProtocol, JdCellOfNoValueKeepsAWiderColumn)
{
    RecordingWorksheetWriter w;
    StartSheet(w, 1, 2);
    WriteJdCell(w, 0, 0, 2451545.0);
    const int width = w.ColumnTextWidth(0);
    EXPECT_GT(width, 1);
    EXPECT_EQ(w.ExtraText(0, 0), "2451545.000");
    EXPECT_EQ(w.StyleAt(0, 0), PresetStyle::Plain);
    WriteJdCell(w, 0, 1, 1.7976931348623157e308);
    EXPECT_EQ(w.Text(0, 1), " ");
    EXPECT_EQ(w.ExtraText(0, 1), " ");
    EXPECT_EQ(w.ColumnTextWidth(0), width);
}

// The decimals of a Julian-day column: one number for the whole column,
// the shortest that shows every date exactly.
TEST(WorksheetWriterProtocol, DateColumnSharesOneNumberOfDecimals)
{
    RecordingWorksheetWriter w;
    StartSheet(w, 2, 8);
    WriteDateColumn(w, {TT(2451545.5), TT(2451545.75)}, 0, 1, 2, 3, 0);
    EXPECT_EQ(w.Text(0, 1), "2451545.50000000");
    EXPECT_EQ(w.Text(0, 4), "2451545.75000000");
    EXPECT_EQ(w.StyleAt(0, 1), PresetStyle::Label);
    EXPECT_EQ(w.CellAt(0, 2), nullptr);
    WriteDateColumn(w, {TT(2451545.5)}, 1, 1, 5, 1, 0);
    EXPECT_EQ(w.Text(1, 1), "2451545.5");
    EXPECT_EQ(w.CellAt(1, 2), nullptr);  // never more dates than given
}

TEST(WorksheetWriterProtocol, ComputationScopeEndsOnEveryPath)
{
    RecordingWorksheetWriter w;
    {
        ComputationScope computation(w);
        EXPECT_TRUE(w.hidden);
    }
    EXPECT_EQ(w.computationsBegun, 1);
    EXPECT_EQ(w.computationsAbandoned, 1);
    EXPECT_EQ(w.computationsEnded, 0);
    EXPECT_TRUE(w.hidden);

    {
        ComputationScope computation(w);
        computation.End();
    }
    EXPECT_EQ(w.computationsEnded, 1);
    EXPECT_EQ(w.computationsAbandoned, 1);
    EXPECT_FALSE(w.hidden);
    EXPECT_EQ(w.footerOn, 1);
    EXPECT_EQ(w.footerText, testing_support::RecordedTimingFooter);

    w.timingsOn = false;
    ComputationScope untimed(w);
    untimed.End();
    EXPECT_EQ(w.footerOn, 0);
}
