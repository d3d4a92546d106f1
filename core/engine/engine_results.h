// Values the position engine leaves behind for the caller to read right
// after the request that set them; every request overwrites them.
#pragma once

// |r| of the body's heliocentric state at the request's moment; set by
// every request that is not void, except the orbital-elements kind.
extern double BodySunDistance;
// |r| of the centre's heliocentric state (before a topocentric offset); set
// with BodySunDistance.
extern double CentreSunDistance;
// Distance from the centre to the body after the light-time iteration; set
// by light-time requests.
extern double LightTimeDistance;
// Signed angle (radians) between the body and the Sun seen from the centre;
// set by the deflection step of apparent requests.
extern double LastElongation;
