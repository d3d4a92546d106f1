/*
 * Evaluates the mean lunar arguments as quartic polynomials in Julian centuries of TT from kJ2000,
 * each reduced to one turn and given in radians, plus the eccentricity factor, which stays
 * unreduced.
 */
#include "ephemlib/lunar_arguments.h"

#include "ephemlib/two_part_date.h"

#include <cmath>

namespace ephemlib {

namespace {

constexpr double kDegree = M_PI / 180.0;

// c0 + c1 T + c2 T^2 + c3 T^3 + c4 T^4 degrees, reduced to [0, 360), in radians.
double Angle(double t, double c0, double c1, double c2, double c3, double c4)
{
    const double degrees = c0 + t * (c1 + t * (c2 + t * (c3 + t * c4)));
    // Subtracting 360 floor(x / 360) maps negative values into [0, 360) too: for the node at T =
    // 1, about -1809.09 degrees, floor gives -6, so 2160 is added and 350.91 remains.
    return (degrees - 360.0 * std::floor(degrees / 360.0)) * kDegree;
}

} // namespace

LunarArguments LunarArgumentsAt(double jdTT)
{
    const double t = (jdTT - kJ2000) / kDaysPerCentury;
    LunarArguments a;
    a.meanLongitude = Angle(t, 218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000);
    a.elongation = Angle(t, 297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000);
    a.sunAnomaly = Angle(t, 357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000, 0.0);
    a.moonAnomaly = Angle(t, 134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000);
    a.latitude = Angle(t, 93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000);
    a.node = Angle(t, 125.0445479, -1934.1362891, 0.0020754, 1.0 / 467441, -1.0 / 60616000);
    a.eccentricityFactor = 1.0 + t * (-0.002516 - 0.0000074 * t);
    return a;
}

} // namespace ephemlib
