#include "minorplanets/integration/integrate_states.h"

#include "core/time/clock.h"
#include "core/time/date_range.h"
#include "core/time/julian_day.h"
#include "minorplanets/integration/body_sum_workers.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/integration/orbit_integrator.h"
#include "minorplanets/integration/orbit_perturbers.h"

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

// Row Y_j - B of every record: after the table's rows (forward), or before
// the rows written so far (backward, the latest first).
void AddRow(MinorPlanetSet& set, NewRows& added, const Matrix& y, const double sun[6])
{
    for (std::size_t j = 0; j < set.records.size(); ++j) {
        Matrix& states = set.records[j].states;
        const std::size_t row = added.forward ? static_cast<std::size_t>(states.rows + added.count)
                                              : static_cast<std::size_t>(added.room - 1 - added.count);
        double* out = states.data.data() + row * 6;
        const double* in = y.data.data() + j * 6;
        for (int c = 0; c < 6; ++c)
            out[c] = in[c] - sun[c];
    }
    ++added.count;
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
                                   OrbitForceSource& forces, int threads, const IntegrationProgress& progress)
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

    const auto finish = [&](bool failed, double failedAt) {
        KeepRows(set, added);
        SetDates(set, forward, t0, added.count);
        IntegrationOutcome outcome;
        outcome.failed = failed;
        outcome.blocksDone = added.count / RowsPerBlock;
        outcome.message = failed ? Format("The integration failed at JD %.2f: the perturbers are not available "
                                          "there. The set keeps its states from JD %.1f to JD %.1f.",
                                          failedAt, set.start, set.end)
                                 : Format("Integration completed in %.2f seconds", SecondsSince(startMicroseconds));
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
    if (forces.SetUpBlock(forward, t0))
        return finish(true, t0);

    std::unique_ptr<BodySumWorkers> workers;
    if (threads != 1)
        workers = std::make_unique<BodySumWorkers>(threads);
    OrbitIntegrator integrator(forces, workers.get());
    const double h = (forward ? 1.0 : -1.0) * MinorPlanetRowStepDays / perRow;
    if (integrator.IntegratorStart(y, h, t0))
        return finish(true, t0);
    MakeRoom(set, added, forward, blocks * RowsPerBlock);

    double t = t0;
    const int perBlock = perRow * RowsPerBlock;
    for (int block = 0; block < blocks; ++block) {
        for (int step = 1; step <= perBlock; ++step) {
            if (integrator.IntegratorStep(t, y))
                return finish(true, t + h);
            if (step % perRow != 0)
                continue;
            if (forces.SunBarycentricState(t, sun))
                return finish(true, t);
            AddRow(set, added, y, sun);
        }
        if (progress)
            progress(block + 1, blocks);
        if (block + 1 < blocks && forces.SetUpBlock(forward, t))
            return finish(true, t);
    }
    return finish(false, 0.0);
}
