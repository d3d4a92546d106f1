#include "minorplanets/integration/integrate_states.h"

#include "core/time/clock.h"
#include "core/time/date_range.h"
#include "core/time/julian_day.h"
#include "minorplanets/integration/body_sum_workers.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/integration/orbit_integrator.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int RowsPerBlock = 5;
constexpr std::int64_t BytesPerRow = 6 * sizeof(double);

std::string Format(const char* format, double a, double b = 0.0, double c = 0.0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

IntegrationOutcome Refused(std::string message)
{
    return {true, std::move(message), 0};
}

// The rows a run adds to every record's table, written straight into their
// final places: room for all the rows asked for is made once, before the
// first step, and what a shortened run did not use is taken away at the end.
struct NewRows {
    bool forward = true;
    int room = 0;  // rows of room in every record
    int count = 0; // rows written
};

void MakeRoom(MinorPlanetSet& set, NewRows& added, bool forward, int rows)
{
    added.forward = forward;
    added.room = rows;
    const std::size_t values = static_cast<std::size_t>(rows) * 6;
    for (MinorPlanetRecord& record : set.records) {
        std::vector<double>& data = record.states.data;
        if (forward)
            data.resize(data.size() + values);
        else
            data.insert(data.begin(), values, 0.0);
    }
}

// Row Y_j - B of the records begin .. end - 1 as new row `number` (0 the
// first this run adds): after the table's rows (forward), or before the
// rows written so far (backward, the latest first).
void WriteRow(MinorPlanetSet& set, const NewRows& added, int number, const Matrix& y, const double sun[6],
              int begin, int end)
{
    for (std::size_t j = static_cast<std::size_t>(begin); j < static_cast<std::size_t>(end); ++j) {
        Matrix& states = set.records[j].states;
        const std::size_t row = added.forward ? static_cast<std::size_t>(states.rows + number)
                                              : static_cast<std::size_t>(added.room - 1 - number);
        double* out = states.data.data() + row * 6;
        const double* in = y.data.data() + j * 6;
        for (int c = 0; c < 6; ++c)
            out[c] = in[c] - sun[c];
    }
}

// The next new row of every record.
void AddRow(MinorPlanetSet& set, NewRows& added, const Matrix& y, const double sun[6])
{
    WriteRow(set, added, added.count, y, sun, 0, static_cast<int>(set.records.size()));
    ++added.count;
}

// What the bodies need of the source for a stretch of multistep steps,
// fetched before any of them moves: the perturbers at the end of each step
// and the Sun's state at each step that stores a row. A step whose
// perturbers or Sun the source cannot give ends the stretch before it.
struct StretchForces {
    std::vector<PerturberSnapshot> perturbers;  // one per step
    std::vector<std::array<double, 6>> suns;     // one per stored row
    bool failed = false;
    double failedAt = 0.0;                       // the end of the failing step
};

void FetchStretch(OrbitForceSource& forces, const OrbitIntegrator& integrator, int firstStep, int lastStep,
                  int perRow, StretchForces& out)
{
    out.perturbers.clear();
    out.suns.clear();
    out.failed = false;
    for (int step = firstStep; step <= lastStep; ++step) {
        const double end = integrator.StepEnd(step - firstStep + 1);
        PerturberSnapshot perturbers;
        std::array<double, 6> sun{};
        const bool storesRow = step % perRow == 0;
        if (FetchPerturbers(forces, end, perturbers) || (storesRow && forces.SunBarycentricState(end, sun.data()))) {
            out.failed = true;
            out.failedAt = end;
            return;
        }
        out.perturbers.push_back(perturbers);
        if (storesRow)
            out.suns.push_back(sun);
    }
}

void KeepRows(MinorPlanetSet& set, NewRows& added)
{
    const std::size_t unused = static_cast<std::size_t>(added.room - added.count) * 6;
    for (MinorPlanetRecord& record : set.records) {
        std::vector<double>& data = record.states.data;
        if (added.forward)
            data.resize(data.size() - unused);
        else
            data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(unused));
        record.states.rows += added.count;
    }
    added.room = added.count;
}

void SetDates(MinorPlanetSet& set, bool forward, double t0, int rowsAdded)
{
    const double reached = t0 + (forward ? 1.0 : -1.0) * MinorPlanetRowStepDays * rowsAdded;
    if (set.integrated) {
        (forward ? set.end : set.start) = reached;
    } else if (forward) {
        set.start = set.epoch;
        set.end = reached;
    } else {
        set.start = reached;
        set.end = set.epoch;
    }
    set.integrated = 1;
}

double SecondsSince(std::int64_t startMicroseconds)
{
    return static_cast<double>(TheClock().MicrosecondsSinceUnixEpoch() - startMicroseconds) / 1e6;
}

}  // namespace

int MaxIntegrationBlocks(const MinorPlanetSet& set)
{
    if (set.records.empty())
        return 0;
    const std::int64_t records = static_cast<std::int64_t>(set.records.size());
    const std::int64_t rows = set.records.front().states.rows;
    const std::int64_t rowsAllowed = MaxIntegratedTableBytes / (records * BytesPerRow);
    if (rowsAllowed <= rows)
        return 0;
    const std::int64_t blocks = (rowsAllowed - rows) / RowsPerBlock;
    return blocks > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(blocks);
}

int StepsPerRow(double stepDays)
{
    if (!(stepDays > 0.0) || !std::isfinite(stepDays))
        return 0;
    const double ratio = MinorPlanetRowStepDays / stepDays;
    const double whole = std::round(ratio);
    if (whole < 1.0 || whole > 1e6 || std::abs(ratio - whole) > 1e-9 * whole)
        return 0;
    return static_cast<int>(whole);
}

IntegrationOutcome IntegrateStates(MinorPlanetSet& set, int direction, int blocks, double stepDays,
                                   OrbitForceSource& forces, int threads, const IntegrationProgress& progress,
                                   const IntegrationCancelled& cancelled)
{
    if (set.records.empty())
        return Refused("There are no minor planets to integrate.");
    if (blocks < 0)
        return Refused("The number of steps cannot be negative.");
    const int perRow = StepsPerRow(stepDays);
    if (perRow == 0)
        return Refused("The step must be a positive number of days that divides 20 days into a whole number of "
                       "steps.");
    const int maxBlocks = MaxIntegrationBlocks(set);
    if (blocks > maxBlocks)
        return Refused(Format("At most %.0f steps of 100 days fit: more would make the state tables of this set "
                              "larger than 2 GB.",
                              maxBlocks));

    const bool forward = direction != IntegrateBackward;
    const double t0 = set.integrated ? (forward ? set.end : set.start) : set.epoch;
    const double target = t0 + (forward ? 1.0 : -1.0) * 100.0 * blocks;
    const double latest = DatesEndJD();
    if (!(t0 >= 0.0 && t0 <= latest && target >= 0.0 && target <= latest))
        return Refused(Format("An integration from JD %.1f to JD %.1f leaves the dates the program can represent "
                              "(JD 0 to JD %.1f).",
                              t0, target, latest));

    const std::int64_t startMicroseconds = TheClock().MicrosecondsSinceUnixEpoch();
    const int n = static_cast<int>(set.records.size());
    NewRows added;

    // A run that failed before its first row leaves the set as it was; one
    // of no blocks marks it integrated at its epoch.
    const auto finish = [&](bool failed, double failedAt) {
        KeepRows(set, added);
        const bool changed = !failed || added.count > 0;
        if (changed)
            SetDates(set, forward, t0, added.count);
        IntegrationOutcome outcome;
        outcome.failed = failed;
        outcome.blocksDone = added.count / RowsPerBlock;
        if (!failed)
            outcome.message =
                Format("Integration completed in %.2f seconds", SecondsSince(startMicroseconds));
        else if (changed)
            outcome.message =
                Format("The integration failed at JD %.2f: the perturbers are not available there. "
                       "The set keeps its states from JD %.1f to JD %.1f.",
                       failedAt, set.start, set.end);
        else
            outcome.message =
                Format("The integration failed at JD %.2f: the perturbers are not available there. "
                       "The set is left as it was.",
                       failedAt);
        return outcome;
    };
    // A cancelled run takes its rows away again.
    const auto cancel = [&] {
        added.count = 0;
        KeepRows(set, added);
        IntegrationOutcome outcome;
        outcome.failed = true;
        outcome.cancelled = true;
        outcome.message = "The integration was cancelled. The set is left as it was.";
        return outcome;
    };
    if (blocks == 0)
        return finish(false, 0.0);

    double sun[6];
    if (forces.SunBarycentricState(t0, sun))
        return finish(true, t0);
    Matrix y;
    MatrixReshape(y, n, 6);
    for (int j = 0; j < n; ++j) {
        const TabulatedState row = NearestTabulatedState(set, j, t0);
        for (int c = 0; c < 6; ++c)
            y.data[static_cast<std::size_t>(j) * 6 + c] = row.state[static_cast<std::size_t>(c)] + sun[c];
    }
    std::unique_ptr<BodySumWorkers> workers;
    if (threads != 1)
        workers = std::make_unique<BodySumWorkers>(threads);
    // The source may share its block set-up among the workers while the
    // bodies wait for it.
    struct SharedSetUp {
        OrbitForceSource& forces;
        ~SharedSetUp() { forces.ShareSetUpWith(nullptr); }
    } sharedSetUp{forces};
    forces.ShareSetUpWith(workers.get());
    if (forces.SetUpBlock(forward, t0))
        return finish(true, t0);
    OrbitIntegrator integrator(forces, workers.get());
    const double h = (forward ? 1.0 : -1.0) * MinorPlanetRowStepDays / perRow;
    if (integrator.IntegratorStart(y, h, t0))
        return finish(true, t0);
    MakeRoom(set, added, forward, blocks * RowsPerBlock);

    double t = t0;
    const int perBlock = perRow * RowsPerBlock;
    StretchForces stretch;
    for (int block = 0; block < blocks; ++block) {
        int step = 1;
        // Without workers, and through the Runge-Kutta start, the bodies
        // move together a step at a time.
        for (; step <= perBlock && (!workers || integrator.StartingUp()); ++step) {
            if (integrator.IntegratorStep(t, y))
                return finish(true, t + h);
            if (step % perRow != 0)
                continue;
            if (forces.SunBarycentricState(t, sun))
                return finish(true, t);
            AddRow(set, added, y, sun);
        }
        if (step <= perBlock) {
            // With workers, the rest of the block: the source is asked for
            // all its steps first, then each worker takes its bodies
            // through them, storing their rows, without waiting for the
            // others.
            FetchStretch(forces, integrator, step, perBlock, perRow, stretch);
            const int firstStep = step;
            const int firstRow = added.count;
            const auto bodies = [&](int begin, int end) {
                int row = firstRow;
                for (std::size_t i = 0; i < stretch.perturbers.size(); ++i) {
                    integrator.MultistepBodiesAhead(stretch.perturbers[i], y, begin, end,
                                                    static_cast<long long>(i) + 1);
                    if ((firstStep + static_cast<int>(i)) % perRow == 0) {
                        WriteRow(set, added, row, y, stretch.suns[static_cast<std::size_t>(row - firstRow)].data(),
                                 begin, end);
                        ++row;
                    }
                }
            };
            workers->Run(n, bodies);
            const long long taken = static_cast<long long>(stretch.perturbers.size());
            t = integrator.StepEnd(taken);
            integrator.FinishSteps(taken);
            added.count += static_cast<int>(stretch.suns.size());
            if (stretch.failed)
                return finish(true, stretch.failedAt);
        }
        if (progress)
            progress(block + 1, blocks);
        if (cancelled && cancelled())
            return cancel();
        if (block + 1 < blocks && forces.SetUpBlock(forward, t))
            return finish(true, t);
    }
    return finish(false, 0.0);
}
