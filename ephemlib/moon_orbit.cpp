// The mean orbit of the Moon: the angles from the mean arguments of the
// lunar theory, the size and shape from the constants of the mean orbit.
#include "ephemlib/impl.h"
#include "ephemlib/lunar_arguments.h"

#include "ephemlib/angle_range.h"

#include <cmath>

namespace ephemlib::impl {

namespace {

// Mean orbit of the Moon (The Astronomical Almanac, lunar constants):
// semi-major axis 384400 km, eccentricity 0.054900489, inclination on the
// ecliptic 5.1453964 degrees.
constexpr double kSemiMajorAxisKm = 384400.0;
constexpr double kEccentricity = 0.054900489;
constexpr double kInclination = 5.1453964 * M_PI / 180.0;


} // namespace

void MoonOrbit(double jdTT, double el[7])
{
    const LunarArguments a = LunarArgumentsAt(jdTT);
    const double perigee = a.meanLongitude - a.moonAnomaly; // longitude of perigee
    el[0] = kSemiMajorAxisKm;
    el[1] = kEccentricity;
    el[2] = kInclination;
    el[3] = a.node;
    el[4] = ZeroToTwoPi(perigee - a.node);
    el[5] = a.moonAnomaly;
    el[6] = a.meanLongitude;
}

} // namespace ephemlib::impl
