// The current station's position and velocity relative to the centre of
// the Earth.
#pragma once

#include "core/time/time_types.h"

// Geocentric position (AU) and velocity (AU/day) of the current station at
// t, J2000 equator: the station on the Earth's figure of the model
// IersModelFlag chooses, turning with the local apparent sidereal time, then
// carried from the true equator and equinox of t to J2000 by the nutation
// and the precession.
void ObserverGeocentricState(double out[6], Instant t);

// The same state on the true equator and equinox of t, for a local
// apparent sidereal time (radians) the caller already has.
void ObserverTrueEquatorState(double out[6], double localSiderealAngle);
