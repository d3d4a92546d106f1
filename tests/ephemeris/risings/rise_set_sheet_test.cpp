// The rising/setting worksheet and the twilight report as the recording
// writer receives them.
#include "ephemeris/risings/rise_set_sheet.h"

#include "ephemeris/positions/body_table_start.h"

#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/notify_capture.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const std::string Dots7 = "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7";
const std::string Dots4 = "\u00b7\u00b7\u00b7\u00b7 ";
const std::string Dots5 = "\u00b7\u00b7\u00b7\u00b7\u00b7 ";

StationRecord NorthCape()
{
    return testing_support::StationAt("70", "25", 70.0, 25.0, 60, 12);
}

class RiseSetSheetTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    testing_support::ScopedStation station{NorthCape()};
    testing_support::RecordingWorksheetWriter sheet;
    const StationLines lines{"North Cape", 12, "70", "25"};
    std::vector<Instant> Dates(int month, int day, int count) const
    {
        std::vector<Instant> dates;
        for (int d = 0; d < count; ++d)
            dates.push_back(InstantFromCalendar(2024, month, day + d, 12, 0, 0.0, TimeScaleTT));
        return dates;
    }
};

// At 70 degrees north in June the Sun stays up and the Moon rises and sets:
// rows body after body, the Sun's without rising or setting.
TEST_F(RiseSetSheetTest, RowsBodyAfterBodyWithDotsForAbsentEvents)
{
    std::string runTitle;
    WriteRiseSetTransitSheet(sheet, {Dates(6, 18, 3), {SunId, MoonId}, lines}, runTitle);
    EXPECT_EQ(sheet.kind, KindJoinedBodyMajor);
    EXPECT_EQ(sheet.headingRowCount, 2);
    EXPECT_EQ(sheet.groupCount, 2);
    EXPECT_EQ(sheet.groupsAreBodies, 1);
    EXPECT_EQ(sheet.columns, 13);
    EXPECT_EQ(sheet.rows, 3 + 5);
    EXPECT_EQ(runTitle, "Planetary Rising, Setting, Transits");
    EXPECT_EQ(sheet.TitleTexts(), (std::vector<std::string>{" Rising, Setting, Transits (Zone Time)",
                                                            "North Cape - Latitude: 70 - Longitude: 25 - Altitude: 12m"}));
    ASSERT_EQ(sheet.headerDescription.size(), 24u);
    EXPECT_EQ(sheet.headerDescription[4].text, "Lower Trn.");
    EXPECT_EQ(sheet.headerDescription[13].text, "Zn");
    EXPECT_EQ(sheet.headerDescription[23].text, "Alt.");
    EXPECT_EQ(sheet.headerJoins[0], 1);
    EXPECT_EQ(sheet.headerJoins[1], 2);
    EXPECT_EQ(sheet.headerJoins[12], 0);
    ASSERT_EQ(sheet.textTable.columns, 12);
    ASSERT_EQ(sheet.textTable.rows, 6);
    ASSERT_EQ(sheet.sheetDates.size(), 3u);
    EXPECT_EQ(sheet.sheetDates[0].scale, TimeScaleZT);
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(sheet.textTable.At(d, 0), Dots7);
        EXPECT_EQ(sheet.textTable.At(d, 1), Dots4);
        EXPECT_EQ(sheet.textTable.At(d, 2), Dots7);
        EXPECT_EQ(sheet.textTable.At(d, 3), Dots4);
        // Both transits, the upper one to the second; above the horizon
        // (the Sun's declination exceeds 20 degrees): no prime vertical.
        EXPECT_EQ(sheet.textTable.At(d, 4).size(), 7u) << sheet.textTable.At(d, 4);
        EXPECT_EQ(sheet.textTable.At(d, 8).size(), 8u) << sheet.textTable.At(d, 8);
        EXPECT_NE(sheet.textTable.At(d, 6), Dots5);
        EXPECT_EQ(sheet.textTable.At(d, 5).substr(0, 1), "3") << sheet.textTable.At(d, 5);   // about 3.4 degrees
        EXPECT_EQ(sheet.textTable.At(d, 9).substr(0, 2), "43") << sheet.textTable.At(d, 9);  // about 43.4
    }
}

// Sydney (33 52 00 S, 151 12 00 E, offset 10:00, daylight time from the
// first Sunday of October at 02:00 to the first Sunday of April at 03:00,
// bias 1:00) on 2025 April 6, the morning the clocks go back from 03:00
// AEDT to 02:00 AEST: the Sun rises and transits on standard time. Astronomy
// Engine 2.1.19 (sea level, standard refraction) gives the rising at
// 06:10:57 and the transit at 11:57:38 AEST.
TEST_F(RiseSetSheetTest, SydneyOnTheMorningTheClocksGoBack)
{
    station.record =
        testing_support::StationAt("-33°52'00\"", "151°12'00\"", -(33.0 + 52.0 / 60.0), 151.2, 600, 0);
    station.record.daylightSaving = 1;
    station.record.startRule = {10, 1, 1, 2, 0, 60};
    station.record.endRule = {4, 1, 1, 3, 0, 0};
    std::string runTitle;
    WriteRiseSetTransitSheet(sheet,
                             {{InstantFromCalendar(2025, 4, 6, 12, 0, 0.0, TimeScaleZT)},
                              {SunId},
                              {"Sydney", 0, "-33°52'00\"", "151°12'00\""}},
                             runTitle);
    ASSERT_EQ(sheet.textTable.rows, 1);
    EXPECT_EQ(sheet.textTable.At(0, 0), "06:11.0");
    EXPECT_EQ(sheet.textTable.At(0, 8), "11:57:38");
}

// The day the clocks go back is 25 hours long and can hold two lower
// transits of the Sun, one on each side of the change; both are shown,
// joined by '/' as two risings are, each with its altitude. PyEphem 4.1.4
// (python3-ephem, sea level, no refraction) gives the Sun's antitransits:
// Sydney (33 52 S, 151 12 E) 2025 Apr 5 13:57:47 and Apr 6 13:57:30 UT,
// altitudes -62.44 and -62.82 degrees, that is 00:57.8 AEDT and 23:57.5
// AEST; New York (40 43 N, 74 00 W) 2025 Nov 2 04:39:34 and Nov 3 04:39:34
// UT, altitudes -64.10 and -64.42, that is 00:39.6 EDT and 23:39.6 EST.
TEST_F(RiseSetSheetTest, BothLowerTransitsOfTheDayTheClocksGoBack)
{
    struct Case {
        const char* name;
        double latitude;
        double longitude;
        int offset;
        DstRule start;
        DstRule end;
        int year, month, day;
        double transits[2]; // zone minutes after midnight
        const char* altitudes;
    };
    const Case cases[] = {
        {"Sydney",
         -(33.0 + 52.0 / 60.0),
         151.2,
         600,
         {10, 1, 1, 2, 0, 60},
         {4, 1, 1, 3, 0, 0},
         2025,
         4,
         6,
         {57.0 + 47.0 / 60.0, 23 * 60 + 57.5},
         "-62°.4/-62°.8"},
        {"New York",
         40.0 + 43.0 / 60.0,
         -74.0,
         -300,
         {3, 2, 1, 2, 0, 60},
         {11, 1, 1, 2, 0, 0},
         2025,
         11,
         2,
         {39.0 + 34.0 / 60.0, 23 * 60 + 39.0 + 34.0 / 60.0},
         "-64°.1/-64°.4"},
    };
    const auto minutes = [](const std::string& hm) {
        return std::stoi(hm.substr(0, 2)) * 60.0 + std::stod(hm.substr(3));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        station.record = testing_support::StationAt("", "", c.latitude, c.longitude, c.offset, 0);
        station.record.daylightSaving = 1;
        station.record.startRule = c.start;
        station.record.endRule = c.end;
        testing_support::RecordingWorksheetWriter written;
        std::string runTitle;
        WriteRiseSetTransitSheet(written,
                                 {{InstantFromCalendar(c.year, c.month, c.day, 12, 0, 0.0, TimeScaleZT)},
                                  {SunId},
                                  {c.name, 0, "", ""}},
                                 runTitle);
        ASSERT_EQ(written.textTable.rows, 1);
        const std::string times = written.textTable.At(0, 4);
        const std::string altitudes = written.textTable.At(0, 5);
        ASSERT_EQ(times.size(), 15u) << times;
        ASSERT_EQ(times[7], '/') << times;
        EXPECT_NEAR(minutes(times.substr(0, 7)), c.transits[0], 0.15) << times;
        EXPECT_NEAR(minutes(times.substr(8)), c.transits[1], 0.15) << times;
        EXPECT_EQ(altitudes, std::string(c.altitudes));
        // The upper transit comes once, at noon by the standard clock.
        EXPECT_EQ(written.textTable.At(0, 8).size(), 8u) << written.textTable.At(0, 8);
    }
}

// The twilight report at 70 degrees north in December: the Sun never
// rises, yet civil twilight comes round noon; kind -1 with its own rows.
TEST_F(RiseSetSheetTest, TwilightReport)
{
    WriteTwilightSheet(sheet, Dates(12, 20, 2), lines);
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rows, 7);
    EXPECT_EQ(sheet.TitleTexts(), (std::vector<std::string>{"<<>>     SUN - Zone Time Twilight", "North Cape",
                                                            "Lat. 70 - Long. 25 - Alt. 12m"}));
    EXPECT_EQ(sheet.RowTexts(3), (std::vector<std::string>{" ", "Dawn", " ", " ", "Dusk", " ", " "}));
    EXPECT_EQ(sheet.RowTexts(4),
              (std::vector<std::string>{"Date", "Astron.", "Nautic. ", "Civil", "Civil", "Nautic.", "Astron."}));
    ASSERT_NE(sheet.JoinAt(2, 3), nullptr);
    EXPECT_EQ(*sheet.JoinAt(2, 3), (testing_support::RecordedJoin{1, 3, 3, 3}));
    EXPECT_EQ(sheet.Text(0, 5), "2024/12/20");
    EXPECT_EQ(sheet.ExtraText(0, 5).substr(0, 8), "2460664.");
    for (int row : {5, 6})
        for (int c = 1; c <= 6; ++c) {
            EXPECT_NE(sheet.Text(c, row), Dots7) << row << " " << c;
            EXPECT_NE(sheet.Text(c, row).find(':'), std::string::npos);
        }
    EXPECT_TRUE(sheet.writesOutside.empty());
}

// Cancelled before the second block of ten days, twilight keeps its first
// ten days, as a sheet of those days has them; rising and setting keeps the
// Sun's first ten days and leaves the rest of its days and the Moon's blank.
TEST_F(RiseSetSheetTest, CancelledSheetsKeepTheDaysComputedSoFar)
{
    const std::vector<Instant> days = Dates(12, 1, 25);
    {
        testing_support::RecordingWorksheetWriter cancelled;
        cancelled.cancelAtProgress = 10;
        WriteTwilightSheet(cancelled, days, lines);
        testing_support::RecordingWorksheetWriter ten;
        WriteTwilightSheet(ten, std::vector<Instant>(days.begin(), days.begin() + 10), lines);
        EXPECT_EQ(cancelled.lastProgressTotal, 25);
        EXPECT_EQ(cancelled.rows, ten.rows);
        EXPECT_EQ(cancelled.rows, 5 + 10);
        testing_support::ExpectSameRowTexts(cancelled, ten, ten.rows);
    }
    std::string runTitle;
    testing_support::RecordingWorksheetWriter cancelled;
    cancelled.cancelAtProgress = 1;
    WriteRiseSetTransitSheet(cancelled, {days, {SunId, MoonId}, lines}, runTitle);
    testing_support::RecordingWorksheetWriter whole;
    WriteRiseSetTransitSheet(whole, {days, {SunId, MoonId}, lines}, runTitle);
    EXPECT_EQ(cancelled.lastProgressDone, 1);
    EXPECT_EQ(cancelled.lastProgressTotal, 6);
    EXPECT_EQ(cancelled.rows, whole.rows);
    ASSERT_EQ(cancelled.textTable.rows, whole.textTable.rows);
    for (int row = 0; row < whole.textTable.rows; ++row)
        for (int column = 0; column < whole.textTable.columns; ++column) {
            if (row < 10)
                EXPECT_EQ(cancelled.textTable.At(row, column), whole.textTable.At(row, column)) << row;
            else
                EXPECT_EQ(cancelled.textTable.At(row, column), VoidCell) << row;
        }
}

// The real library, except that its theories have no place for any body
// from FailFromJD to FailToJD (TT): a stand-in for an engine whose fit fails
// for one block of days.
double FailFromJD = 0.0;
double FailToJD = 0.0;

bool FailsInTheGap(std::vector<double>& d)
{
    const double jd = d[0] + d[1];
    return jd >= FailFromJD && jd <= FailToJD;
}

bool PlanetWithAGap(std::vector<double>& d, int body, double st[6])
{
    if (FailsInTheGap(d)) {
        std::fill(st, st + 6, 0.0);
        return true;
    }
    return RealEphemLib().Planet(d, body, st);
}

bool PlanetPositionWithAGap(std::vector<double>& d, int body, double p[3])
{
    if (FailsInTheGap(d)) {
        std::fill(p, p + 3, 0.0);
        return true;
    }
    return RealEphemLib().PlanetPosition(d, body, p);
}

// 25 days from December 1 make blocks of 10, 10 and 5 days; the theories
// fail from December 13 to 16, inside the second block only.
class BlockWithoutAPlaceTest : public RiseSetSheetTest {
protected:
    BlockWithoutAPlaceTest()
    {
        table.Planet = &PlanetWithAGap;
        table.PlanetPosition = &PlanetPositionWithAGap;
        FailFromJD = InstantToJD(InstantFromCalendar(2024, 12, 13, 0, 0, 0.0, TimeScaleTT));
        FailToJD = InstantToJD(InstantFromCalendar(2024, 12, 16, 0, 0, 0.0, TimeScaleTT));
    }
    static bool InFailedBlock(int day) { return day >= 10 && day < 20; }

    EphemLibFunctions table = RealEphemLib();
    testing_support::ScopedEphemLib gap {table};
    testing_support::NotifyCapture notes;
};

// The days of the block whose piece failed have blank cells, never the dots
// that say the Sun did not rise; the blocks either side are computed.
TEST_F(BlockWithoutAPlaceTest, RiseSetDaysOfAFailedPieceAreBlank)
{
    std::string runTitle;
    WriteRiseSetTransitSheet(sheet, {Dates(12, 1, 25), {SunId, MoonId}, lines}, runTitle);
    ASSERT_EQ(sheet.textTable.rows, 50);
    EXPECT_FALSE(notes.Messages().empty()); // the failed fit says so
    for (int body = 0; body < 2; ++body)
        for (int day = 0; day < 25; ++day) {
            const int row = 25 * body + day;
            int blanks = 0;
            for (int c = 0; c < 12; ++c)
                blanks += sheet.textTable.At(row, c) == "    " ? 1 : 0;
            EXPECT_EQ(blanks, InFailedBlock(day) ? 12 : 0) << row;
        }
    // At 70 degrees north in December the Sun never rises; it transits.
    for (int day : {0, 9, 20, 24}) {
        EXPECT_EQ(sheet.textTable.At(day, 0), Dots7) << day;
        EXPECT_NE(sheet.textTable.At(day, 8).find(':'), std::string::npos) << day;
    }
}

TEST_F(BlockWithoutAPlaceTest, TwilightDaysOfAFailedPieceAreBlank)
{
    WriteTwilightSheet(sheet, Dates(12, 1, 25), lines);
    EXPECT_FALSE(notes.Messages().empty());
    for (int day = 0; day < 25; ++day) {
        const int row = 5 + day;
        EXPECT_EQ(sheet.Text(0, row).substr(0, 8), "2024/12/") << row;
        for (int c = 1; c <= 6; ++c) {
            if (InFailedBlock(day))
                EXPECT_EQ(sheet.Text(c, row), "    ") << row << " " << c;
            else
                EXPECT_NE(sheet.Text(c, row).find(':'), std::string::npos) << row << " " << c;
        }
    }
}

}  // namespace
