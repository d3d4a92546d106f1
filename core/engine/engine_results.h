// Values the position engine leaves behind for the caller to read right
// after the request that set them; every request overwrites them. Each
// thread has its own: a request made on a worker thread (the orbit
// integrator's set-up of its perturbers) leaves the calling thread's alone.
#pragma once

// |r| of the body's heliocentric state at the request's moment; set by
// every request that is not void, except the orbital-elements kind.
extern constinit thread_local double BodySunDistance;
// |r| of the centre's heliocentric state (before a topocentric offset); set
// with BodySunDistance.
extern constinit thread_local double CentreSunDistance;
// Distance from the centre to the body after the light-time iteration; set
// by light-time requests.
extern constinit thread_local double LightTimeDistance;
// Signed angle (radians) between the body and the Sun seen from the centre;
// set by the deflection step of apparent requests.
extern constinit thread_local double LastElongation;
