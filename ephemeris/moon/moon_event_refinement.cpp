#include "ephemeris/moon/moon_event_refinement.h"

#include "ephemeris/moon/moon_apsis_series.h"
#include "ephemeris/moon/moon_declination_series.h"
#include "ephemeris/moon/moon_node_series.h"

#include "core/engine/position_engine.h"
#include "core/math/interpolation.h"
#include "core/time/julian_day.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

bool MoonState(double jdTT, const char* code, double state[8])
{
    return !ComputeBodyState(InstantFromJD(TimeScaleTT, jdTT), MoonId, EarthId, code, state) && state[6] > 0.0;
}

double LatitudeOfState(const double state[8])
{
    return std::asin(state[2] / state[6]);
}

RefinedMoonEvent Extremum(const SampledFunction& f, double t, double halfWindow)
{
    double value = 0.0;
    const double at = Interpolate3Extremum(f, value, t - halfWindow, t + halfWindow);
    if (at == DBL_MAX)
        return {DBL_MAX, DBL_MAX};
    return {at, value};
}

} // namespace

double MoonDistanceAt(double jdTT)
{
    double state[8];
    return MoonState(jdTT, "0000", state) ? state[6] : 0.0;
}

double MoonEclipticLatitudeAt(double jdTT)
{
    double state[8];
    return MoonState(jdTT, "0EN0", state) ? LatitudeOfState(state) : 0.0;
}

double MoonDeclinationAt(double jdTT)
{
    double state[8];
    return MoonState(jdTT, "00N0", state) ? LatitudeOfState(state) : 0.0;
}

RefinedMoonEvent RefineMoonApsis(int perigee, double k)
{
    return Extremum(MoonDistanceAt, MoonApsisInstant(perigee, k), perigee ? 0.03 : 0.01);
}

RefinedMoonEvent RefineMoonNode(double k)
{
    // Where the first bracket about the series instant holds no sign change
    // it is doubled, up to NodeWidestHalfWindow, and the zero taken in the
    // first that does.
    const double t = MoonNodeInstant(k);
    for (double half = NodeFirstHalfWindow;; half = std::min(2.0 * half, NodeWidestHalfWindow)) {
        const double at = Interpolate3Zero(MoonEclipticLatitudeAt, t - half, t + half);
        if (at != DBL_MAX)
            return {at, 0.0};
        if (half == NodeWidestHalfWindow)
            return {DBL_MAX, DBL_MAX};
    }
}

RefinedMoonEvent RefineMoonDeclinationExtreme(int north, double k)
{
    return Extremum(MoonDeclinationAt, MoonDeclinationExtreme(north, k), 0.03);
}
