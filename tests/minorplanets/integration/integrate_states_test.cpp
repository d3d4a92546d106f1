/*
 * Checks IntegrateStates, which grows each record's table of six-component states by blocks of
 * five rows 20 days apart, forward from the epoch or the span's end and backward from its start,
 * and keeps start, end and integrated in step with the rows. Most runs use SunAlone, a source
 * whose evaluation times and failure dates a test can set, so the rows can be compared with
 * two-body orbits from UniVar. The tests cover refused requests, dates out of range, runs ended by
 * a failing source or a cancel, the two-gigabyte cap and the timing message. They also check that
 * worker threads give the rows of one thread to the bit.
 */
#include "minorplanets/integration/integrate_states.h"

#include "tests/minorplanets/ceres_horizons_fixture.h"
#include "core/time/clock.h"
#include "core/time/date_range.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "tests/minorplanets/integration/orbit_test_sources.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>

namespace {

using minor_planet_tests::CircularState;
using minor_planet_tests::Record;
using minor_planet_tests::SetAtEpoch;
using orbit_tests::SunAlone;
using orbit_tests::SunGM;

// The epoch at which both bodies' single state rows lie.
constexpr double Epoch = 2459800.5;

std::vector<double> CeresEquatorial()
{
    // The fixture's ecliptic state is turned in place to equatorial axes before it becomes a
    // record.
    std::vector<double> state(ceres_horizons::State, ceres_horizons::State + 6);
    MinorPlanetEclipticToEquator(state.data());
    return state;
}

// Ceres and a body on a circular orbit of 1.5 AU, at Epoch.
MinorPlanetSet TwoBodies()
{
    return SetAtEpoch(Epoch, {Record(1, "Ceres", {CeresEquatorial()}), Record(0, "Circle", {CircularState(1.5, 0.7)})});
}

const double* Row(const MinorPlanetSet& set, int record, int row)
{
    // Row r of a record starts at 6 r in its flat data, since each row holds six components.
    return &set.records[static_cast<std::size_t>(record)].states.data[static_cast<std::size_t>(row) * 6];
}

// Largest distance (AU) between the stored rows of a record and its
// two-body orbit from the state it had at Epoch; row r lies at firstJD + 20 r.
double WorstTwoBodyError(const MinorPlanetSet& set, int record, const std::vector<double>& atEpoch, double firstJD)
{
    // UniVar returns false on success and carries the epoch state along a two-body orbit with
    // SunGM; with SunAlone as the only source, the integrated rows should stay within rounding of
    // it.
    double worst = 0.0;
    for (int r = 0; r < set.records[static_cast<std::size_t>(record)].states.rows; ++r) {
        double exact[6];
        EXPECT_FALSE(UniVar(firstJD + 20.0 * r, Epoch, SunGM, atEpoch.data(), exact));
        const double* row = Row(set, record, r);
        worst = std::max(worst, std::hypot(row[0] - exact[0], row[1] - exact[1], row[2] - exact[2]));
    }
    return worst;
}

TEST(IntegrateStates, OneForwardBlockFromTheEpochAddsFiveRows)
{
    MinorPlanetSet set = TwoBodies();
    const std::vector<double> ceres = CeresEquatorial();
    SunAlone sun;
    // One block adds five rows of 20 days, so the span runs from the epoch to Epoch + 100 and each
    // record holds 6 rows, or 36 doubles.
    const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, 1, 1.0, sun);
    ASSERT_FALSE(outcome.failed) << outcome.message;
    EXPECT_EQ(outcome.blocksDone, 1);
    EXPECT_EQ(set.integrated, 1);
    EXPECT_EQ(set.start, Epoch);
    EXPECT_EQ(set.end, Epoch + 100);
    for (const auto& record : set.records) {
        EXPECT_EQ(record.states.rows, 6);
        EXPECT_EQ(record.states.data.size(), 36u);
    }
    // The epoch row is kept exactly as it was given, not recomputed.
    EXPECT_EQ(std::vector<double>(Row(set, 0, 0), Row(set, 0, 0) + 6), ceres);
    EXPECT_LT(WorstTwoBodyError(set, 0, ceres, Epoch), 1e-13);
    EXPECT_LT(WorstTwoBodyError(set, 1, CircularState(1.5, 0.7), Epoch), 1e-13);
    // The source is set up once for each block.
    EXPECT_EQ(sun.blocksSetUp, 1);
}

TEST(IntegrateStates, ABackwardBlockInsertsFiveRowsBeforeTheFirst)
{
    MinorPlanetSet set = TwoBodies();
    SunAlone sun;
    ASSERT_FALSE(IntegrateStates(set, IntegrateForward, 1, 1.0, sun).failed);
    const MinorPlanetSet forward = set;
    // A backward block from a span that starts at the epoch puts five new rows in front, which
    // moves the old six rows to data index 30 (5 rows of 6).
    ASSERT_FALSE(IntegrateStates(set, IntegrateBackward, 1, 1.0, sun).failed);
    EXPECT_EQ(set.start, Epoch - 100);
    EXPECT_EQ(set.end, Epoch + 100);
    for (std::size_t j = 0; j < set.records.size(); ++j) {
        EXPECT_EQ(set.records[j].states.rows, 11);
        // The forward rows keep their values after the new ones.
        EXPECT_EQ(std::vector<double>(set.records[j].states.data.begin() + 30, set.records[j].states.data.end()),
                  forward.records[j].states.data);
    }
    EXPECT_LT(WorstTwoBodyError(set, 0, CeresEquatorial(), Epoch - 100), 1e-13);
    EXPECT_LT(WorstTwoBodyError(set, 1, CircularState(1.5, 0.7), Epoch - 100), 1e-13);
}

TEST(IntegrateStates, AForwardRunExtendsAnIntegratedSetFromItsEnd)
{
    MinorPlanetSet set = TwoBodies();
    SunAlone sun;
    // Two backward blocks with 2-day steps cover Epoch - 200 to Epoch, and the forward run then
    // continues from Epoch, the span's end, not from its start.
    ASSERT_FALSE(IntegrateStates(set, IntegrateBackward, 2, 2.0, sun).failed);
    EXPECT_EQ(set.start, Epoch - 200);
    EXPECT_EQ(set.end, Epoch);
    // Three more blocks give 11 + 15 = 26 rows, and the epoch row sits at index 200 / 20 = 10.
    ASSERT_FALSE(IntegrateStates(set, IntegrateForward, 3, 2.0, sun).failed);
    EXPECT_EQ(set.start, Epoch - 200);
    EXPECT_EQ(set.end, Epoch + 300);
    EXPECT_EQ(set.records[0].states.rows, 26);
    EXPECT_EQ(std::vector<double>(Row(set, 0, 10), Row(set, 0, 10) + 6), CeresEquatorial());
    // This run spans 500 days, and its bound is wider than the 1e-13 allowed for the shorter runs
    // above.
    EXPECT_LT(WorstTwoBodyError(set, 0, CeresEquatorial(), Epoch - 200), 1e-11);
}

TEST(IntegrateStates, AFiveDayStepTakesFourStepsARowAndTwentyABlock)
{
    MinorPlanetSet set = TwoBodies();
    SunAlone sun;
    sun.recordTimes = true;
    // A 5-day step makes 20 / 5 = 4 steps per row and 4 × 5 = 20 per block, so two blocks are 40
    // steps and 200 days.
    ASSERT_FALSE(IntegrateStates(set, IntegrateForward, 2, 5.0, sun).failed);
    EXPECT_EQ(set.records[0].states.rows, 11);
    EXPECT_EQ(sun.blocksSetUp, 2);
    // After the 13 start-up steps every evaluation lies on the 5-day grid,
    // two per step, up to the end of the second block.
    int onGrid = 0;
    // Past Epoch + 65, the end of the 13 start-up steps, each evaluation must fall on a multiple
    // of 5 days: two per step for the 27 remaining steps, 54 in all.
    for (double t : sun.times)
        if (t > Epoch + 13 * 5.0) {
            EXPECT_EQ(std::fmod(t - Epoch, 5.0), 0.0) << t - Epoch;
            ++onGrid;
        }
    EXPECT_EQ(onGrid, 2 * (40 - 13));
    EXPECT_EQ(sun.times.back(), Epoch + 200);
    // The 5-day step is held to 1e-8, a far looser bound than the 1-day runs.
    EXPECT_LT(WorstTwoBodyError(set, 0, CeresEquatorial(), Epoch), 1e-8);
}

TEST(IntegrateStates, NoStepsMarksTheSetIntegratedAtItsEpoch)
{
    MinorPlanetSet set = TwoBodies();
    const MinorPlanetSet before = set;
    SunAlone sun;
    // Zero blocks is accepted and still marks the set integrated, with start and end both at the
    // epoch and the rows untouched.
    const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, 0, 1.0, sun);
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(set.integrated, 1);
    EXPECT_EQ(set.start, Epoch);
    EXPECT_EQ(set.end, Epoch);
    EXPECT_EQ(set.records[0].states.data, before.records[0].states.data);
}

TEST(IntegrateStates, CompletionMessageGivesTheElapsedWallTime)
{
    struct Ticking : Clock {
        // Each read of the wall clock moves it on by 1.25 s, so a message of 1.25 seconds shows
        // that the elapsed time comes from two consecutive reads.
        std::int64_t MicrosecondsSinceUnixEpoch() const override { return 1'250'000 * ++reads; }
        std::clock_t ProcessorTicks() const override { return 0; }
        mutable std::int64_t reads = 0;
    } clock;
    // The guard puts the fake clock in place for this test only.
    ScopedClock guard(clock);
    MinorPlanetSet set = TwoBodies();
    SunAlone sun;
    const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, 1, 1.0, sun);
    EXPECT_EQ(outcome.message, "Integration completed in 1.25 seconds");
}

TEST(IntegrateStates, RefusesBadRequestsAndLeavesTheSetAlone)
{
    struct Case {
        int blocks;
        double step;
        const char* words;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case must fail with the given words. The steps 0.3, 7 and 40 do not split 20 days into
    // a whole number of steps (66.7, 2.86 and 0.5), NaN fails the positive check, and five million
    // blocks of two records need (1 + 25 000 000) × 2 × 48 bytes, about 2.4 GB.
    const Case cases[] = {
        {-1, 1.0, "negative"}, {1, 0.0, "positive"}, {1, -1.0, "positive"}, {1, 0.3, "whole number"},
        {1, 7.0, "whole number"}, {1, 40.0, "whole number"}, {1, nan, "positive"}, {5000000, 1.0, "2 GB"},
    };
    for (const Case& c : cases) {
        MinorPlanetSet set = TwoBodies();
        const MinorPlanetSet before = set;
        SunAlone sun;
        const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, c.blocks, c.step, sun);
        EXPECT_TRUE(outcome.failed) << c.blocks << " " << c.step;
        EXPECT_NE(outcome.message.find(c.words), std::string::npos) << outcome.message;
        // A refused request leaves integrated at 0 and the rows as they were.
        EXPECT_EQ(set.integrated, 0);
        EXPECT_EQ(set.records[0].states.data, before.records[0].states.data);
    }
    MinorPlanetSet empty = SetAtEpoch(Epoch, {});
    SunAlone sun;
    // A set with no records is refused even though its block count and step are valid.
    const IntegrationOutcome outcome = IntegrateStates(empty, IntegrateForward, 1, 1.0, sun);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.message, "There are no minor planets to integrate.");
    EXPECT_EQ(empty.integrated, 0);
}

// A run whose start or end lies outside the dates the program computes
// with (JD 0 to the end of year 287500) is refused before any step. The source
// gives up 200 days past the start, so a run let through ends there.
TEST(IntegrateStates, ARunBeyondTheDatesTheProgramRepresentsIsRefused)
{
    // From Epoch, one block more than fits runs past the last date. From latest - 150, two blocks
    // end at latest + 50 and are refused, while one block ends at latest - 50. Backward from
    // 150.5, two blocks reach -49.5, below JD 0, while one block from 100.5 stops at 0.5. Epochs
    // of 2e8 and -10 are outside already, even with no blocks.
    const double latest = DatesEndJD();
    ASSERT_GT(latest, 1.06e8);
    const struct {
        double epoch;
        int direction;
        int blocks;
        bool refused;
    } table[] = {
        {Epoch, IntegrateForward, static_cast<int>((latest - Epoch) / 100.0) + 1, true},
        {latest - 150.0, IntegrateForward, 2, true},
        {latest - 150.0, IntegrateForward, 1, false},
        {150.5, IntegrateBackward, 2, true},
        {100.5, IntegrateBackward, 1, false},
        {2e8, IntegrateForward, 1, true},
        {-10.0, IntegrateForward, 0, true},
    };
    for (const auto& c : table) {
        MinorPlanetSet set = SetAtEpoch(c.epoch, {Record(1, "Ceres", {CircularState(2.77, 0.3)})});
        SunAlone sun;
        sun.failAbove = c.epoch + 200.0;
        const IntegrationOutcome outcome = IntegrateStates(set, c.direction, c.blocks, 5.0, sun);
        EXPECT_EQ(outcome.failed, c.refused) << c.epoch << " " << c.blocks << ": " << outcome.message;
        if (!c.refused)
            continue;
        EXPECT_NE(outcome.message.find("dates the program can represent"), std::string::npos) << outcome.message;
        // No block done and a single row show that a refused run took no step at all.
        EXPECT_EQ(outcome.blocksDone, 0);
        EXPECT_EQ(set.integrated, 0);
        EXPECT_EQ(set.records[0].states.rows, 1);
    }
}

TEST(IntegrateStates, StepsThatDivideTwentyDaysAreAccepted)
{
    // StepsPerRow is 20 / step rounded to the nearest integer, so 0.125 gives 160, and 0.1, which
    // has no exact binary form, still gives 200.
    for (double step : {0.125, 0.25, 0.5, 1.0, 2.0, 5.0, 4.0, 20.0, 0.1})
        EXPECT_EQ(StepsPerRow(step), static_cast<int>(std::lround(20.0 / step))) << step;
}

TEST(IntegrateStates, TheLargestRunKeepsTheTablesUnderTwoGigabytes)
{
    std::vector<MinorPlanetRecord> records(1000, Record(1, "A", {CircularState(2.0, 0.0)}));
    const MinorPlanetSet set = SetAtEpoch(Epoch, records);
    const int blocks = MaxIntegrationBlocks(set);
    // A table for b blocks holds 1 + 5 b rows per record of 6 doubles, 48 bytes, for 1000 records;
    // the largest run allowed fits under the cap, and one more block does not.
    const auto bytes = [&](int b) { return (1 + 5 * static_cast<std::int64_t>(b)) * 1000 * 48; };
    EXPECT_LE(bytes(blocks), MaxIntegratedTableBytes);
    EXPECT_GT(bytes(blocks + 1), MaxIntegratedTableBytes);
}

// A source that fails past a date: the run ends there, promptly.
IntegrationOutcome IntegrateWithTimeout(MinorPlanetSet& set, int direction, int blocks, SunAlone& sun,
                                        int threads = 1)
{
    // The run goes on its own thread, so a hang shows up as a timeout instead of a stuck test
    // binary.
    auto run = std::async(std::launch::async,
                          [&] { return IntegrateStates(set, direction, blocks, 1.0, sun, threads); });
    if (run.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the integration did not end";
        // Aborting is needed because the future's destructor would otherwise wait forever on a run
        // that never ends.
        std::abort();
    }
    return run.get();
}

TEST(IntegrateStates, AFailingForwardStepEndsTheRunWithTheRowsSoFar)
{
    MinorPlanetSet set = TwoBodies();
    SunAlone sun;
    // The first block reaches Epoch + 100, and the second fails past Epoch + 150. The rows it had
    // finished, up to Epoch + 140, are kept, 8 rows in all, yet blocksDone counts only the whole
    // block.
    sun.failAbove = Epoch + 150.0;
    const IntegrationOutcome outcome = IntegrateWithTimeout(set, IntegrateForward, 5, sun);
    EXPECT_TRUE(outcome.failed);
    EXPECT_NE(outcome.message.find("failed"), std::string::npos) << outcome.message;
    EXPECT_EQ(outcome.message.find("completed"), std::string::npos);
    EXPECT_EQ(outcome.blocksDone, 1);
    EXPECT_EQ(set.integrated, 1);
    EXPECT_EQ(set.start, Epoch);
    EXPECT_EQ(set.end, Epoch + 140);
    for (const auto& record : set.records)
        EXPECT_EQ(record.states.rows, 8);
    EXPECT_LT(WorstTwoBodyError(set, 0, CeresEquatorial(), Epoch), 1e-13);
}

TEST(IntegrateStates, AFailingBackwardStepKeepsTheRowsBeforeTheStart)
{
    MinorPlanetSet set = TwoBodies();
    SunAlone sun;
    ASSERT_FALSE(IntegrateStates(set, IntegrateForward, 1, 1.0, sun).failed);
    // The run goes backward from the integrated start at the epoch. A failure below Epoch - 50
    // leaves two new rows, at -20 and -40, so the epoch row moves to index 2 of 8.
    sun.failBelow = Epoch - 50.0;
    const IntegrationOutcome outcome = IntegrateWithTimeout(set, IntegrateBackward, 3, sun);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(set.start, Epoch - 40);
    EXPECT_EQ(set.end, Epoch + 100);
    EXPECT_EQ(set.records[0].states.rows, 8);
    EXPECT_EQ(std::vector<double>(Row(set, 0, 2), Row(set, 0, 2) + 6), CeresEquatorial());
    EXPECT_LT(WorstTwoBodyError(set, 0, CeresEquatorial(), Epoch - 40), 1e-13);
}

void ExpectSameSet(const MinorPlanetSet& set, const MinorPlanetSet& before, const std::string& label)
{
    EXPECT_EQ(set.epoch, before.epoch) << label;
    EXPECT_EQ(set.start, before.start) << label;
    EXPECT_EQ(set.end, before.end) << label;
    EXPECT_EQ(set.integrated, before.integrated) << label;
    ASSERT_EQ(set.records.size(), before.records.size()) << label;
    for (std::size_t j = 0; j < set.records.size(); ++j) {
        EXPECT_EQ(set.records[j].states.rows, before.records[j].states.rows) << label;
        EXPECT_EQ(set.records[j].states.data, before.records[j].states.data) << label;
    }
}

// A run that fails before its first row changes nothing: a set that was not
// integrated is still not, and an integrated one keeps its span. The
// failure comes at the start, at a Runge-Kutta step of the start-up, or at
// a later step before the first row, on one thread and on workers.
TEST(IntegrateStates, ARunThatFailsBeforeItsFirstRowLeavesTheSetAsItWas)
{
    SunAlone integrating;
    MinorPlanetSet integrated = TwoBodies();
    ASSERT_FALSE(IntegrateStates(integrated, IntegrateForward, 1, 1.0, integrating).failed);
    struct Case {
        std::string label;
        MinorPlanetSet set;
        int direction;
        double failBelow, failAbove;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The failure dates fall before the epoch itself; at 7.5 days, inside the 13 one-day start-up
    // steps; at 17.5 days, after the start-up but before the first row at 20; and backward at
    // -12.5 days. For the set integrated from Epoch to Epoch + 100, the limit at 99 days fails at
    // once at its end, and the limit at -10 days fails before the first new row at -20.
    const Case cases[] = {
        {"at its epoch", TwoBodies(), IntegrateForward, -inf, Epoch - 1.0},
        {"in the start-up", TwoBodies(), IntegrateForward, -inf, Epoch + 7.5},
        {"after the start-up", TwoBodies(), IntegrateForward, -inf, Epoch + 17.5},
        {"backward from its epoch", TwoBodies(), IntegrateBackward, Epoch - 12.5, inf},
        {"integrated, at its end", integrated, IntegrateForward, -inf, Epoch + 99.0},
        {"integrated, backward before a row", integrated, IntegrateBackward, Epoch - 10.0, inf},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 4}) {
            MinorPlanetSet set = c.set;
            SunAlone sun;
            sun.failBelow = c.failBelow;
            sun.failAbove = c.failAbove;
            // Two blocks each time, with one thread and with four; neither run may change the set
            // or count a block.
            const IntegrationOutcome outcome = IntegrateWithTimeout(set, c.direction, 2, sun, threads);
            const std::string label = c.label + ", " + std::to_string(threads) + " threads";
            EXPECT_TRUE(outcome.failed) << label;
            EXPECT_EQ(outcome.blocksDone, 0) << label;
            EXPECT_NE(outcome.message.find("The integration failed at JD "), std::string::npos) << label;
            EXPECT_NE(outcome.message.find("The set is left as it was."), std::string::npos)
                << outcome.message;
            ExpectSameSet(set, c.set, label);
        }
    }
}

// A run cancelled after some of its blocks leaves the set exactly as it was
// before the run, forward and backward, not integrated or integrated, on
// one thread and on workers; a Cancel never asked for changes nothing.
TEST(IntegrateStates, ACancelledRunLeavesTheSetAsItWas)
{
    SunAlone integrating;
    MinorPlanetSet integrated = TwoBodies();
    ASSERT_FALSE(IntegrateStates(integrated, IntegrateForward, 1, 1.0, integrating).failed);
    struct Case {
        std::string label;
        MinorPlanetSet set;
        int direction;
    };
    const Case cases[] = {
        {"forward from its epoch", TwoBodies(), IntegrateForward},
        {"backward from its epoch", TwoBodies(), IntegrateBackward},
        {"integrated, forward", integrated, IntegrateForward},
        {"integrated, backward", integrated, IntegrateBackward},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 4}) {
            const std::string label = c.label + ", " + std::to_string(threads) + " threads";
            MinorPlanetSet set = c.set;
            SunAlone sun;
            int told = 0;
            // The progress callback records how many blocks are done, and the cancel check turns
            // true once two are reported, so the run stops after real work has been done.
            const IntegrationOutcome outcome = IntegrateStates(
                set, c.direction, 5, 1.0, sun, threads, [&](int done, int) { told = done; },
                [&] { return told >= 2; });
            EXPECT_TRUE(outcome.failed) << label;
            EXPECT_TRUE(outcome.cancelled) << label;
            EXPECT_EQ(outcome.blocksDone, 0) << label;
            // told staying at 2 shows that no block was reported after the cancel was seen.
            EXPECT_EQ(told, 2) << label;
            EXPECT_EQ(outcome.message, "The integration was cancelled. The set is left as it was.") << label;
            // Even the two finished blocks are taken back.
            ExpectSameSet(set, c.set, label);

            MinorPlanetSet whole = c.set;
            const IntegrationOutcome notCancelled =
                IntegrateStates(whole, c.direction, 2, 1.0, sun, threads, {}, [] { return false; });
            EXPECT_FALSE(notCancelled.failed) << label;
            EXPECT_FALSE(notCancelled.cancelled) << label;
            EXPECT_EQ(whole.records[0].states.rows, c.set.records[0].states.rows + 10) << label;
        }
    }
}

// A failing step ends a run on workers where it ends on one thread, with
// the same rows, dates and message: the failure is met in the start of
// the first block, in the middle of a later block (at a step and at a
// stored row's Sun), and backward.
TEST(IntegrateStates, AFailingStepEndsARunOnWorkersAsOnOneThread)
{
    struct Case {
        int direction;
        double failBelow, failAbove;
        int blocks;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The failure points are in the first block's start-up at 7.5 days, inside the second block at
    // 150 days, at 240 days where row 12 lies (12 × 20), and backward below Epoch - 50.
    for (const Case c : {Case{IntegrateForward, -inf, Epoch + 7.5, 3}, Case{IntegrateForward, -inf, Epoch + 150.0, 5},
                         Case{IntegrateForward, -inf, Epoch + 240.0, 4}, Case{IntegrateBackward, Epoch - 50.0, inf, 3}}) {
        MinorPlanetSet one = TwoBodies();
        MinorPlanetSet four = one;
        // Each thread count gets its own source, since a source records its own evaluations and
        // failure limits.
        SunAlone sunOne, sunFour;
        sunOne.failBelow = sunFour.failBelow = c.failBelow;
        sunOne.failAbove = sunFour.failAbove = c.failAbove;
        const IntegrationOutcome a = IntegrateWithTimeout(one, c.direction, c.blocks, sunOne, 1);
        const IntegrationOutcome b = IntegrateWithTimeout(four, c.direction, c.blocks, sunFour, 4);
        EXPECT_TRUE(a.failed);
        EXPECT_EQ(a.failed, b.failed);
        EXPECT_EQ(a.message, b.message);
        EXPECT_EQ(a.blocksDone, b.blocksDone);
        EXPECT_EQ(one.start, four.start);
        EXPECT_EQ(one.end, four.end);
        for (std::size_t j = 0; j < one.records.size(); ++j) {
            EXPECT_EQ(one.records[j].states.rows, four.records[j].states.rows) << c.failAbove;
            EXPECT_EQ(one.records[j].states.data, four.records[j].states.data) << c.failAbove;
        }
    }
}

TEST(IntegrateStates, SharedPerBodySumsGiveTheSameFiguresAsOneThread)
{
    // 37 bodies with varied radius and phase, a count that four threads cannot split evenly.
    std::vector<MinorPlanetRecord> records;
    for (int j = 0; j < 37; ++j)
        records.push_back(Record(j + 1, "B", {CircularState(1.2 + 0.05 * j, 0.3 * j)}));
    MinorPlanetSet one = SetAtEpoch(Epoch, records);
    MinorPlanetSet four = one;
    SunAlone sun;
    // The same source serves both runs, and the rows must match exactly, not within a tolerance.
    ASSERT_FALSE(IntegrateStates(one, IntegrateForward, 2, 1.0, sun, 1).failed);
    ASSERT_FALSE(IntegrateStates(four, IntegrateForward, 2, 1.0, sun, 4).failed);
    for (std::size_t j = 0; j < records.size(); ++j)
        EXPECT_EQ(one.records[j].states.data, four.records[j].states.data) << j;
}

// With the analytic perturbers (their runs fitted on the workers too) and
// bodies that fill some chunks of the integrator and not others, any number
// of threads gives the rows of one thread to the bit, forward and backward.
TEST(IntegrateStates, WorkersGiveTheRowsOfOneThreadWithTheAnalyticPerturbers)
{
    std::vector<MinorPlanetRecord> records;
    for (int j = 0; j < 70; ++j)
        records.push_back(Record(j + 1, "B", {CircularState(1.1 + 0.04 * j, 0.37 * j)}));
    // 71 records in all, with Ceres last after the 70 circular orbits.
    records.push_back(Record(1, "Ceres", {CeresEquatorial()}));
    for (const int direction : {IntegrateForward, IntegrateBackward}) {
        MinorPlanetSet one = SetAtEpoch(Epoch, records);
        AnalyticOrbitPerturbers perturbersOne;
        ASSERT_FALSE(IntegrateStates(one, direction, 2, 2.0, perturbersOne, 1).failed);
        // Three threads, and a thread count of 0, must each match the one-thread rows; a fresh
        // perturber object for each run keeps their fitted state apart.
        for (const int threads : {3, 0}) {
            MinorPlanetSet shared = SetAtEpoch(Epoch, records);
            AnalyticOrbitPerturbers perturbers;
            ASSERT_FALSE(IntegrateStates(shared, direction, 2, 2.0, perturbers, threads).failed);
            EXPECT_EQ(shared.start, one.start);
            EXPECT_EQ(shared.end, one.end);
            for (std::size_t j = 0; j < records.size(); ++j)
                ASSERT_EQ(one.records[j].states.data, shared.records[j].states.data)
                    << "direction " << direction << ", threads " << threads << ", record " << j;
        }
    }
}

}  // namespace
