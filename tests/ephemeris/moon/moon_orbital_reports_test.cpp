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
#include "tests/support/recorded_rows.h"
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
    EXPECT_EQ(sheet.Text(0, 0), "<<>> MOON - Orbital Events (nodes on the ecliptic of date) - TT");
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

// The sheet of 2000 to 2030: its perigees and apogees, every cell of which
// was filled before the node bracket could widen, are the same to the last
// character. Its nodes, once zeros of the latitude on the J2000 ecliptic,
// are now those of the ecliptic of the date, within the drift of the one
// plane from the other over 30 years (about 15 minutes a century).
TEST_F(MoonOrbitalReportsTest, SheetFrom2000To2030IsUnchanged)
{
    const int rows = static_cast<int>(std::size(OrbitalEventsFrom2000));
    sheet.dateCount = rows;
    ReportMoonOrbitalEvents(sheet, dates);
    ASSERT_EQ(sheet.rows, rows + 3);
    for (int i = 0; i < rows; ++i) {
        const std::string fixture = OrbitalEventsFrom2000[i];
        std::vector<std::string> cells;
        for (std::size_t from = 0;;) {
            const std::size_t tab = fixture.find('\t', from);
            cells.push_back(fixture.substr(from, tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        ASSERT_EQ(cells.size(), 6u);
        for (int col = 0; col < 6; ++col) {
            const std::string written = sheet.Text(col, 3 + i) + "|" + sheet.ExtraText(col, 3 + i);
            if (col < 4) {
                EXPECT_EQ(written, cells[static_cast<std::size_t>(col)])
                    << "row " << 3 + i << " column " << col;
                continue;
            }
            const double before = std::stod(cells[static_cast<std::size_t>(col)].substr(
                cells[static_cast<std::size_t>(col)].find('|') + 1));
            EXPECT_NEAR(std::stod(sheet.ExtraText(col, 3 + i)), before, 6.0 / 1440.0)
                << "row " << 3 + i << " column " << col;
        }
    }
}

// From 1600 to 2400 every node cell holds a date, a zero of the latitude on
// the ecliptic of the date (the Moon going north at the ascending node)
// within 0.1 day of the series instant.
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
    EXPECT_EQ(sheet.Text(0, 0), "<<>> MOON - Declination (true equator of date) - TT");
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

// Degrees of a "dms" cell such as -26°32'07".
double DmsDegrees(const std::string& text)
{
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("(-?)(\\d+)\u00B0(\\d+)'(\\d+)\"")))
        return NAN;
    const double degrees = std::stod(m[2]) + std::stod(m[3]) / 60.0 + std::stod(m[4]) / 3600.0;
    return m[1].length() ? -degrees : degrees;
}

struct DeclinationExtreme {
    double jd;      // TT
    double degrees; // on the true equator of date
};

// Astronomy Engine 2.1.19 (npm astronomy-engine): GeoMoon rotated by
// Rotation_EQJ_EQD (the true equator of date), its declination's extrema
// found by golden-section search at TT instants, from January 1 of each
// year.
const DeclinationExtreme AstronomyEngineExtremes[][6] = {
    {{2305460.14757, -26.53522},
     {2305473.01663, 26.54019},
     {2305487.55203, -26.51360},
     {2305500.24836, 26.46515},
     {2305514.91313, -26.35679},
     {2305527.50375, 26.26489}}, // 1600
    {{2469812.15949, 21.26372},
     {2469826.70562, -21.18360},
     {2469839.42943, 21.10802},
     {2469854.12353, -20.95755},
     {2469866.70801, 20.85174},
     {2469881.41825, -20.70034}}, // 2050
    {{2597650.89874, 26.89090},
     {2597663.66799, -26.90772},
     {2597678.32960, 26.90602},
     {2597690.89952, -26.87898},
     {2597705.69263, 26.79206},
     {2597718.17533, -26.71366}}, // 2400
};

// The extremes are those of the true equator of the date, which the series
// predicts and almanacs list: within 5 minutes and half an arc minute of
// Astronomy Engine's, where those of the J2000 equator lie up to 11 hours
// and 31' away from them in 1600 and 2400. The title says the frame.
TEST_F(MoonOrbitalReportsTest, DeclinationExtremesOnTheTrueEquatorOfDate)
{
    const int years[] = {1600, 2050, 2400};
    for (int y = 0; y < 3; ++y) {
        SCOPED_TRACE(years[y]);
        RecordingWorksheetWriter written;
        written.dateCount = 6;
        ReportMoonDeclination(written, {InstantFromCalendar(years[y], 1, 1, 0, 0, 0.0, TimeScaleTT)});
        EXPECT_EQ(written.Text(0, 0), "<<>> MOON - Declination (true equator of date) - TT");
        for (const DeclinationExtreme& expected : AstronomyEngineExtremes[y]) {
            const int col = expected.degrees < 0.0 ? 0 : 2;
            double nearest = 1e9;
            int at = 0;
            for (int row = 3; row < 3 + 6; ++row) {
                const double jd = std::stod(written.ExtraText(col, row));
                if (std::fabs(jd - expected.jd) < std::fabs(nearest - expected.jd)) {
                    nearest = jd;
                    at = row;
                }
            }
            EXPECT_NEAR(nearest, expected.jd, 5.0 / 1440.0) << PrintfText("%.5f", expected.jd);
            EXPECT_NEAR(DmsDegrees(written.Text(col + 1, at)), expected.degrees, 0.5 / 60.0)
                << written.Text(col + 1, at);
        }
    }
}

// The nodes are the Moon's passages through the ecliptic of the date, on
// which the series gives them: within 5 minutes of Astronomy Engine's
// SearchMoonNode and NextMoonNode (the latitude of EclipticGeoMoon, true
// ecliptic of date) in 1600 and 2400, where the J2000 ecliptic puts them
// 40 to 62 minutes away. The title says the frame.
TEST_F(MoonOrbitalReportsTest, NodesOnTheEclipticOfDate)
{
    struct Year {
        int year;
        double descending[2];
        double ascending[2];
    };
    // Astronomy Engine 2.1.19, TT.
    const Year years[] = {
        {1600, {2305448.69310, 2305476.03939}, {2305463.06478, 2305490.48769}},
        {2400, {2597654.05156, 2597681.51591}, {2597667.35574, 2597694.60854}},
    };
    for (const Year& y : years) {
        SCOPED_TRACE(y.year);
        RecordingWorksheetWriter written;
        written.dateCount = 4;
        ReportMoonOrbitalEvents(written, {InstantFromCalendar(y.year, 1, 1, 0, 0, 0.0, TimeScaleTT)});
        EXPECT_EQ(written.Text(0, 0), "<<>> MOON - Orbital Events (nodes on the ecliptic of date) - TT");
        for (int col : {4, 5})
            for (double expected : col == 4 ? y.ascending : y.descending) {
                double nearest = 1e9;
                for (int row = 3; row < 3 + 4; ++row) {
                    const double jd = std::stod(written.ExtraText(col, row));
                    if (std::fabs(jd - expected) < std::fabs(nearest - expected))
                        nearest = jd;
                }
                EXPECT_NEAR(nearest, expected, 5.0 / 1440.0) << col << PrintfText(" %.5f", expected);
            }
    }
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
        testing_support::ExpectSameRowTexts(cancelled, two, two.rows, std::to_string(declination) + " ");
    }
}

} // namespace
