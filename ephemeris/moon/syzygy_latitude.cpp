#include "ephemeris/moon/syzygy_latitude.h"

#include "core/bodies/body_id.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

#include <cmath>

namespace {

// Limits of |beta| (radians).
constexpr double NoSolarEclipseLatitude = 0.0275858984551326;   // 1.58056 degrees
constexpr double CentralLatitude = 0.01522314958683943;         // 0.87222 degrees
constexpr double MaybeCentralLatitude = 0.01820960186247417;    // 1.04333 degrees
constexpr double PartialLatitude = 0.024594598042686763;        // 1.40917 degrees
constexpr double NoLunarEclipseLatitude = 0.02811;              // 1.6106 degrees

} // namespace

double MoonAbsoluteEclipticLatitude(double jdTT)
{
    TwoPartJD d = SplitJD(InstantFromJD(TimeScaleTT, jdTT));
    double equatorial[6], ecliptic[6];
    if (Planet(d, MoonId, equatorial))
        return M_PI / 2;
    EquaToEcli2000Ex(equatorial, ecliptic);
    const double r = std::sqrt(ecliptic[0] * ecliptic[0] + ecliptic[1] * ecliptic[1] + ecliptic[2] * ecliptic[2]);
    return std::fabs(std::asin(ecliptic[2] / r));
}

const char* SolarEclipseButtonText(double beta)
{
    if (beta >= NoSolarEclipseLatitude)
        return "";
    if (beta < CentralLatitude)
        return "Central ";
    if (beta < MaybeCentralLatitude)
        return "Central?";
    if (beta < PartialLatitude)
        return "Partial ";
    return "Partial?";
}

bool LunarEclipsePossible(double beta)
{
    return beta <= NoLunarEclipseLatitude;
}
