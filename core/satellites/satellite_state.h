// States of the satellites of Mars, Jupiter, Saturn and Uranus relative to
// their planets, from the satellite theories of the ephemeris library.
#pragma once

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

// True for the satellites the library has a theory of: 401-402, 501-508,
// 601-608 and 701-705.
bool HasSatelliteTheory(BodyId id);

// State of satellite id relative to its planet at the TT instant t, J2000
// equator, with the two norms. Returns true (out all 0) when the library
// has no theory of it or reports failure, or the state is not finite.
[[nodiscard]] bool SatelliteState(Instant t, BodyId id, double out[8]);

// The position alone of satellite id relative to its planet at the TT
// instant t (J2000 equator, AU): the first three values of SatelliteState,
// to the bit, from one evaluation of the theory for the satellites of
// Jupiter 501-504 and of Saturn (whose states take five, for their velocity
// by differences). Returns true (out all 0) when the library has no theory
// of it or reports failure, or the position is not finite.
[[nodiscard]] bool SatellitePosition(Instant t, BodyId id, double out[3]);
