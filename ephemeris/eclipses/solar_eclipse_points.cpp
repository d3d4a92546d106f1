#include "ephemeris/eclipses/solar_eclipse_points.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/eclipse_time.h"
#include "ephemeris/eclipses/shadow_edge.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"

#include <cmath>

using namespace eclipse;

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
    const double cosD1 = std::cos(d) * inverseRho1 * AxisRatio;
    const double sinD1 = std::sin(d) * inverseRho1;
    EclipseGeoPoint place;
    place.latitude = std::atan(InverseAxisRatio * std::tan(std::asin(eta1 * cosD1 + zeta1 * sinD1)));
    place.longitude = -RadiansIntoHalfTurn(mu - std::atan2(xi, zeta1 * cosD1 - eta1 * sinD1));
    if (place.longitude == -Pi)
        place.longitude = Pi;
    return place;
}

EclipsePoint CentralPoint(SolarEclipse& eclipse, double t)
{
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

namespace {

// The penumbra's limits solved to the last bit (the map follows them to
// the horizon, where two rounds of the iteration below fall off the Earth);
// the umbra's keep the two rounds.
EclipsePoint PenumbraLimitPoint(SolarEclipse& eclipse, const int (&signs)[2], double t)
{
    const std::optional<ShadowEdge> edge = ShadowEdge::At(eclipse, Penumbra, t);
    if (!edge)
        return {};
    EclipsePoint point{};
    for (int slot = 0; slot < 2; ++slot) {
        const double v = signs[slot];
        if (v == 0.0)
            continue;
        const std::optional<double> height = edge->LimitHeight(v);
        if (!height)
            continue;
        const EclipseGeoPoint place = edge->PlaceFor(v, *height);
        point[0] = static_cast<double>(static_cast<int>(point[0]) | (1 << slot));
        point[1 + 2 * slot] = place.longitude;
        point[2 + 2 * slot] = place.latitude;
    }
    return point;
}

} // namespace

EclipsePoint LimitPoint(SolarEclipse& eclipse, int which, int shadow, double t)
{
    const bool total = eclipse.type == TotalEclipse;
    int signs[2];
    if (which == SouthernLimit) {
        signs[0] = 0;
        signs[1] = total ? 1 : -1;
    } else {
        signs[0] = total ? -1 : 1;
        signs[1] = which == NorthernLimit ? 0 : (total ? 1 : -1);
    }
    if (shadow == Penumbra)
        return PenumbraLimitPoint(eclipse, signs, t);
    // The rates of l1 and l2 enter too, so six of them are evaluated.
    if (EvaluateElements(eclipse, ElementCount, t) || EvaluateElementRates(eclipse, 6, t))
        return {};
    const BesselianElements& e = eclipse.elements;
    const BesselianElements& r = eclipse.rates;
    const double x = e[ElementX];
    const double y = e[ElementY];
    const double d = e[ElementD];
    const double l = shadow == Umbra ? e[ElementL2] : e[ElementL1];
    const double tanF = shadow == Umbra ? e[ElementTanF2] : e[ElementTanF1];
    const double lRate = shadow == Umbra ? r[ElementL2] : r[ElementL1];
    const double muRate = SiderealRatePerHour - r[ElementA];
    const double mu = AxisHourAngle(eclipse, t);
    const double rho1 = Rho1(d);
    const double rho2 = Rho2(d);
    const double sinD = std::sin(d);
    const double cosD = std::cos(d);
    const double sinD1MinusD2 = EarthEccentricity2 * sinD * cosD / (rho1 * rho2);
    const double cosD1MinusD2 = AxisRatio / (rho1 * rho2);
    const double A = -lRate - muRate * x * tanF * cosD;
    const double B = -r[ElementY] + muRate * x * sinD;
    const double C = r[ElementX] + muRate * y * sinD + muRate * l * tanF * cosD;
    const double y1 = y / rho1;

    EclipsePoint point{};
    for (int slot = 0; slot < 2; ++slot) {
        const double v = signs[slot];
        if (v == 0.0)
            continue;
        double Q = std::atan2(B, C);
        double L = l;
        bool onEarth = true;
        for (int round = 0; round < 2 && onEarth; ++round) {
            const double xi = x + v * L * std::sin(Q);
            const double eta1 = y1 + v * L * std::cos(Q) / rho1;
            const double zeta1Squared = 1.0 - xi * xi - eta1 * eta1;
            if (zeta1Squared < 0.0) {
                onEarth = false;
                break;
            }
            const double zeta = rho2 * (std::sqrt(zeta1Squared) * cosD1MinusD2 - eta1 * sinD1MinusD2);
            L = l - zeta * tanF;
            Q = std::atan2(B - zeta * r[ElementD] + v * A / std::cos(Q), C - zeta * muRate * cosD);
        }
        if (!onEarth)
            continue;
        const double xi = x + v * L * std::sin(Q);
        const double eta1 = y1 + v * L * std::cos(Q) / rho1;
        const double zeta1Squared = 1.0 - xi * xi - eta1 * eta1;
        if (zeta1Squared < 0.0)
            continue;
        const EclipseGeoPoint place = FundamentalToGeographic(xi, eta1, std::sqrt(zeta1Squared), mu, d);
        point[0] = static_cast<double>(static_cast<int>(point[0]) | (1 << slot));
        point[1 + 2 * slot] = place.longitude;
        point[2 + 2 * slot] = place.latitude;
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
