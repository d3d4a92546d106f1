// Visual magnitudes of the satellites of Mars, Jupiter, Saturn and Uranus.
#pragma once

#include "core/bodies/body_id.h"

// V(1, 0) of a satellite that has a theory (401-402, 501-508, 601-608,
// 701-705 Miranda, Ariel, Umbriel, Titania, Oberon); 0 for other ids.
double SatelliteAbsoluteMagnitude(BodyId id);

// Magnitude of the Jupiter satellite number k + 1 (k 0-7) at distance r
// from the Sun and delta from the observer, the observer lying sunDistance
// from the Sun (AU): 5 log10(r delta) + V(1, 0), plus for the Galilean
// satellites (k 0-3) their phase term in the phase angle (degrees).
double SatelliteMagnitude(double r, double delta, double sunDistance, int k);
