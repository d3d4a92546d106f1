// State vectors to orbital elements and back, for every kind of conic.
#include "ephemlib/impl.h"
#include "ephemlib/kepler_equations.h"
#include "ephemlib/rotation3.h"

#include "ephemlib/angle_range.h"

#include <cmath>

namespace ephemlib::impl {

namespace {

bool AllFinite(const double* v, int n)
{
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(v[k])) return false;
    return true;
}

bool Failed(double* out, int n)
{
    for (int k = 0; k < n; ++k) out[k] = 0.0;
    return true;
}

} // namespace

// Angles where the orbit leaves them undefined: for i = 0 the node is 0 and
// omega is the longitude of perihelion; for e = 0 omega is 0 and the
// anomalies count from the node (from the x axis when i = 0 too).
bool Classel(const double st[6], double el[8], double mu)
{
    if (!AllFinite(st, 6) || !(mu > 0.0) || !std::isfinite(mu)) return Failed(el, 8);
    const Vector3 r{{st[0], st[1], st[2]}}, v{{st[3], st[4], st[5]}};
    const Vector3 h = Cross(r, v);
    const double rn = Norm(r), hn = Norm(h);
    if (!(rn > 0.0) || !(hn > 0.0)) return Failed(el, 8); // at the centre or falling straight in
    const Vector3 w{{h[0] / hn, h[1] / hn, h[2] / hn}};

    // Eccentricity vector and the in-plane axes: toward the node and 90
    // degrees further along the motion.
    const Vector3 vxh = Cross(v, h);
    const Vector3 ev{{vxh[0] / mu - r[0] / rn, vxh[1] / mu - r[1] / rn, vxh[2] / mu - r[2] / rn}};
    // Below this the eccentricity is rounding and the orbit a circle.
    double e = Norm(ev);
    if (e < 1e-14) e = 0.0;
    const double inclination = std::atan2(std::hypot(w[0], w[1]), w[2]);
    const double node = std::hypot(w[0], w[1]) > 0.0 ? ZeroToTwoPi(std::atan2(w[0], -w[1])) : 0.0;
    const Vector3 toNode{{std::cos(node), std::sin(node), 0.0}};
    const Vector3 across = Cross(w, toNode);
    auto angleInPlane = [&](const Vector3& x) { return std::atan2(Dot(x, across), Dot(x, toNode)); };

    const double u = ZeroToTwoPi(angleInPlane(r));
    const double perihelion = e > 0.0 ? ZeroToTwoPi(angleInPlane(ev)) : 0.0;
    const double nu = u - perihelion;
    const double p = hn * hn / mu; // semi-latus rectum

    double a = 0.0, meanMotion = 0.0;
    if (IsParabolic(e)) {
        a = p / (1.0 + e); // perihelion distance
        meanMotion = std::sqrt(mu / (2.0 * a * a * a));
    } else {
        a = p / (1.0 - e * e); // negative for a hyperbola
        meanMotion = std::sqrt(mu / std::abs(a * a * a));
    }
    el[0] = a;
    el[1] = e;
    el[2] = inclination;
    el[3] = node;
    el[4] = perihelion;
    el[5] = MeanAnomalyOfTrue(e, nu);
    el[6] = meanMotion;
    el[7] = u;
    return AllFinite(el, 8) ? false : Failed(el, 8);
}

bool Posvel(const double el[7], double st[6], double mu)
{
    if (!AllFinite(el, 6) || !(mu > 0.0) || !std::isfinite(mu)) return Failed(st, 6);
    const double a = el[0], e = el[1];
    if (!(e >= 0.0) || a == 0.0) return Failed(st, 6);
    double p = 0.0;
    if (IsParabolic(e))
        p = 2.0 * std::abs(a);
    else if (e < 1.0)
        p = a * (1.0 - e * e);
    else
        p = std::abs(a) * (e * e - 1.0);
    if (!(p > 0.0)) return Failed(st, 6); // an ellipse with a <= 0
    double nu = 0.0;
    if (!TrueAnomalyOfMean(e, el[5], nu)) return Failed(st, 6);

    const double r = p / (1.0 + e * std::cos(nu));
    const double speed = std::sqrt(mu / p);
    const Vector3 position{{r * std::cos(nu), r * std::sin(nu), 0.0}};
    const Vector3 velocity{{-speed * std::sin(nu), speed * (e + std::cos(nu)), 0.0}};
    const Matrix3 toEcliptic = Transposed(RotZ(el[4]) * RotX(el[2]) * RotZ(el[3]));
    const Vector3 x = toEcliptic * position, xdot = toEcliptic * velocity;
    for (int k = 0; k < 3; ++k) {
        st[k] = x[k];
        st[3 + k] = xdot[k];
    }
    return AllFinite(st, 6) ? false : Failed(st, 6);
}

} // namespace ephemlib::impl
