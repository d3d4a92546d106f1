#include "minorplanets/conversion/orbit_near_earth_orbit.h"

#include "core/math/golden_section.h"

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

namespace {

// The square of the distance from the circle of 1 AU in the ecliptic of the
// orbit's point at true anomaly nu.
struct DistanceToEarthOrbit {
    double p, e, cosI, sinI, w;

    double SquaredAt(double nu) const
    {
        const double r = p / (1.0 + e * std::cos(nu));
        const double u = w + nu;
        const double inPlaneX = r * std::cos(u);
        const double inPlaneY = r * std::sin(u) * cosI;
        const double height = r * std::sin(u) * sinI;
        const double fromCircle = std::hypot(inPlaneX, inPlaneY) - 1.0;
        return fromCircle * fromCircle + height * height;
    }
};

// The least square distance between two scan points about one of its
// minima.
double LeastSquaredBetween(const DistanceToEarthOrbit& distance, double low, double high)
{
    const auto squared = [&](double nu) -> std::optional<double> { return distance.SquaredAt(nu); };
    return GoldenSectionMinimum(squared, low, high, 1e-10)->value;
}

} // namespace

double LeastDistanceToEarthOrbit(const double elements[4])
{
    const double a = elements[0];
    const double e = elements[1];
    const double i = elements[2];
    const double w = elements[3];
    if (!std::isfinite(a) || !std::isfinite(e) || !std::isfinite(i) || !std::isfinite(w) || a <= 0.0
        || e < 0.0 || e >= 1.0)
        return DBL_MAX;
    const DistanceToEarthOrbit distance {a * (1.0 - e * e), e, std::cos(i), std::sin(i), w};
    // Every minimum of a scan in half degrees of true anomaly is refined
    // between its two neighbours.
    constexpr int steps = 720;
    const double step = 2.0 * std::numbers::pi / steps;
    double values[steps];
    for (int k = 0; k < steps; ++k)
        values[k] = distance.SquaredAt(k * step);
    double least = DBL_MAX;
    for (int k = 0; k < steps; ++k) {
        const double before = values[(k + steps - 1) % steps];
        const double after = values[(k + 1) % steps];
        if (values[k] <= before && values[k] <= after)
            least = std::min(least, LeastSquaredBetween(distance, (k - 1) * step, (k + 1) * step));
    }
    return std::sqrt(least);
}
