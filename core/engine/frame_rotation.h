// Turning a J2000 equatorial state into the plane and reference a frame
// code names (its letters [1] and [2], as the position engine reads them).
#pragma once

#include "core/time/time_types.h"

// Rotates out[0..5] in place: reference 'P' precesses to the mean equator
// and equinox of t, 'N' also nutates to the true one (both at t in its own
// scale); plane 'E' turns to the ecliptic (of J2000, or of the mean or true
// equinox of the date with obliquities at tt), 'H' to the horizon of the
// current station, always from the true equator and equinox of t.
// out[6] and out[7] are left as they are.
void RotateStateToFrame(const Instant& t, const Instant& tt, const char code[4], double out[8]);
