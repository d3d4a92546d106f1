// Reduction of angles to one turn.
#pragma once

#include <cmath>

namespace ephemlib {

// a reduced to [0, 2 pi).
inline double ZeroToTwoPi(double a)
{
    const double r = a - 2.0 * M_PI * std::floor(a / (2.0 * M_PI));
    return r >= 2.0 * M_PI ? 0.0 : r;
}

} // namespace ephemlib
