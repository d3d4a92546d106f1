// The orbital events and declination reports, written into the recording
// writer.
#include "ephemeris/moon/moon_orbital_reports.h"

#include "ephemeris/moon/moon_apsis_series.h"
#include "ephemeris/moon/moon_event_refinement.h"
#include "ephemeris/moon/moon_node_series.h"
#include "ephemeris/moon/moon_report_text.h"

#include "core/engine/debug_output.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace {

#include "tests/ephemeris/moon/moon_orbital_events_2000_2030.inc"

using testing_support::RecordedJoin;
using testing_support::RecordingWorksheetWriter;

class MoonOrbitalReportsTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    RecordingWorksheetWriter sheet;
    const std::vector<Instant> dates{InstantFromJD(TimeScaleTT, 2451544.5)};  // 2000 January 1, 0h TT
};

TEST_F(MoonOrbitalReportsTest, OneDateWritesOneRowOfEvents)
{
    sheet.dateCount = 1;
    ReportMoonOrbitalEvents(sheet, dates);
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_EQ(sheet.Text(0, 0), "<<>> MOON - Orbital Events - TT");
    EXPECT_EQ(sheet.Text(0, 1), "Perigee");
    EXPECT_EQ(sheet.Text(2, 1), "Apogee");
    EXPECT_EQ(sheet.Text(4, 1), "Node");
    ASSERT_NE(sheet.JoinAt(1, 1), nullptr);
    EXPECT_EQ(*sheet.JoinAt(5, 1), (RecordedJoin{4, 1, 5, 1}));
    EXPECT_EQ(sheet.RowTexts(2), (std::vector<std::string>{"Date", " Distance  ", "Date", " Distance  ",
                                                           "Ascending", "Descending"}));

    // The perigee of 1999 December 22 (the last mean perigee before the
    // date), the apogee after it, the first nodes of the index.
    EXPECT_EQ(sheet.Text(0, 3).substr(0, 11), "1999/12/22 ");
    const double perigee = std::stod(sheet.ExtraText(0, 3));
    const double apogee = std::stod(sheet.ExtraText(2, 3));
    EXPECT_LE(MeanMoonApsis(std::floor((perigee - 2451534.6698) / 27.55454988 + 0.5)), 2451544.5);
    EXPECT_GT(apogee, perigee + 12.0);
    EXPECT_LT(apogee, perigee + 16.5);
    const std::regex distance(R"(\d{6}\.\d\dkm)");
    EXPECT_TRUE(std::regex_match(sheet.Text(1, 3), distance)) << sheet.Text(1, 3);
    EXPECT_TRUE(std::regex_match(sheet.Text(3, 3), distance)) << sheet.Text(3, 3);
    EXPECT_FALSE(sheet.Text(4, 3).empty());
    EXPECT_FALSE(sheet.Text(5, 3).empty());
    EXPECT_EQ(sheet.ExtraText(4, 3), PrintfText("%.7f", std::stod(sheet.ExtraText(4, 3))));
    // The series instants are within an hour of the refined ones here.
    for (double e : MoonPredictionErrors())
        EXPECT_LT(e, 0.6);
}

TEST_F(MoonOrbitalReportsTest, TwelveMonthsOfEventsFollowEachOther)
{
    sheet.dateCount = 12;
    ReportMoonOrbitalEvents(sheet, dates);
    EXPECT_EQ(sheet.rows, 15);
    for (int row = 4; row < 15; ++row)
        for (int col : {0, 2, 4, 5}) {
            const double before = std::stod(sheet.ExtraText(col, row - 1));
            const double now = std::stod(sheet.ExtraText(col, row));
            // Anomalistic months last 24.6 to 28.6 days, draconic ones
            // about 27.2.
            EXPECT_GT(now - before, col < 4 ? 24.5 : 26.5) << col << ' ' << row;
            EXPECT_LT(now - before, col < 4 ? 28.8 : 28.0) << col << ' ' << row;
        }
}

// The sheet of 2000 to 2030, every cell of which was filled before the node
// bracket could widen, is the same to the last character.
TEST_F(MoonOrbitalReportsTest, SheetFrom2000To2030IsUnchanged)
{
    const int rows = static_cast<int>(std::size(OrbitalEventsFrom2000));
    sheet.dateCount = rows;
    ReportMoonOrbitalEvents(sheet, dates);
    ASSERT_EQ(sheet.rows, rows + 3);
    for (int i = 0; i < rows; ++i) {
        std::string written;
        for (int col = 0; col < 6; ++col)
            written += (col ? "\t" : "") + sheet.Text(col, 3 + i) + "|" + sheet.ExtraText(col, 3 + i);
        EXPECT_EQ(written, OrbitalEventsFrom2000[i]) << "row " << 3 + i;
    }
}

// Far from 2000 the zero of the latitude on the J2000 ecliptic lies more
// than 0.01 day from the series' node on the ecliptic of the date (about 15
// minutes a century): every node cell still holds a date, a zero of that
// latitude (the Moon going north at the ascending node) within 0.1 day of
// the series instant.
TEST_F(MoonOrbitalReportsTest, EveryNodeCellIsFilledFrom1600To2400)
{
    constexpr double ArcSecond = M_PI / 180.0 / 3600.0;
    for (int year : {1600, 1800, 1900, 2100, 2400}) {
        testing_support::RecordingWorksheetWriter years;
        years.dateCount = 14;
        const Instant first = InstantFromCalendar(year, 1, 1, 0, 0, 0.0, TimeScaleTT);
        ReportMoonOrbitalEvents(years, {first});
        ASSERT_EQ(years.rows, 14 + 3);
        // The first ascending node of the sheet, as the report picks it.
        double m = std::floor((DecimalYear(first) - 2000.05) * 13.4223);
        while (MeanMoonNode(m) > InstantToTTJD(first))
            --m;
        for (int row = 3; row < years.rows; ++row, ++m) {
            for (int col : {4, 5}) {
                SCOPED_TRACE(testing::Message() << year << " row " << row << " column " << col);
                ASSERT_FALSE(years.Text(col, row).empty());
                const double jd = std::stod(years.ExtraText(col, row));
                EXPECT_LE(std::fabs(jd - MoonNodeInstant(col == 4 ? m : m + 0.5)), NodeWidestHalfWindow);
                EXPECT_NEAR(MoonEclipticLatitudeAt(jd), 0.0, 0.05 * ArcSecond); // about a second of time
                const double before = MoonEclipticLatitudeAt(jd - 0.01);
                EXPECT_EQ(before < 0.0, col == 4);
            }
        }
    }
}

TEST_F(MoonOrbitalReportsTest, NoDatesWritesTheHeadingsOnly)
{
    sheet.dateCount = 0;
    ReportMoonOrbitalEvents(sheet, dates);
    EXPECT_EQ(sheet.rows, 3);
    EXPECT_TRUE(sheet.Text(0, 3).empty());
    ReportMoonDeclination(sheet, {});
    EXPECT_EQ(sheet.rows, 3);
    EXPECT_EQ(sheet.Text(0, 1), "Minima");
}

TEST_F(MoonOrbitalReportsTest, DeclinationExtremes)
{
    sheet.dateCount = 2;
    ReportMoonDeclination(sheet, dates);
    EXPECT_EQ(sheet.Text(0, 0), "<<>> MOON - Declination - TT");
    EXPECT_EQ(sheet.RowTexts(2), (std::vector<std::string>{"Date", "  Value   ", "Date", "  Value   "}));
    EXPECT_EQ(*sheet.JoinAt(0, 1), (RecordedJoin{0, 1, 1, 1}));
    EXPECT_EQ(*sheet.JoinAt(3, 1), (RecordedJoin{2, 1, 3, 1}));
    EXPECT_EQ(sheet.rows, 5);
    for (int row : {3, 4}) {
        // Around 2000 the extremes reach about 22 degrees either way.
        EXPECT_EQ(sheet.Text(1, row).substr(0, 2), "-2") << sheet.Text(1, row);
        EXPECT_EQ(sheet.Text(3, row).substr(0, 1), "2") << sheet.Text(3, row);
        EXPECT_NE(sheet.Text(3, row).find("\u00B0"), std::string::npos);
    }
    const double south = std::stod(sheet.ExtraText(0, 3));
    EXPECT_LE(south - 27.4, 2451544.5);  // the first southern extreme before the date
}

TEST_F(MoonOrbitalReportsTest, DeclinationTraceGoesToTheDebugOutputOnly)
{
    sheet.dateCount = 3;
    ReportMoonOrbitalEvents(sheet, dates);
    RecordingDebugOutput debug;
    testing_support::StderrCapture standardError;
    ASSERT_TRUE(standardError.Working());
    {
        ScopedDebugOutput scoped(debug);
        ReportMoonDeclination(sheet, dates);
    }
    // With no output installed, the line is dropped.
    ReportMoonDeclination(sheet, dates);
    EXPECT_EQ(standardError.Text(), "");

    // The six largest differences are kept for the next reports and traced
    // once per declination report.
    const std::array<double, 6> e = MoonPredictionErrors();
    EXPECT_GT(e[0], 0.0);
    EXPECT_GT(e[4], 0.0);
    EXPECT_GT(e[5], 0.0);
    for (double d : e)
        EXPECT_LT(d, 0.6);
    ASSERT_EQ(debug.lines.size(), 1u);
    EXPECT_EQ(debug.lines[0], PrintfText("%f %f %f %f %f %f", e[0], e[1], e[2], e[3], e[4], e[5]));
}

// Cancelled before their third row, the orbital events and the
// declination extremes keep two rows, as reports of two rows have them.
TEST_F(MoonOrbitalReportsTest, CancelledReportsKeepTheRowsWrittenSoFar)
{
    for (const bool declination : {false, true}) {
        RecordingWorksheetWriter cancelled;
        cancelled.dateCount = 6;
        cancelled.cancelAtProgress = 2;
        RecordingWorksheetWriter two;
        two.dateCount = 2;
        if (declination) {
            ReportMoonDeclination(cancelled, dates);
            ReportMoonDeclination(two, dates);
        } else {
            ReportMoonOrbitalEvents(cancelled, dates);
            ReportMoonOrbitalEvents(two, dates);
        }
        EXPECT_EQ(cancelled.rows, two.rows) << declination;
        for (int row = 0; row < two.rows; ++row)
            EXPECT_EQ(cancelled.RowTexts(row), two.RowTexts(row)) << declination << " " << row;
    }
}

} // namespace
