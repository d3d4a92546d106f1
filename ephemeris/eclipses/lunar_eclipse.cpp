#include "ephemeris/eclipses/lunar_eclipse.h"

#include "core/engine/position_engine.h"
#include "core/math/spherical.h"
#include "core/time/julian_day.h"
#include "shell/frame/app_settings.h"

#include <cmath>

namespace {

constexpr double EarthRadiusAU = 4.263520904769e-05;
constexpr double MoonRadiusAU = 1.1617802466171474e-05;
constexpr double SunRadiusAU = 0.004652472638342832;
// Beyond this difference of right ascension there is no eclipse.
constexpr double MaximumRightAscensionGap = 0.25;

struct EnlargementRule {
    double parallaxFactor;
    double shadowFactor;
};

// Danjon's 1 + 1/85 - 1/594 goes on the Moon's parallax only; the shadow
// is not enlarged a second time. Chauvenet's 1.02 goes on the whole shadow,
// the parallax taken for the mean radius (1 - 1/594).
EnlargementRule RuleFor(int correction)
{
    if (correction == DanjonCorrection)
        return {1.0100812042, 1.0};
    return {0.998316498, 1.02};
}

// Right ascension, declination, distance and their rates per day.
struct SkyPlace {
    double alpha, delta, r, alphaRate, deltaRate;
};

bool PlaceOf(double jdTT, BodyId body, BodyId centre, const char* code, SkyPlace& place)
{
    double state[8];
    if (ComputeBodyState(InstantFromJD(TimeScaleTT, jdTT), body, centre, code, state))
        return false;
    double sph[6];
    CartesianToSphericalRates(state, sph, SphericalRadians);
    place = {sph[0], sph[1], sph[2], sph[3], sph[4]};
    return std::isfinite(sph[0]) && std::isfinite(sph[1]) && place.r > 0.0;
}

// The centre of the shadow (the Earth seen from the Sun with light time:
// the apparent anti-Sun) and the apparent Moon. The Moon's place with light
// time alone is astrometric: its barycentric light time leaves the Earth's
// motion of about 21" in it, which aberration takes out again, and which
// would put every contact some 45 s late.
bool PlacesOf(double jdTT, SkyPlace& earth, SkyPlace& moon)
{
    return PlaceOf(jdTT, EarthId, SunId, "00NL", earth) && PlaceOf(jdTT, MoonId, EarthId, "00NA", moon);
}

// Into (-pi, pi].
double Reduced(double angle)
{
    double a = std::remainder(angle, 2.0 * M_PI);
    if (a <= -M_PI)
        a += 2.0 * M_PI;
    return a;
}

} // namespace

LunarEclipseGeometry LunarEclipseAt(double jdTT, int correction)
{
    LunarEclipseGeometry g{};
    SkyPlace earth, moon;
    if (!PlacesOf(jdTT, earth, moon))
        return g;

    const double da = Reduced(moon.alpha - earth.alpha);
    const double daRate = moon.alphaRate - earth.alphaRate;
    if (std::fabs(da) > MaximumRightAscensionGap)
        return g;

    const double sdm = std::sin(moon.delta), cdm = std::cos(moon.delta);
    const double sde = std::sin(earth.delta), cde = std::cos(earth.delta);
    const double sda = std::sin(da), cda = std::cos(da);
    const double x = cdm * sda;
    const double y = sdm * cde - cdm * sde * cda;
    const double xRate = cdm * cda * daRate - sda * sdm * moon.deltaRate;
    const double yRate = moon.deltaRate * (cdm * cde + cda * sdm * sde) + daRate * sda * cdm * sde
                         - earth.deltaRate * (cda * cdm * cde + sdm * sde);

    const EnlargementRule rule = RuleFor(correction);
    const double moonParallax = std::asin(EarthRadiusAU / moon.r) * rule.parallaxFactor;
    const double moonRadius = std::asin(MoonRadiusAU / moon.r);
    const double sunParallax = std::asin(EarthRadiusAU / earth.r);
    const double sunRadius = std::asin(SunRadiusAU / earth.r);
    const double umbra = rule.shadowFactor * (moonParallax - sunRadius + sunParallax);
    const double penumbra = rule.shadowFactor * (moonParallax + sunRadius + sunParallax);

    const double n2 = xRate * xRate + yRate * yRate;
    const double cross = x * yRate - y * xRate;
    const double h = cross * cross / n2;
    const double penumbralReach = (penumbra + moonRadius) * (penumbra + moonRadius) - h;
    if (!(penumbralReach >= 0.0))
        return g;

    const double umbralReach = (umbra + moonRadius) * (umbra + moonRadius) - h;
    const double totalReach = (umbra - moonRadius) * (umbra - moonRadius) - h;
    g[0] = totalReach > 0.0                    ? TotalLunarEclipse
           : umbralReach > 0.0                    ? PartialLunarEclipse
                                                  : PenumbralLunarEclipse;
    // A phase that does not occur gets NaN (the root of a negative number).
    g[1] = std::sqrt(penumbralReach / n2);
    g[2] = std::sqrt(umbralReach / n2);
    g[3] = std::sqrt(totalReach / n2);
    g[4] = -(x * xRate + y * yRate) / n2;
    const double distance = std::sqrt(x * x + y * y);
    g[5] = (penumbra + moonRadius - distance) / (2.0 * moonRadius);
    g[6] = (umbra + moonRadius - distance) / (2.0 * moonRadius);
    return g;
}

LunarEclipseGeometry LunarEclipseAt(double jdTT)
{
    return LunarEclipseAt(jdTT, LunarEclipseCorrection.current);
}

double MoonPositionAngle(double jdTT)
{
    SkyPlace earth, moon;
    if (!PlacesOf(jdTT, earth, moon))
        return 0.0;
    const double da = moon.alpha - earth.alpha;
    const double p = std::atan2(std::sin(da) * std::cos(moon.delta),
                                std::cos(earth.delta) * std::sin(moon.delta)
                                    - std::sin(earth.delta) * std::cos(moon.delta) * std::cos(da));
    double degrees = std::fmod(p * 180.0 / M_PI + 180.0, 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees >= 360.0 ? 0.0 : degrees;
}

const char* LunarEclipseTypeName(int type)
{
    switch (type) {
    case PenumbralLunarEclipse:
        return "Penumbral";
    case PartialLunarEclipse:
        return "Partial";
    case TotalLunarEclipse:
        return "Total";
    default:
        return "";
    }
}
