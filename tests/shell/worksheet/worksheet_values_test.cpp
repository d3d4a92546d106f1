// The values behind worksheet writing: text tables, the date column's
// decimals and date codes, the fixed texts and cell padding.
#include "shell/worksheet/date_column_format.h"
#include "shell/worksheet/text_table.h"
#include "shell/worksheet/worksheet_texts.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

namespace {

Instant TT(double jd)
{
    return InstantFromJD(TimeScaleTT, jd);
}

Instant AtTime(int hour, int minute, int second, int micro)
{
    DecomposedDateFields f;
    f.year = 2000;
    f.month = 1;
    f.day = 1;
    f.hour = hour;
    f.minute = minute;
    f.second = second;
    f.microsecond = micro;
    return ComposeInstantFrom(f, TimeScaleTT);
}

TEST(TextTable, PadsAnIncompleteLastRowWithEmptyTexts)
{
    TextTable t;
    for (int i = 0; i < 7; ++i)
        t.Append(std::to_string(i));
    t.columns = 3;
    t.PadToWholeRows();
    EXPECT_EQ(t.rows, 3);
    ASSERT_EQ(t.cells.size(), 9u);
    EXPECT_EQ(t.At(2, 0), "6");
    EXPECT_EQ(t.At(2, 1), "");
    EXPECT_EQ(t.At(2, 2), "");
    EXPECT_EQ(t.At(5, 0), "");  // outside the table
}

TEST(TextTable, SetColumnsReportsWhenTheCellsAreNotWholeRows)
{
    TextTable t;
    for (int i = 0; i < 8; ++i)
        t.Append("x");
    EXPECT_FALSE(t.SetColumns(4));
    EXPECT_EQ(t.rows, 2);
    t.Append("y");
    EXPECT_TRUE(t.SetColumns(4));
    EXPECT_EQ(t.rows, 1);
    EXPECT_EQ(t.columns, 9);
    EXPECT_TRUE(t.SetColumns(0));  // never divides by zero
    EXPECT_EQ(t.rows, 1);

    TextTable copy;
    copy.Assign(t);
    EXPECT_EQ(copy.cells, t.cells);
    EXPECT_EQ(copy.columns, 9);
    copy.Clear();
    EXPECT_EQ(copy.rows + copy.columns + static_cast<int>(copy.cells.size()), 0);
}

TEST(DateColumn, JulianDayDecimalsTable)
{
    struct Case {
        std::vector<double> jds;
        int decimals;
    } cases[] = {
        {{2451545.5}, 1},
        {{2451545.25}, 2},
        {{2451545.0}, 0},
        {{2451545.0, 2451546.0}, 0},
        {{2451545.5, 2451545.75}, 8},  // 50000000 | 75000000 ends in no zero
        {{2451545.5, 2451546.5}, 1},
        {{2451545.01}, 2},             // exact from the microseconds
        {{2451545.125}, 3},
        {{2451545.0, 2451545.5, 2451545.25}, 8},  // bitwise: 50000000 | 25000000 = 67107008
    };
    for (const Case& c : cases) {
        std::vector<Instant> dates;
        for (double jd : c.jds)
            dates.push_back(TT(jd));
        EXPECT_EQ(JulianDayDecimals(dates), c.decimals) << c.jds.front() << " x" << c.jds.size();
    }
}

TEST(DateColumn, CalendarDateCodeTable)
{
    struct Case {
        std::vector<Instant> dates;
        const char* code;
    } cases[] = {
        {{AtTime(0, 0, 0, 0)}, "%Y/%M/%D"},
        {{AtTime(0, 0, 0, 0), AtTime(6, 0, 0, 0), AtTime(12, 0, 0, 0)}, "%Y/%M/%D %h"},
        {{AtTime(0, 0, 0, 0), AtTime(6, 0, 0, 0), AtTime(12, 0, 0, 0), AtTime(6, 30, 0, 0)}, "%Y/%M/%D %hm"},
        {{AtTime(1, 2, 3, 0)}, "%Y/%M/%D %hms"},
        {{AtTime(0, 0, 0, 500000)}, "%Y/%M/%D %hms.1"},
        {{AtTime(0, 0, 0, 50000)}, "%Y/%M/%D %hms.2"},
        {{AtTime(0, 0, 0, 1000)}, "%Y/%M/%D %hms.3"},
        {{AtTime(0, 0, 0, 400)}, "%Y/%M/%D"},  // below 500 microseconds counts as none
        // 500000 | 100000 = 501664: the combination is bitwise.
        {{AtTime(0, 0, 0, 500000), AtTime(0, 0, 0, 100000)}, "%Y/%M/%D %hms.3"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CalendarDateCode(c.dates), c.code) << c.code;
}

TEST(DateColumn, TextsFollowTheFormAndItsScale)
{
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units(true);
    const std::vector<Instant> dates{TT(2451545.0), TT(2451545.5)};
    EXPECT_EQ(DateColumnTexts(dates, 0), (std::vector<std::string>{"2451545.0", "2451545.5"}));
    EXPECT_EQ(DateColumnTexts(dates, 1), (std::vector<std::string>{"2000/01/01 12", "2000/01/02 00"}));
    // UT differs from TT by dT, so the UT texts need the seconds.
    const auto ut = DateColumnTexts(dates, 3);
    ASSERT_EQ(ut.size(), 2u);
    EXPECT_EQ(ut[0].substr(0, 13), "2000/01/01 11");
}

TEST(WorksheetTexts, FooterTitleAndPadding)
{
    EXPECT_EQ(ProcessorTimeFooter(12.345), "Processor time : 12.3 milliseconds");
    EXPECT_EQ(ProcessorTimeFooter(0.0), "Processor time : 0.0 milliseconds");
    EXPECT_EQ(WorksheetTitle(true, "unix.405", 1), "VSOP grid 1");
    EXPECT_EQ(WorksheetTitle(false, "unix.405", 2), "unix.405 grid 2");

    // A centred text pads on the right, any other on the left; the degree
    // sign counts as one character.
    EXPECT_EQ(PadCellText("abcde", 8, true), "abcde   ");
    EXPECT_EQ(PadCellText("abcde", 8, false), "   abcde");
    EXPECT_EQ(PadCellText("12\u00B0", 5, false), "  12\u00B0");
    EXPECT_EQ(PadCellText("toolong", 3, false), "toolong");
}

TEST(WorksheetTexts, JdCellForms)
{
    ShowUnitsGuard units(true);
    const JdCellTexts noon = JdCellTextsOf(2451545.0);
    EXPECT_EQ(noon.text, "Jan 01 12h");
    EXPECT_EQ(noon.extraText, "2451545.000");
    const JdCellTexts evening = JdCellTextsOf(2451545.3);
    EXPECT_EQ(evening.text, "Jan 01 19h");
    EXPECT_EQ(evening.extraText, "2451545.300");

    const JdCellTexts none = JdCellTextsOf(NoJulianDay);
    EXPECT_EQ(none.text, " ");
    EXPECT_EQ(none.extraText, " ");
}

} // namespace
