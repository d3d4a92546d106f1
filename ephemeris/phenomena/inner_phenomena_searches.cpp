/*
 * Samples the engine's states of the Sun, the Earth and PhenomenaBody as functions of a TT date,
 * and finds their zeros or extrema near seeds that other searches give. Each of the four functions
 * returns DBL_MAX when a state call returns nonzero. DBL_MAX then travels as the absent date
 * through IsFound, DaysAfter and the Between helpers, which search nothing when a bound is absent.
 * EngineRefiner's single static instance supplies the refinements made on the position engine.
 */
#include "ephemeris/phenomena/inner_phenomena_searches.h"

#include "ephemeris/positions/ephemeris_selection.h"

#include "core/bodies/body_id.h"
#include "core/chebyshev/chebyshev_series.h"
#include "core/engine/body_state.h"
#include "core/engine/position_engine.h"
#include "core/math/interpolation.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/time/julian_day.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double SeedWindow = 0.2;  // days either side of a mean date
constexpr int StationSeriesOrder = 5;

Instant TT(double jd)
{
    return InstantFromJD(TimeScaleTT, jd);
}

double Length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace

// Non-finite values count as absent too, alongside the DBL_MAX marker.
bool IsFound(double jd)
{
    return jd != DBL_MAX && std::isfinite(jd);
}

double DaysAfter(double jd, double days)
{
    // Shifting an absent date keeps it DBL_MAX, so an offset never turns the marker into a date.
    return IsFound(jd) ? jd + days : DBL_MAX;
}

double StationBetween(const InnerPhenomenaRefiner& refiner, double from, double to)
{
    return IsFound(from) && IsFound(to) ? refiner.Station(from, to) : DBL_MAX;
}

double BrilliancyBetween(const InnerPhenomenaRefiner& refiner, double from, double to)
{
    return IsFound(from) && IsFound(to) ? refiner.Brilliancy(from, to) : DBL_MAX;
}

double ConjunctionFunction(double jd)
{
    double sun[8], body[8];
    if (ComputeBodyState(TT(jd), SunId, EarthId, "0EN0", sun)
        || ComputeBodyState(TT(jd), PhenomenaBody, EarthId, "0EN0", body))
        return DBL_MAX;
    // Taking the sine means the two atan2 results need no wrapping into one range.
    return std::sin(std::atan2(body[1], body[0]) - std::atan2(sun[1], sun[0]));
}

double ElongationFunction(double jd)
{
    double earth[8], body[8];
    if (BodyState(EarthId, earth, TT(jd)) || BodyState(PhenomenaBody, body, TT(jd)))
        return DBL_MAX;
    // The angle between Sun→Earth and body→Earth is the angle at the Earth between the Sun and the
    // body.
    const double toEarth[3] = {earth[0] - body[0], earth[1] - body[1], earth[2] - body[2]};
    const double c = (earth[0] * toEarth[0] + earth[1] * toEarth[1] + earth[2] * toEarth[2])
                     / (Length(earth) * Length(toEarth));
    // Clamping keeps rounding from pushing c past ±1, where acos gives NaN.
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double StationFunction(double jd)
{
    double s[8];
    if (ComputeBodyState(TT(jd), PhenomenaBody, EarthId, "00NA", s))
        return DBL_MAX;
    // This is the z component of r × v, which has the sign of the right-ascension rate.
    return s[0] * s[4] - s[1] * s[3];
}

double GreatestBrilliancyFunction(double jd)
{
    double earth[8], body[8];
    if (BodyState(EarthId, earth, TT(jd)) || BodyState(PhenomenaBody, body, TT(jd)))
        return DBL_MAX;
    double geocentric[6];
    for (int i = 0; i < 6; ++i)
        geocentric[i] = body[i] - earth[i];
    double e[6], b[6], g[6];
    CartesianToSphericalRates(earth, e, SphericalRadians);
    CartesianToSphericalRates(body, b, SphericalRadians);
    CartesianToSphericalRates(geocentric, g, SphericalRadians);
    // Index 2 holds the distance and index 5 its rate.
    const double R = e[2], dR = e[5];
    const double r = b[2], dr = b[5];
    const double D = g[2], dD = g[5];
    return (dR + dr + dD) * (r + D - R) + (dr + dD - dR) * (r + D + R)
           - 3.0 * (dr / r + dD / D) * (r + D - R) * (r + D + R);
}

double InnerPhenomenaRefiner::Conjunction(double mean) const
{
    return Interpolate3Zero(ConjunctionFunction, mean - SeedWindow, mean + SeedWindow);
}

double InnerPhenomenaRefiner::Elongation(double mean, double& degrees) const
{
    double value = DBL_MAX;
    const double jd = Interpolate3Extremum(ElongationFunction, value, mean - SeedWindow, mean + SeedWindow);
    degrees = IsFound(jd) ? value * DegreesPerRadian : 0.0;
    return jd;
}

double InnerPhenomenaRefiner::Station(double from, double to) const
{
    const double a = std::min(from, to), b = std::max(from, to);
    ChebyshevSeries series;
    ChebyshevSeriesSetUp(a, b, StationFunction, StationSeriesOrder, series);
    return SeriesRoot(a, b, false, series);
}

double InnerPhenomenaRefiner::Brilliancy(double from, double to) const
{
    return Interpolate3Zero(GreatestBrilliancyFunction, from, to);
}

const InnerPhenomenaRefiner& EngineRefiner()
{
    static const InnerPhenomenaRefiner refiner;
    return refiner;
}
