// The five major satellites of Uranus by GUST86 (J. Laskar and
// R. A. Jacobson, Astron. Astrophys. 188, 212, 1987).
#pragma once

#include "satellite_support.h"

namespace ephemlib::sat {

struct Gust86Elements {
    // n (rad/day), mean longitude lambda, k = e cos(varpi), h = e sin(varpi),
    // q = sin(i/2) cos(node), p = sin(i/2) sin(node), referred to the
    // theory's Uranian equatorial frame.
    double n, lambda, k, h, q, p;
};

// t = TT days from JD 2444239.5; index 0..4 Miranda, Ariel, Umbriel,
// Titania, Oberon.
Gust86Elements ComputeGust86Elements(double t, int index);

// The theory's frame (z toward the pole alpha 76.6067, delta 15.0320 deg of
// the B1950 equator) to the J2000 equator.
Mat3 Gust86FrameToJ2000();

} // namespace ephemlib::sat
