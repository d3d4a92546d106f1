// MarsSat: Phobos and Deimos as precessing ellipses referred to their local
// Laplace planes (Phobos's lies within 0.01 deg of Mars's equator, Deimos's
// within 0.9 deg). Elements: JPL Solar System Dynamics, "Planetary Satellite
// Mean Orbital Parameters", solution MAR080 (R. A. Jacobson), epoch 1950
// Jan 1.0 TT. The periapsis advances and the node regresses uniformly with
// the published periods. Velocities are analytic: the two-body velocity for
// the anomalistic mean motion plus the rotation of the ellipse.
#include "impl.h"
#include "satellite_support.h"

#include <cmath>

namespace ephemlib::impl {

namespace {

struct MeanElements {
    double a;             // km
    double e;
    double periapsisDeg;  // argument of periapsis at the epoch
    double anomalyDeg;    // mean anomaly at the epoch
    double inclinationDeg;
    double nodeDeg;       // from the node of the Laplace plane on the J2000 equator
    double motionDeg;     // mean motion, deg/day
    double apsisYears;    // period of the argument of periapsis
    double nodeYears;     // period of the (regressing) node
    double poleRaDeg;     // pole of the Laplace plane, J2000
    double poleDecDeg;
};

constexpr double kEpoch = 2433282.5; // 1950 Jan 1.0 TT
constexpr MeanElements kMoons[2] = {
    {9376.0, 0.0151, 150.057, 91.059, 1.075, 207.784, 1128.8447569, 1.1316, 2.2617, 317.671, 52.893},
    {23458.0, 0.0002, 260.729, 325.329, 1.788, 24.525, 285.1618790, 27.3703, 54.5367, 316.657, 53.529}};

} // namespace

bool MarsSat(double t, int n, double st[6])
{
    if (n < 1 || n > 2 || !std::isfinite(t)) return sat::FailWithZeroState(st);
    using namespace sat;
    const MeanElements& m = kMoons[n - 1];
    const double days = t + kJ2000 - kEpoch;
    const double apsisRate = 360.0 / (m.apsisYears * 365.25) * kDegree;
    const double nodeRate = -360.0 / (m.nodeYears * 365.25) * kDegree;
    const double motion = m.motionDeg * kDegree;
    const double periapsis = m.periapsisDeg * kDegree + apsisRate * days;
    const double node = m.nodeDeg * kDegree + nodeRate * days;
    // The published mean motion is that of the mean longitude (360 deg over
    // it is the sidereal period); the mean anomaly runs slower by the
    // motion of the periapsis longitude.
    const double anomalyRate = motion - apsisRate - nodeRate;
    const double anomaly = std::remainder(m.anomalyDeg * kDegree + anomalyRate * days, kTwoPi);
    const double inclination = m.inclinationDeg * kDegree;
    const double gm = anomalyRate * anomalyRate * m.a * m.a * m.a; // km^3/day^2 for that motion
    Vec3 r, v;
    EllipseState(gm, m.a, m.e, inclination, node, periapsis, anomaly, r, v);
    // The ellipse turns about its own pole (periapsis) and about the
    // Laplace pole (node).
    const double si = std::sin(inclination), ci = std::cos(inclination);
    const Vec3 orbitPole{si * std::sin(node), -si * std::cos(node), ci};
    const Vec3 laplacePole{0.0, 0.0, 1.0};
    auto cross = [](const Vec3& a, const Vec3& b) {
        return Vec3{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    const Vec3 turnApsis = cross(orbitPole, r), turnNode = cross(laplacePole, r);
    for (int k = 0; k < 3; ++k) v[k] += apsisRate * turnApsis[k] + nodeRate * turnNode[k];
    // Laplace plane (x toward its ascending node on the J2000 equator) to the
    // J2000 equator.
    const double ra = m.poleRaDeg * kDegree, dec = m.poleDecDeg * kDegree;
    const Mat3 toJ2000 =
        Multiply(RotationZ(-(ra + 0.5 * std::numbers::pi)), RotationX(-(0.5 * std::numbers::pi - dec)));
    return StoreState(Scaled(Apply(toJ2000, r), 1.0 / kKmPerAu), Scaled(Apply(toJ2000, v), 1.0 / kKmPerAu), st);
}

} // namespace ephemlib::impl
