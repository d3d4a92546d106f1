#include "ephemeris/eclipses/besselian_elements.h"

#include "core/bodies/body_id.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemeris/eclipses/eclipse_constants.h"

#include <cmath>

namespace {

struct Place {
    double ra = 0.0;
    double dec = 0.0;
    double distance = 0.0;
};

std::optional<Place> GeocentricPlace(const Instant& t, BodyId body)
{
    double state[8];
    if (ComputeBodyState(t, body, EarthId, "00NL", state))
        return std::nullopt;
    const double r = std::sqrt(state[0] * state[0] + state[1] * state[1] + state[2] * state[2]);
    if (!(r > 0.0))
        return std::nullopt;
    Place place;
    place.ra = std::atan2(state[1], state[0]);
    if (place.ra <= 0.0)
        place.ra += eclipse::TwoPi;
    place.dec = std::asin(state[2] / r);
    place.distance = r;
    return place;
}

} // namespace

std::optional<BesselianElements> BesselianElementsAt(double jdTT)
{
    const Instant t = InstantFromJD(TimeScaleTT, jdTT);
    const std::optional<Place> moon = GeocentricPlace(t, MoonId);
    if (!moon)
        return std::nullopt;
    const std::optional<Place> sun = GeocentricPlace(t, SunId);
    if (!sun)
        return std::nullopt;
    return BesselianElementsFromPlaces(moon->ra, moon->dec - eclipse::MoonDeclinationShift, moon->distance, sun->ra,
                                       sun->dec, sun->distance);
}

BesselianElements BesselianElementsFromPlaces(double moonRa, double moonDec, double moonDistance, double sunRa,
                                              double sunDec, double sunDistance)
{
    using namespace eclipse;
    // The Sun minus the Moon: the direction of the shadow axis.
    const double gx = sunDistance * std::cos(sunDec) * std::cos(sunRa) - moonDistance * std::cos(moonDec) * std::cos(moonRa);
    const double gy = sunDistance * std::cos(sunDec) * std::sin(sunRa) - moonDistance * std::cos(moonDec) * std::sin(moonRa);
    const double gz = sunDistance * std::sin(sunDec) - moonDistance * std::sin(moonDec);
    const double g = std::sqrt(gx * gx + gy * gy + gz * gz);
    BesselianElements e{};
    const double a = std::atan2(gy, gx);
    const double d = std::asin(gz / g);
    const double rm = moonDistance * EarthRadiiPerAU;
    const double h = moonRa - a;
    const double x = rm * std::cos(moonDec) * std::sin(h);
    const double y = rm * (std::sin(moonDec) * std::cos(d) - std::cos(moonDec) * std::sin(d) * std::cos(h));
    const double z = rm * (std::sin(moonDec) * std::sin(d) + std::cos(moonDec) * std::cos(d) * std::cos(h));
    const double sinF1 = SunPlusMoonRadius / g;
    const double sinF2 = SunMinusMoonRadius / g;
    const double tanF1 = std::tan(std::asin(sinF1));
    const double tanF2 = std::tan(std::asin(sinF2));
    e[ElementX] = x;
    e[ElementY] = y;
    e[ElementA] = a;
    e[ElementD] = d;
    e[ElementL1] = (z + MoonRadius / sinF1) * tanF1;
    e[ElementL2] = (z - MoonRadius / sinF2) * tanF2;
    e[ElementTanF1] = tanF1;
    e[ElementTanF2] = tanF2;
    return e;
}
