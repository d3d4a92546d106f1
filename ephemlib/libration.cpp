// The orientation of the Moon: Cassini's laws with the mean lunar equator
// inclined by I = 1.54242 degrees, plus the physical librations rho, sigma,
// tau of Meeus, Astronomical Algorithms (2nd ed.), chapter 53 (after
// Eckhardt).
//
// As Euler angles on the mean ecliptic and equinox of the date: phi the
// longitude of the ascending node of the lunar equator (Omega + 180 degrees
// + sigma / sin I), theta its inclination (I + rho), psi the angle from that
// node to the prime meridian (F + tau - sigma cot I). These are the small
// rotations rho about the node, sigma about the axis 90 degrees further on
// the lunar equator and tau about the pole by which the physical librations
// turn the selenographic frame, so that the selenographic position of the
// Earth comes out as Meeus's optical plus physical libration.
#include "ephemlib/impl.h"
#include "ephemlib/lunar_arguments.h"

#include "ephemlib/angle_range.h"

#include <cmath>

namespace ephemlib::impl {

namespace {

constexpr double kDegree = M_PI / 180.0;
constexpr double kLunarEquatorInclination = 1.54242 * kDegree;

struct PhysicalLibration {
    double rho, sigma, tau; // radians
};

PhysicalLibration PhysicalLibrationAt(double jd, const LunarArguments& a)
{
    const double t = (jd - 2451545.0) / 36525.0;
    const double k1 = (119.75 + 131.849 * t) * kDegree;
    const double k2 = (72.56 + 20.186 * t) * kDegree;
    const double mp = a.moonAnomaly, f = a.latitude, d = a.elongation, m = a.sunAnomaly, e = a.eccentricityFactor;
    using std::cos;
    using std::sin;
    const double rho = -0.02752 * cos(mp) - 0.02245 * sin(f) + 0.00684 * cos(mp - 2 * f) - 0.00293 * cos(2 * f)
                       - 0.00085 * cos(2 * f - 2 * d) - 0.00054 * cos(mp - 2 * d) - 0.00020 * sin(mp + f)
                       - 0.00020 * cos(mp + 2 * f) - 0.00020 * cos(mp - f) + 0.00014 * cos(mp + 2 * f - 2 * d);
    const double sigma = -0.02816 * sin(mp) + 0.02244 * cos(f) - 0.00682 * sin(mp - 2 * f) - 0.00279 * sin(2 * f)
                         - 0.00083 * sin(2 * f - 2 * d) + 0.00069 * sin(mp - 2 * d) + 0.00040 * cos(mp + f)
                         - 0.00025 * sin(2 * mp) - 0.00023 * sin(mp + 2 * f) + 0.00020 * cos(mp - f)
                         + 0.00019 * sin(mp - f) + 0.00013 * sin(mp + 2 * f - 2 * d) - 0.00010 * cos(mp - 3 * f);
    const double tau = 0.02520 * e * sin(m) + 0.00473 * sin(2 * mp - 2 * f) - 0.00467 * sin(mp)
                       + 0.00396 * sin(k1) + 0.00276 * sin(2 * mp - 2 * d) + 0.00196 * sin(a.node)
                       - 0.00183 * cos(mp - f) + 0.00115 * sin(mp - 2 * d) - 0.00096 * sin(mp - d)
                       + 0.00046 * sin(2 * f - 2 * d) - 0.00039 * sin(mp - f) - 0.00032 * sin(mp - m - d)
                       + 0.00027 * sin(2 * mp - m - 2 * d) + 0.00023 * sin(k2) - 0.00014 * sin(2 * d)
                       + 0.00014 * cos(2 * mp - 2 * f) - 0.00012 * sin(mp - 2 * f) - 0.00012 * sin(2 * mp)
                       + 0.00011 * sin(2 * mp - 2 * m - 2 * d);
    return {rho * kDegree, sigma * kDegree, tau * kDegree};
}


} // namespace

void librate(double jd, double angles[3])
{
    const LunarArguments a = LunarArgumentsAt(jd);
    const PhysicalLibration p = PhysicalLibrationAt(jd, a);
    const double sinI = std::sin(kLunarEquatorInclination), cosI = std::cos(kLunarEquatorInclination);
    angles[0] = ZeroToTwoPi(a.node + M_PI + p.sigma / sinI);
    angles[1] = kLunarEquatorInclination + p.rho;
    angles[2] = ZeroToTwoPi(a.latitude + p.tau - p.sigma * cosI / sinI);
}

} // namespace ephemlib::impl
