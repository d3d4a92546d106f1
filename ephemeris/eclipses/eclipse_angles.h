// Reductions of the angles the eclipse tables store.
#pragma once

#include <cmath>

namespace eclipse {

// Into (-period/2, period/2].
inline double ReduceSymmetric(double angle, double period)
{
    double r = std::fmod(angle, period);
    if (r > period / 2.0)
        r -= period;
    else if (r <= -period / 2.0)
        r += period;
    return r;
}

// Into [0, period).
inline double ReducePositive(double angle, double period)
{
    double r = std::fmod(angle, period);
    if (r < 0.0)
        r += period;
    return r >= period ? 0.0 : r;
}

inline double RadiansIntoHalfTurn(double angle) { return ReduceSymmetric(angle, 6.283185307179586); }
inline double DegreesIntoHalfTurn(double angle) { return ReduceSymmetric(angle, 360.0); }
inline double DegreesIntoTurn(double angle) { return ReducePositive(angle, 360.0); }

} // namespace eclipse
