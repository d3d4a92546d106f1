#include "satellite_support.h"

#include <erfa.h>

namespace ephemlib::sat {

namespace {

Mat3 FromErfa(double r[3][3])
{
    Mat3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
    return m;
}

} // namespace

Vec3 Apply(const Mat3& m, const Vec3& v)
{
    Vec3 out{};
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

Mat3 Multiply(const Mat3& a, const Mat3& b)
{
    Mat3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return out;
}

Mat3 Transpose(const Mat3& m)
{
    Mat3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = m[j][i];
    return out;
}

Mat3 RotationX(double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return Mat3{Vec3{1.0, 0.0, 0.0}, Vec3{0.0, c, s}, Vec3{0.0, -s, c}};
}

Mat3 RotationZ(double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return Mat3{Vec3{c, s, 0.0}, Vec3{-s, c, 0.0}, Vec3{0.0, 0.0, 1.0}};
}

Vec3 Scaled(const Vec3& v, double factor)
{
    return Vec3{v[0] * factor, v[1] * factor, v[2] * factor};
}

Mat3 EquatorOfDateToJ2000(double jdTT)
{
    double p[3][3];
    eraPmat76(jdTT, 0.0, p); // J2000 mean equator to that of the date
    return Transpose(FromErfa(p));
}

Mat3 EclipticOfDateToJ2000(double jdTT)
{
    // Ecliptic to equator of date: rotate the frame about x by -obliquity.
    const Mat3 eclipticToEquator = RotationX(-eraObl80(jdTT, 0.0));
    return Multiply(EquatorOfDateToJ2000(jdTT), eclipticToEquator);
}

Mat3 EclipticB1950ToJ2000()
{
    return EclipticOfDateToJ2000(kB1950);
}

bool FailWithZeroState(double st[6])
{
    for (int k = 0; k < 6; ++k) st[k] = 0.0;
    return true;
}

bool FailWithZeroPosition(double p[3])
{
    for (int k = 0; k < 3; ++k) p[k] = 0.0;
    return true;
}

bool AllFinite(const double* values, int count)
{
    for (int k = 0; k < count; ++k)
        if (!std::isfinite(values[k])) return false;
    return true;
}

double SolveKepler(double meanAnomaly, double e)
{
    const double m = std::remainder(meanAnomaly, kTwoPi);
    double ecc = e < 0.8 ? m : std::numbers::pi * (m < 0 ? -1.0 : 1.0);
    for (int round = 0; round < 50; ++round) {
        const double step = (ecc - e * std::sin(ecc) - m) / (1.0 - e * std::cos(ecc));
        ecc -= step;
        if (std::fabs(step) < 1e-15) break;
    }
    return ecc;
}

void EllipseState(double gm, double a, double e, double inclination, double node,
                  double periapsis, double meanAnomaly, Vec3& position, Vec3& velocity)
{
    const double ecc = SolveKepler(meanAnomaly, e);
    const double cosE = std::cos(ecc), sinE = std::sin(ecc);
    const double root = std::sqrt(1.0 - e * e);
    const double n = std::sqrt(gm / (a * a * a));
    // Perifocal coordinates.
    const double xp = a * (cosE - e), yp = a * root * sinE;
    const double rate = n / (1.0 - e * cosE);
    const double vxp = -a * sinE * rate, vyp = a * root * cosE * rate;
    // Perifocal to reference frame: Rz(-node) Rx(-i) Rz(-periapsis).
    const Mat3 toReference =
        Multiply(RotationZ(-node), Multiply(RotationX(-inclination), RotationZ(-periapsis)));
    position = Apply(toReference, Vec3{xp, yp, 0.0});
    velocity = Apply(toReference, Vec3{vxp, vyp, 0.0});
}

bool StoreState(const Vec3& position, const Vec3& velocity, double st[6])
{
    for (int k = 0; k < 3; ++k) {
        st[k] = position[k];
        st[k + 3] = velocity[k];
    }
    if (!AllFinite(st, 6)) return FailWithZeroState(st);
    return false;
}

bool StorePosition(const Vec3& position, double p[3])
{
    for (int k = 0; k < 3; ++k) p[k] = position[k];
    if (!AllFinite(p, 3)) return FailWithZeroPosition(p);
    return false;
}

} // namespace ephemlib::sat
