// What the Moon's event series share: their angles are in degrees, reduced
// to one turn before a sine or cosine is taken, and their periodic terms are
// tables of integer multipliers of the fundamental arguments.
#pragma once

#include <cmath>

namespace moon_series {

inline double Radians(double degrees)
{
    return std::fmod(degrees, 360.0) * (M_PI / 180.0);
}

inline double SinDegrees(double degrees) { return std::sin(Radians(degrees)); }
inline double CosDegrees(double degrees) { return std::cos(Radians(degrees)); }

} // namespace moon_series
