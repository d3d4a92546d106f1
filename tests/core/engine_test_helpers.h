// Small helpers of the position-engine tests on the recording fake.
#pragma once

#include "tests/support/recording_ephemlib.h"

namespace engine_test {

// A body at rest at (x, y, z), or moving at (vx, vy, vz) AU/day from J2000.
inline testing_support::LinearMotion At(double x, double y, double z, double vx = 0, double vy = 0, double vz = 0)
{
    testing_support::LinearMotion m;
    m.position[0] = x, m.position[1] = y, m.position[2] = z;
    m.velocity[0] = vx, m.velocity[1] = vy, m.velocity[2] = vz;
    return m;
}

// True when all eight values of a state vector are 0 (a void request).
inline bool AllZero(const double s[8])
{
    for (int k = 0; k < 8; ++k)
        if (s[k] != 0.0)
            return false;
    return true;
}

} // namespace engine_test
