/*
 * Moves a body along its Kepler ellipse to a given time offset, and gives its heliocentric J2000
 * equatorial position and right ascension. It also gives the Earth's heliocentric right ascension
 * at a date.
 */
#include "minorplanets/conversion/kepler_position.h"

#include "minorplanets/positions/minor_planet_positions.h"

#include "core/bodies/body_id.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr int MaxKeplerIterations = 100;

double RightAscensionOf(double x, double y)
{
    const double alpha = std::atan2(y, x);
    // The range is (0, 2pi], so a direction along +x reads 2pi rather than 0.
    return alpha > 0.0 ? alpha : alpha + TwoPi;
}

} // namespace

double KeplerPosition(const double elements[7], double dt, double position[3])
{
    const double a = elements[0];
    const double e = elements[1];
    // The mean anomaly advances by n per day, with dt in days from the elements epoch.
    const double M = elements[5] + elements[6] * dt;
    double E = M;
    for (int k = 0; k < MaxKeplerIterations; ++k) {
        // Each Newton step solves E - e sin E = M, starting from E = M. The loop stops when the
        // step drops to 1e-10 or becomes NaN, or after 100 steps.
        const double correction = (M + e * std::sin(E) - E) / (1.0 - e * std::cos(E));
        E += correction;
        if (!(std::fabs(correction) > 1e-10))
            break;
    }
    const double xOrbit = a * (std::cos(E) - e);
    const double yOrbit = a * std::sqrt(1.0 - e * e) * std::sin(E);

    const double cosNode = std::cos(elements[3]), sinNode = std::sin(elements[3]);
    const double cosI = std::cos(elements[2]), sinI = std::sin(elements[2]);
    const double cosW = std::cos(elements[4]), sinW = std::sin(elements[4]);
    // Orbital plane to the J2000 ecliptic: about z by w, about x by i, about z by the node.
    const double xw = xOrbit * cosW - yOrbit * sinW;
    const double yw = xOrbit * sinW + yOrbit * cosW;
    const double x = xw * cosNode - yw * cosI * sinNode;
    const double y = xw * sinNode + yw * cosI * cosNode;
    const double z = yw * sinI;
    // Ecliptic to equator: a rotation of -obliquity about x.
    const double cosEps = std::cos(MinorPlanetObliquity), sinEps = std::sin(MinorPlanetObliquity);
    position[0] = x;
    position[1] = y * cosEps - z * sinEps;
    position[2] = y * sinEps + z * cosEps;
    return RightAscensionOf(position[0], position[1]);
}

double EarthRightAscension(double jd)
{
    double state[8];
    // On failure the function returns 0, which RightAscensionOf never yields, so 0 marks the
    // failure.
    if (ComputeBodyState(InstantFromJD(TimeScaleTT, jd), EarthId, SunId, "00N0", state))
        return 0.0;
    return RightAscensionOf(state[0], state[1]);
}
