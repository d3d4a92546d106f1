// The satellite events' table stopped part way through its search: the
// worksheet keeps the events seen up to where the search stopped, as the
// table of a window that ends there lists them, and its title says that it
// was cancelled; stopped before any event, it opens no worksheet.
#include "ephemeris/phenomena/satellite_events.h"
#include "ephemeris/positions/ephemeris_tables.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

constexpr double kJan1 = 2458484.5; // 2019 January 1, 0h TT
constexpr double k2025 = 2460676.5; // 2025 January 1: Saturn's ring plane crossing
constexpr double k2028 = 2461831.5; // 2028 March 1: Callisto passing behind Jupiter

struct Table {
    TableOutcome outcome = TableOutcome::Failed;
    std::unique_ptr<RecordingWorksheetWriter> sheet;
    std::string title;
    int questions = 0;
};

Table WriteTable(int s, double JD0, double JD1, const std::function<bool(double, double)>& goesOn,
                 bool answerYes = false)
{
    Table table;
    SatelliteEventsRequest request;
    request.firstJdTT = JD0;
    request.lastJdTT = JD1;
    request.satellite = s;
    request.askContinue = [&table, answerYes] {
        ++table.questions;
        return answerYes;
    };
    request.goesOn = goesOn;
    table.outcome = WriteSatelliteEventsTable(
        request,
        [&table]() -> WorksheetWriter& {
            table.sheet = std::make_unique<RecordingWorksheetWriter>();
            return *table.sheet;
        },
        table.title);
    return table;
}

struct StopCase {
    const char* name;
    int satellite;
    double JD0;
    double windowDays;
    double stopAfterDays;
};

class SatelliteEventsStopped : public ::testing::TestWithParam<StopCase> {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units {true};
};

TEST_P(SatelliteEventsStopped, KeepsTheEventsOfTheWindowSearchedSoFar)
{
    const StopCase& c = GetParam();
    const double JD1 = c.JD0 + c.windowDays;
    double stoppedAt = -1.0;
    double lastDone = -1.0;
    bool told = true;
    const Table stopped = WriteTable(c.satellite, c.JD0, JD1, [&](double done, double days) {
        told = told && done >= lastDone && days == c.windowDays;
        lastDone = done;
        if (done < c.stopAfterDays)
            return true;
        if (stoppedAt < 0.0)
            stoppedAt = done;
        return false;
    });
    EXPECT_TRUE(told) << "the progress goes forwards over the window's days";
    ASSERT_EQ(stopped.outcome, TableOutcome::Written);
    ASSERT_TRUE(stopped.sheet);
    ASSERT_GE(stoppedAt, c.stopAfterDays);
    // A search that has found a passage goes on 5/11 of a revolution later.
    ASSERT_LT(stoppedAt, c.stopAfterDays + 0.5 * SatellitePeriods[static_cast<std::size_t>(c.satellite)]);
    const std::string name = SatelliteNames[static_cast<std::size_t>(c.satellite)];
    EXPECT_EQ(stopped.title, "<<>> Phenomena of " + name + " (cancelled)");
    EXPECT_EQ(stopped.sheet->Text(0, 0), "<<>> Phenomena of " + name + " (cancelled)");

    const Table window = WriteTable(c.satellite, c.JD0, c.JD0 + stoppedAt, {});
    ASSERT_EQ(window.outcome, TableOutcome::Written);
    EXPECT_EQ(window.title, "<<>> Phenomena of " + name);
    ASSERT_EQ(stopped.sheet->rows, window.sheet->rows);
    EXPECT_GT(stopped.sheet->rows, 2);
    for (int row = 2; row < window.sheet->rows; ++row) {
        EXPECT_EQ(stopped.sheet->Text(1, row), window.sheet->Text(1, row)) << "row " << row;
        // The runs of positions are fitted over the whole window for the
        // one and over the part searched for the other.
        EXPECT_NEAR(std::stod(stopped.sheet->ExtraText(0, row)), std::stod(window.sheet->ExtraText(0, row)),
                    2e-5)
            << "row " << row;
    }
    EXPECT_EQ(stopped.questions, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, SatelliteEventsStopped,
                         ::testing::Values(StopCase {"IoAfterAWeek", 0, kJan1, 60.0, 7.0},
                                           StopCase {"IoNearTheEnd", 0, kJan1, 30.0, 26.3},
                                           StopCase {"CallistoAfterAMonth", 3, k2028, 120.0, 33.0},
                                           StopCase {"MimasAfterTwoDays", 4, k2025 + 59.0, 20.0, 2.0},
                                           StopCase {"TitanAfterFortyDays", 9, k2025, 90.0, 40.0}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST(SatelliteEventsStoppedFirst, BeforeAnyEventOpensNoWorksheetAndAsksNothing)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    const Table table = WriteTable(3, kJan1, kJan1 + 60.0, [](double, double) { return false; });
    EXPECT_EQ(table.outcome, TableOutcome::Failed);
    EXPECT_FALSE(table.sheet);
    EXPECT_EQ(table.questions, 0);
}

TEST(SatelliteEventsStoppedFirst, InTheWindowsAfterAYesOpensNoWorksheet)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    // Callisto passes clear of Jupiter and its shadow through 2019.
    constexpr double Window = 16.689;
    double lastDays = 0.0;
    double lastDone = 0.0;
    const Table table = WriteTable(
        3, kJan1, kJan1 + Window,
        [&](double done, double days) {
            lastDone = done;
            lastDays = days;
            return done < 100.0;
        },
        true);
    EXPECT_EQ(table.outcome, TableOutcome::Failed);
    EXPECT_FALSE(table.sheet);
    EXPECT_EQ(table.questions, 1);
    // After the Yes the progress runs over the days up to the limit.
    EXPECT_NEAR(lastDays, Window + SatelliteEventSearchLimitDays, 1e-6);
    EXPECT_GE(lastDone, 100.0);
    EXPECT_LT(lastDone, 100.0 + Window);
}

} // namespace
