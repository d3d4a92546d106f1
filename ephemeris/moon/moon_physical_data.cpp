#include "ephemeris/moon/moon_physical_data.h"

#include "ephemeris/moon/moon_phase_series.h"

#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/sidereal_time.h"
#include "core/engine/station.h"
#include "core/math/rotations.h"
#include "core/time/time_scales.h"
#include "ephemlib/ephemlib.h"

#include <cmath>

namespace {

constexpr double DegreesPerRadian = 180.0 / M_PI;
constexpr double EarthRadiusOverAU = 0.0000426352327075245;
constexpr double MoonRadiusOverEarthRadius = 0.272493;
constexpr double LightSecondsPerAU = 499.004782;
constexpr double LunationsPerDay = 0.033863191993060024;
constexpr double LunationOrigin = 2423420.0;

struct Direction {
    double alpha, delta, distance;
};

Direction DirectionOf(const double v[3])
{
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    double alpha = std::atan2(v[1], v[0]);
    if (alpha < 0.0)
        alpha += 2.0 * M_PI;
    return {alpha, std::asin(v[2] / r), r};
}

// Into [0, 360).
double Turn(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0)
        d += 360.0;
    return d >= 360.0 ? 0.0 : d;
}

double Haversine(double x)
{
    return (1.0 - std::cos(x)) / 2.0;
}

bool StateOf(Instant t, BodyId body, BodyId centre, const char* code, double state[8])
{
    if (ComputeBodyState(t, body, centre, code, state))
        return false;
    return state[0] != 0.0 || state[1] != 0.0 || state[2] != 0.0;
}

} // namespace

bool MoonPhysicalData(Instant t, MoonOrientation& angles, int type, MoonApparentSize* size)
{
    const char* code = type == MoonDataTopocentric ? "T0NA" : "00NA";
    const BodyId centre = type == MoonDataSunSelenographic ? SunId : EarthId;
    double state[8];
    if (!StateOf(t, MoonId, centre, code, state))
        return true;
    const Direction moon = DirectionOf(state);

    const double jd = InstantToTTJD(t);
    double euler[3];
    librate(jd, euler);
    const double phi = euler[0], theta = euler[1], psi = euler[2];
    double nutation[2];
    NutationByModel(t, nutation);
    const double epsilon = MeanObliquityByModel(t) + nutation[1];

    // True equator to the true ecliptic of the date, to its mean equinox,
    // then into the Moon's frame by the Euler angles of the libration.
    double v[3] = {state[0], state[1], state[2]};
    RotateAboutAxis(epsilon, 'X', v);
    RotateAboutAxis(nutation[0], 'Z', v);
    RotateAboutAxis(phi, 'Z', v);
    RotateAboutAxis(theta, 'X', v);
    RotateAboutAxis(psi, 'Z', v);
    double l = std::atan2(v[1], v[0]);
    if (l < 0.0)
        l += 2.0 * M_PI;
    const double b = std::asin(v[2] / moon.distance);
    angles.librationLongitude = (l - M_PI) * DegreesPerRadian;
    angles.librationLatitude = -b * DegreesPerRadian;

    // The node of the lunar equator, counted from the true equinox.
    const double node = phi + nutation[0] + M_PI;
    const double inclination = std::acos(std::sin(theta) * std::sin(epsilon) * std::cos(node)
                                         + std::cos(theta) * std::cos(epsilon));
    const double alpha0 = std::atan2(-std::sin(theta) * std::sin(node),
                                     std::sin(epsilon) * std::cos(theta) - std::cos(node) * std::sin(theta) * std::cos(epsilon));
    double p = std::asin(-std::cos(moon.alpha - alpha0) * std::sin(inclination) / std::cos(b));
    if (p < 0.0)
        p += 2.0 * M_PI;
    angles.axisPositionAngle = p * DegreesPerRadian;

    if (type == MoonDataSunSelenographic || !size)
        return false;

    const double sinParallax = EarthRadiusOverAU / moon.distance;
    if (type == MoonDataTopocentric) {
        double geocentric[8];
        if (!StateOf(t, MoonId, EarthId, "00NA", geocentric))
            return true;
        const Direction g = DirectionOf(geocentric);
        size->parallax = 2.0 * std::asin(std::sqrt(Haversine(g.alpha - moon.alpha) * std::cos(moon.delta) * std::cos(g.delta)
                                                   + Haversine(g.delta - moon.delta)))
                         * DegreesPerRadian;
    } else {
        size->parallax = std::asin(sinParallax) * DegreesPerRadian;
    }
    size->semidiameter = std::asin(MoonRadiusOverEarthRadius * sinParallax) * DegreesPerRadian;
    size->lightTime = moon.distance * LightSecondsPerAU;
    if (type == MoonDataTopocentric) {
        double record[ObliquityRecordSize];
        ObliquityAndNutation(t, record);
        double sidereal[SiderealTimeValueCount];
        SiderealTimes(t, sidereal, record);
        const double hourAngle = sidereal[4] - moon.alpha;
        const double latitude = CurrentStationRecord().latitudeDegrees / DegreesPerRadian;
        const double q = std::atan2(std::sin(hourAngle), std::tan(latitude) * std::cos(moon.delta)
                                                             - std::sin(moon.delta) * std::cos(hourAngle));
        size->parallacticAngle = Turn(q * DegreesPerRadian);
    }
    return false;
}

bool MoonAgeAndLunation(Instant t, MoonIllumination& out)
{
    double moonState[8], sunState[8];
    if (!StateOf(t, MoonId, EarthId, "00NA", moonState) || !StateOf(t, SunId, EarthId, "00NA", sunState))
        return true;
    MoonOrientation sunPlace;
    if (MoonPhysicalData(t, sunPlace, MoonDataSunSelenographic, nullptr))
        return true;

    const double jd = InstantToTTJD(t);
    const double newMoon = LastNewMoon(jd);
    out[0] = std::rint((newMoon - LunationOrigin) * LunationsPerDay);
    // The last new Moon is never after the date, so the age is the time
    // since it, which may exceed the mean month in a long lunation.
    out[1] = jd - newMoon;

    const Direction moon = DirectionOf(moonState);
    const Direction sun = DirectionOf(sunState);
    const double dAlpha = sun.alpha - moon.alpha;
    const double elongation = std::acos(std::cos(sun.delta) * std::cos(moon.delta) * std::cos(dAlpha)
                                        + std::sin(sun.delta) * std::sin(moon.delta));
    double phaseAngle = std::atan2(sun.distance * std::sin(elongation), moon.distance - sun.distance * std::cos(elongation));
    if (phaseAngle <= 0.0)
        phaseAngle += 2.0 * M_PI;
    out[2] = (1.0 + std::cos(phaseAngle)) / 2.0;
    out[3] = phaseAngle * DegreesPerRadian;
    // West of the Sun: the Moon's right ascension below the Sun's, the
    // difference taken across 0h the short way.
    const bool west = std::sin(moon.alpha - sun.alpha) < 0.0;
    out[4] = (west ? -elongation : elongation) * DegreesPerRadian;
    const double limb = std::atan2(std::cos(sun.delta) * std::sin(dAlpha),
                                   std::sin(sun.delta) * std::cos(moon.delta)
                                       - std::cos(sun.delta) * std::sin(moon.delta) * std::cos(dAlpha));
    out[5] = Turn(limb * DegreesPerRadian);
    out[6] = Turn(sunPlace.librationLongitude);
    out[7] = sunPlace.librationLatitude;
    return false;
}
