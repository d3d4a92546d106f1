// The "1-When" page's two tables as written through the worksheet-writing
// interface, checked cell by cell on the recording writer.
#include "shell/pages/when_tables.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "shell/stations/stations.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::RecordedJoin;
using testing_support::RecordingWorksheetWriter;

namespace {

Instant TT(double jd)
{
    return InstantFromJD(TimeScaleTT, jd);
}

// The shell's current station (the longitude heading) and the core's (the
// local sidereal time) set to one record, put back afterwards.
class StationForTables {
public:
    explicit StationForTables(const StationRecord& record)
        : savedName_(CurrentStationName), core_(record)
    {
        CurrentStationName = "when tables test";
        Stations[CurrentStationName] = record;
    }
    ~StationForTables()
    {
        Stations.erase("when tables test");
        CurrentStationName = savedName_;
    }

private:
    std::string savedName_;
    testing_support::ScopedStation core_;
};

bool HasJoin(const RecordingWorksheetWriter& w, const RecordedJoin& join)
{
    for (const RecordedJoin& j : w.joins) {
        if (j == join)
            return true;
    }
    return false;
}

} // namespace

TEST(DatesTable, EveryDateInTheThreeScalesWithItsDeltaT)
{
    testing_support::TimeGlobalsGuard time;
    testing_support::RecordingEphemLib library;  // dT 64 s
    RecordingWorksheetWriter w;
    WriteDatesTable(w, {TT(2451545.0), TT(2451545.25)}, 2);

    EXPECT_EQ(w.kind, KindPlainTable);
    EXPECT_EQ(w.dateCount, 2);
    EXPECT_EQ(w.headingRowCount, 2);
    EXPECT_EQ(w.titleLineCount, 1);
    EXPECT_EQ(w.columns, 7);
    EXPECT_EQ(w.rows, 5);
    EXPECT_EQ(w.TitleTexts(), std::vector<std::string>{"All possible output format for your Dates"});
    EXPECT_EQ(w.titles[0].frame, TitleFrame::Box);

    EXPECT_TRUE(HasJoin(w, {0, 1, 2, 1}));
    EXPECT_TRUE(HasJoin(w, {3, 1, 5, 1}));
    EXPECT_EQ(w.Text(0, 1), "Julian Date");
    EXPECT_EQ(w.Text(3, 1), "Date and Time");
    EXPECT_EQ(w.RowTexts(2), (std::vector<std::string>{"TT", "UT ", "ZT", "TT", "UT ", "ZT", "\u03B4T"}));
    EXPECT_EQ(w.StyleAt(6, 2), PresetStyle::SymbolLabel);
    EXPECT_EQ(w.CopiedText(6, 2), "dT");

    // UT = TT - 64 s: 64 / 86400 day = 0.00074074 day; one number of
    // decimals per column, one calendar code per column (hours alone in TT,
    // seconds in UT).
    EXPECT_EQ(w.RowTexts(3), (std::vector<std::string>{"2451545.00", "2451544.99925926", "2451544.99925926",
                                                       "2000/01/01 12", "2000/01/01 11:58:56",
                                                       "2000/01/01 11:58:56", "64.00"}));
    EXPECT_EQ(w.Text(0, 4), "2451545.25");
    EXPECT_EQ(w.Text(3, 4), "2000/01/01 18");
    EXPECT_EQ(w.StyleAt(0, 3), PresetStyle::Label);
    EXPECT_EQ(w.StyleAt(6, 4), PresetStyle::RightLabel);
    EXPECT_EQ(w.ColumnTextWidth(1), 16);
    EXPECT_TRUE(w.writesOutside.empty());
}

TEST(DatesTable, NeverMoreRowsThanDates)
{
    testing_support::TimeGlobalsGuard time;
    testing_support::RecordingEphemLib library;
    for (int count : {-1, 0, 1, 5}) {
        RecordingWorksheetWriter w;
        WriteDatesTable(w, {TT(2451545.0)}, count);
        const int rows = count >= 1 ? 1 : 0;
        EXPECT_EQ(w.rows, 3 + rows) << count;
        EXPECT_EQ(w.dateCount, rows) << count;
        EXPECT_EQ(w.CellAt(0, 3) != nullptr, rows == 1) << count;
        EXPECT_TRUE(w.writesOutside.empty()) << count;
    }
}

// Meeus, Astronomical Algorithms (2nd ed.), example 12.b: 1987 April 10 at
// 19h21m00s UT the mean sidereal time at Greenwich is 8h34m57.0896s; 0h UT
// of that day is JD 2446895.5, the 100th day of the year.
TEST(SiderealTable, MeeusExample12b)
{
    testing_support::TimeGlobalsGuard time;
    DeltaTMode = DeltaTUserDefined;
    CurrentDeltaT = 0;
    StationRecord east;
    east.longitudeText = "15\u00B000'00\"";
    east.longitudeDegrees = 15.0;
    StationForTables station(east);
    RecordingWorksheetWriter w;
    WriteSiderealTable(w, {InstantFromCalendar(1987, 4, 10, 19, 21, 0.0, TimeScaleUT)}, 1);

    EXPECT_EQ(w.kind, KindPlainTable);
    EXPECT_EQ(w.headingRowCount, 3);
    EXPECT_EQ(w.columns, 9);
    EXPECT_EQ(w.rows, 5);
    EXPECT_EQ(w.TitleTexts(), std::vector<std::string>{"Universal and Sidereal Times"});
    EXPECT_EQ(w.Text(0, 4), "1987/04/10 19:21");
    EXPECT_EQ(w.Text(1, 4), "2446895.5");
    EXPECT_EQ(w.Text(2, 4), " 100");
    EXPECT_EQ(w.Text(4, 4), "08:34:57.0896");
    EXPECT_EQ(w.StyleAt(4, 4), PresetStyle::Number);
    // 15 degrees east: the local sidereal time is one hour after Greenwich's.
    const std::string apparent = w.Text(3, 4);
    ASSERT_EQ(apparent.substr(0, 3), "08:");
    EXPECT_EQ(w.Text(5, 4), "09:" + apparent.substr(3));
    EXPECT_EQ(w.Text(5, 2), "15\u00B000'00\"E");
    EXPECT_TRUE(w.writesOutside.empty());
}

TEST(SiderealTable, HeadingsJoinedAsThreeRowsOverTheColumns)
{
    testing_support::TimeGlobalsGuard time;
    StationForTables station(StationRecord{});
    RecordingWorksheetWriter w;
    WriteSiderealTable(w, {TT(2451545.0)}, 1);
    EXPECT_TRUE(HasJoin(w, {0, 1, 0, 3}));
    EXPECT_TRUE(HasJoin(w, {3, 1, 5, 1}));
    EXPECT_TRUE(HasJoin(w, {3, 2, 4, 2}));
    EXPECT_EQ(w.RowTexts(1), (std::vector<std::string>{"UT", "Julian", "Day", "Sidereal Time (Hour Angle of Equinox)",
                                                       " ", " ", "Equation", "Sidereal", "UT at 0hGMST"}));
    EXPECT_EQ(w.RowTexts(3), (std::vector<std::string>{" ", " ", "Year", "Apparent", "Mean", "Local", "Equinox",
                                                       "0h GMST", "Mean Equinox"}));
    // No longitude text: Greenwich.
    EXPECT_EQ(w.Text(5, 2), "0\u00B000'00\"");
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(w.StyleAt(c, 2), PresetStyle::Heading) << c;
    // Headings do not widen their columns; the values do.
    EXPECT_EQ(w.ColumnTextWidth(3), static_cast<int>(w.Text(3, 4).size()));
}

// Cancelled, the "1-When" tables keep the rows written so far and nothing
// past them; the dates table cancelled while its columns are formed keeps
// its headings alone.
TEST(WhenTables, CancelledTablesKeepTheRowsWrittenSoFar)
{
    testing_support::TimeGlobalsGuard time;
    testing_support::RecordingEphemLib library;
    std::vector<Instant> dates;
    for (int day = 0; day < 6; ++day)
        dates.push_back(TT(2451545.0 + day));

    RecordingWorksheetWriter sidereal;
    sidereal.cancelAtProgress = 2;
    WriteSiderealTable(sidereal, dates, 6);
    RecordingWorksheetWriter siderealTwo;
    WriteSiderealTable(siderealTwo, dates, 2);
    EXPECT_EQ(sidereal.dateCount, 2);
    EXPECT_EQ(sidereal.rows, siderealTwo.rows);
    testing_support::ExpectSameRowTexts(sidereal, siderealTwo, siderealTwo.rows);

    // The second half of the progress counts the rows written.
    RecordingWorksheetWriter table;
    table.cancelAtProgress = 6 + 3;
    WriteDatesTable(table, dates, 6);
    RecordingWorksheetWriter three;
    WriteDatesTable(three, dates, 3);
    EXPECT_EQ(table.dateCount, 3);
    EXPECT_EQ(table.rows, three.rows);
    testing_support::ExpectSameRowTexts(table, three, three.rows);

    RecordingWorksheetWriter headings;
    headings.cancelAtProgress = 1;
    WriteDatesTable(headings, dates, 6);
    EXPECT_EQ(headings.dateCount, 0);
    EXPECT_EQ(headings.rows, 3);
}
