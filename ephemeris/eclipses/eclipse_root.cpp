/*
 * Finds the instant where a shadow point begins or stops existing. It walks coarsely to a time
 * that has a point, walks back to a time without one, then bisects between the two.
 */
#include "ephemeris/eclipses/eclipse_root.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int MaximumSteps = 30;
constexpr int MaximumHalvings = 100;
constexpr double Tolerance = 1.1574e-05;

} // namespace

double FindEclipseRoot(bool findEnd, double t, const EclipsePointFunction& f, SolarEclipse& eclipse)
{
    // For an end, the first walk goes backward and the probe walks forward, since the probe
    // subtracts step.
    const double step = findEnd ? -EclipseRootStep : EclipseRootStep;
    int steps = 0;
    while (!PointExists(f(eclipse, t))) {
        if (++steps > MaximumSteps)
            return DBL_MAX;
        t += step;
    }
    // `inside` always holds a time with a point and `outside` one without, so the result lies on
    // the existing side.
    double inside = t;
    double probe = t;
    steps = 0;
    do {
        if (++steps > MaximumSteps)
            return DBL_MAX;
        probe -= step;
    } while (PointExists(f(eclipse, probe)));
    double outside = probe;
    for (int halving = 0; halving < MaximumHalvings; ++halving) {
        if (std::fabs(inside - outside) < Tolerance)
            return inside;
        const double mid = (outside + inside) / 2.0;
        if (PointExists(f(eclipse, mid)))
            inside = mid;
        else
            outside = mid;
    }
    return DBL_MAX;
}
