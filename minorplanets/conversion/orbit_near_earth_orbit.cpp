#include "minorplanets/conversion/orbit_near_earth_orbit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

bool OrbitNearEarthOrbit(const double elements[4], double out[4])
{
    const double a = elements[0];
    const double e = elements[1];
    const double i = elements[2];
    const double w = elements[3];
    for (int k = 0; k < 4; ++k)
        out[k] = DBL_MAX;
    if (!std::isfinite(a) || !std::isfinite(e) || !std::isfinite(i) || !std::isfinite(w) || a <= 0.0 ||
        e < 0.0 || e >= 1.0)
        return true;

    const double p = a * (1.0 - e * e);
    const double q = a * (1.0 - e);
    const double Q = a * (1.0 + e);
    const double sinI = std::sin(i);
    if (q > 1.0) {
        if (q < 1.05)
            out[0] = std::fabs(sinI * std::sin(w));
    } else if (Q >= 1.0) {
        // 1 + e cos(nu) = p at r = 1; for a circle at 1 AU every point is.
        const double c = e > 0.0 ? std::clamp((p - 1.0) / e, -1.0, 1.0) : 1.0;
        const double nu = e > 0.0 ? std::acos(c) : 0.0;
        out[0] = e > 0.0 ? std::fabs(sinI * std::sin(w + nu)) : 0.0;
        out[1] = e > 0.0 ? std::fabs(sinI * std::sin(w + 2.0 * std::numbers::pi - nu)) : 0.0;
    }
    out[2] = std::fabs(p / (1.0 + e * std::cos(w)) - 1.0);
    out[3] = std::fabs(p / (1.0 + e * std::cos(w + std::numbers::pi)) - 1.0);
    return false;
}
