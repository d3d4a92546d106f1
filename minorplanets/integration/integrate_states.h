// Extends the state tables of a minor-planet set by whole 100-day blocks,
// forward or backward, with the orbit integrator: a heliocentric row every
// 20 days for every record.
#pragma once

#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/integration/orbit_force_source.h"

#include <cstdint>
#include <functional>
#include <string>

inline constexpr int IntegrateBackward = 0;
inline constexpr int IntegrateForward = 1;

struct IntegrationOutcome {
    bool failed = false;     // refused, cancelled, or a step failed (the set then keeps the rows it has)
    std::string message;     // for the user
    int blocksDone = 0;      // 100-day blocks integrated
    bool cancelled = false;  // the user cancelled the run: the set is as it was before it
};

// Called after every block with the blocks done and the blocks asked for.
using IntegrationProgress = std::function<void(int done, int blocks)>;
// Asked after every block: true when the user cancelled the run.
using IntegrationCancelled = std::function<bool()>;

// The most 100-day blocks the set can take before its tables pass
// MaxIntegratedTableBytes (0 for an empty set).
int MaxIntegrationBlocks(const MinorPlanetSet& set);

// Steps between two stored rows for a step of stepDays: 20 / stepDays when
// that is a whole number and the step is positive, else 0.
int StepsPerRow(double stepDays);

// Integrates the set over blocks x 100 days in the direction from its end
// (forward) or its start (backward), or from its epoch when it is not
// integrated yet, with the forces of the source; threads counts the
// threads sharing the per-body sums (1: the calling thread alone, 0: all
// cores). Refused, with the set unchanged, for an empty set, a negative
// number of blocks, more than MaxIntegrationBlocks, a start or end outside
// the dates the program computes with (JD 0 to DatesEndJD), or a step that is
// not positive or does not divide 20 days into a whole number of steps. A step
// that fails ends the run: the set keeps the rows integrated so far and
// its dates agree with them; a run that fails before its first row leaves
// the set exactly as it was. A run cancelled between two blocks leaves the
// set exactly as it was, whatever it had integrated. Blocks 0 marks a set
// at its epoch integrated with start = end = epoch.
[[nodiscard]] IntegrationOutcome IntegrateStates(MinorPlanetSet& set, int direction, int blocks,
                                                 double stepDays, OrbitForceSource& forces, int threads = 1,
                                                 const IntegrationProgress& progress = {},
                                                 const IntegrationCancelled& cancelled = {});
