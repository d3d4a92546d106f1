// Correction of a body's state for the time its light takes to reach the
// centre.
#pragma once

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

// Light time for 1 AU, in days.
inline constexpr double LightTimeDaysPerAu = 0.0057755183298927;
// The iteration stops when two emission times differ by no more than this
// (days) ...
inline constexpr double LightTimeToleranceDays = 1e-8;
// ... and gives up after this many rounds.
inline constexpr int LightTimeMaxRounds = 20;

// The state of body relative to the centre at the moment its light left
// it, seen at t (any scale): out[0..5] the retarded state minus the centre's
// state at t, out[6] the geometric distance, out[7] |velocity|. bodyState
// comes in as the body's heliocentric state at t and holds the retarded one
// afterwards. Sets LightTimeDistance to the retarded distance and returns
// the geometric one; returns DBL_MAX (out all 0, LightTimeDistance
// unchanged) when a body state is void or not finite or the iteration does
// not settle.
double LightTimeState(BodyId body, double bodyState[8], const double centreState[8], Instant t, double out[8]);
