#include "ephemeris/moon/moon_event_refinement.h"

#include "ephemeris/moon/moon_apsis_series.h"
#include "ephemeris/moon/moon_declination_series.h"
#include "ephemeris/moon/moon_node_series.h"

#include "core/engine/position_engine.h"
#include "core/math/interpolation.h"
#include "core/time/julian_day.h"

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
    return MoonState(jdTT, "0E00", state) ? LatitudeOfState(state) : 0.0;
}

double MoonDeclinationAt(double jdTT)
{
    double state[8];
    return MoonState(jdTT, "0000", state) ? LatitudeOfState(state) : 0.0;
}

RefinedMoonEvent RefineMoonApsis(int perigee, double k)
{
    return Extremum(MoonDistanceAt, MoonApsisInstant(perigee, k), perigee ? 0.03 : 0.01);
}

RefinedMoonEvent RefineMoonNode(double k)
{
    const double t = MoonNodeInstant(k);
    const double at = Interpolate3Zero(MoonEclipticLatitudeAt, t - 0.01, t + 0.01);
    return {at, at == DBL_MAX ? DBL_MAX : 0.0};
}

RefinedMoonEvent RefineMoonDeclinationExtreme(int north, double k)
{
    return Extremum(MoonDeclinationAt, MoonDeclinationExtreme(north, k), 0.03);
}
