/*
 * Converts between the shadow on the fundamental plane and places on the flattened Earth. Rho1 and
 * Rho2 scale by the declination d, FundamentalToGeographic turns a point of the scaled frame into
 * longitude and latitude, CentralPoint places the shadow's axis, and LimitPoint asks ShadowEdge
 * for the places of the limits. An EclipsePoint holds a bit mask of the places found in [0], the
 * first place in [1] and [2], and the second in [3] and [4].
 */
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/eclipse_time.h"
#include "ephemeris/eclipses/shadow_edge.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"

#include <cmath>

using namespace eclipse;

// At d = 0 this gives sqrt(1 - EarthEccentricity2), while Rho2 gives 1; at d = ±π/2 the two
// results swap.
double Rho1(double d)
{
    const double c = std::cos(d);
    return std::sqrt(1.0 - EarthEccentricity2 * c * c);
}

double Rho2(double d)
{
    const double s = std::sin(d);
    return std::sqrt(1.0 - EarthEccentricity2 * s * s);
}

double AxisHourAngle(const SolarEclipse& eclipse, double t)
{
    return AxisHourAngleDegrees(t, eclipse.elements[ElementA], HourAnglePerDeltaTSecondPoints) * RadiansPerDegree;
}

EclipseGeoPoint FundamentalToGeographic(double xi, double eta1, double zeta1, double mu, double d)
{
    const double inverseRho1 = 1.0 / Rho1(d);
    // These are the cosine and sine of the declination in the frame scaled by Rho1; the point's
    // geocentric latitude comes from asin and is turned geographic through InverseAxisRatio.
    const double cosD1 = std::cos(d) * inverseRho1 * AxisRatio;
    const double sinD1 = std::sin(d) * inverseRho1;
    EclipseGeoPoint place;
    place.latitude = std::atan(InverseAxisRatio * std::tan(std::asin(eta1 * cosD1 + zeta1 * sinD1)));
    place.longitude = -RadiansIntoHalfTurn(mu - std::atan2(xi, zeta1 * cosD1 - eta1 * sinD1));
    // A result of exactly −π is reported as π, so that meridian always reads the same.
    if (place.longitude == -Pi)
        place.longitude = Pi;
    return place;
}

EclipsePoint CentralPoint(SolarEclipse& eclipse, double t)
{
    // Failure here, or an axis that misses the Earth, returns the all-zero point, whose flags are
    // 0.
    if (EvaluateElements(eclipse, 4, t))
        return {};
    const BesselianElements& e = eclipse.elements;
    const double mu = AxisHourAngle(eclipse, t);
    const double d = e[ElementD];
    const double eta1 = e[ElementY] / Rho1(d);
    const double zeta1Squared = 1.0 - e[ElementX] * e[ElementX] - eta1 * eta1;
    if (zeta1Squared < 0.0)
        return {};
    const EclipseGeoPoint place = FundamentalToGeographic(e[ElementX], eta1, std::sqrt(zeta1Squared), mu, d);
    return {1.0, place.longitude, place.latitude, 0.0, 0.0};
}

EclipsePoint LimitPoint(SolarEclipse& eclipse, int which, int shadow, double t)
{
    // A zero sign skips its slot: a southern limit fills only slot 1, a northern limit only slot
    // 0, and any other `which` fills both. Total eclipses flip the signs.
    const bool total = eclipse.type == TotalEclipse;
    int signs[2];
    if (which == SouthernLimit) {
        signs[0] = 0;
        signs[1] = total ? 1 : -1;
    } else {
        signs[0] = total ? -1 : 1;
        signs[1] = which == NorthernLimit ? 0 : (total ? 1 : -1);
    }
    const std::optional<ShadowEdge> edge = ShadowEdge::At(eclipse, shadow, t);
    if (!edge)
        return {};
    EclipsePoint point{};
    for (int slot = 0; slot < 2; ++slot) {
        if (signs[slot] == 0)
            continue;
        // The penumbra's limits are solved to the last bit (the map follows
        // them to the horizon, where two rounds of the iteration fall off
        // the Earth); the umbra's keep the two rounds.
        const std::optional<EclipseGeoPoint> place =
            shadow == Penumbra ? edge->SolvedLimitPlace(signs[slot]) : edge->TwoRoundLimitPlace(signs[slot]);
        if (!place)
            continue;
        // Each place found sets its slot's bit, so both found gives 3 and only the second gives 2.
        point[0] = static_cast<double>(static_cast<int>(point[0]) | (1 << slot));
        point[1 + 2 * slot] = place->longitude;
        point[2 + 2 * slot] = place->latitude;
    }
    return point;
}

EclipsePoint NorthernUmbraLimitPoint(SolarEclipse& eclipse, double t)
{
    return LimitPoint(eclipse, NorthernLimit, Umbra, t);
}

EclipsePoint SouthernUmbraLimitPoint(SolarEclipse& eclipse, double t)
{
    return LimitPoint(eclipse, SouthernLimit, Umbra, t);
}
