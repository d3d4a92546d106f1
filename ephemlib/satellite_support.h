// Shared pieces of the satellite theories: small vector algebra, the frames
// the published theories are referred to, the two-body ellipse and the
// symmetric-difference velocity used where a theory gives positions only.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace ephemlib::sat {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

inline constexpr double kDegree = std::numbers::pi / 180.0;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
// IAU 2012 astronomical unit.
inline constexpr double kKmPerAu = 149597870.7;
inline constexpr double kJ2000 = 2451545.0;
// B1950.0 (Besselian epoch) as a TT Julian date.
inline constexpr double kB1950 = 2433282.4235;

Vec3 Apply(const Mat3& m, const Vec3& v);
Mat3 Multiply(const Mat3& a, const Mat3& b);
Mat3 Transpose(const Mat3& m);
Mat3 RotationX(double angle); // frame rotation: v' = R v, as in ERFA
Mat3 RotationZ(double angle);
Vec3 Scaled(const Vec3& v, double factor);

// Mean ecliptic and equinox of a TT date to the J2000 mean equator and
// equinox (IAU 1976 precession, IAU 1980 obliquity).
Mat3 EclipticOfDateToJ2000(double jdTT);
// Mean equator and equinox of a TT date to the J2000 mean equator.
Mat3 EquatorOfDateToJ2000(double jdTT);
// Mean ecliptic and equinox of B1950.0 to the J2000 mean equator.
Mat3 EclipticB1950ToJ2000();

// Zeroes a state and reports failure (true), the library's convention.
bool FailWithZeroState(double st[6]);
bool FailWithZeroPosition(double p[3]);
bool AllFinite(const double* values, int count);

// Eccentric anomaly E of E - e sin E = M (0 <= e < 1).
double SolveKepler(double meanAnomaly, double e);

// State in the plane frame of an ellipse given by a, e, i, node, argument
// of periapsis and mean anomaly (angles radians), gm in the units of a^3
// per time^2. The velocity is the two-body one (per the time unit of gm).
void EllipseState(double gm, double a, double e, double inclination, double node,
                  double periapsis, double meanAnomaly, Vec3& position, Vec3& velocity);

// Velocity of position(t) at t by the five-point symmetric difference with
// step h: error of order h^4 times the fifth derivative.
template <class PositionAt>
Vec3 DifferenceVelocity(PositionAt position, double t, double h)
{
    const Vec3 p1 = position(t + h), m1 = position(t - h);
    const Vec3 p2 = position(t + 2 * h), m2 = position(t - 2 * h);
    Vec3 v{};
    for (int k = 0; k < 3; ++k)
        v[k] = (8.0 * (p1[k] - m1[k]) - (p2[k] - m2[k])) / (12.0 * h);
    return v;
}

// Writes position and velocity into st; true (failure, zeroed) if any
// component is not finite.
bool StoreState(const Vec3& position, const Vec3& velocity, double st[6]);
// Writes the position into p; true (failure, zeroed) if a component is not
// finite.
bool StorePosition(const Vec3& position, double p[3]);

} // namespace ephemlib::sat
