// Kepler's equation: elliptic, parabolic (Barker) and hyperbolic.
#include "ephemlib/kepler_equations.h"

#include <cmath>

namespace ephemlib {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// E - e sin E = M by Newton's method from a start that keeps it monotone
// (Danby's E0 = M + 0.85 e sign(sin M)), M reduced to [-pi, pi).
bool SolveElliptic(double e, double m, double& E)
{
    m = std::remainder(m, kTwoPi);
    E = m + 0.85 * e * (std::sin(m) >= 0.0 ? 1.0 : -1.0);
    for (int k = 0; k < 60; ++k) {
        const double f = E - e * std::sin(E) - m;
        const double step = f / (1.0 - e * std::cos(E));
        E -= step;
        if (std::abs(step) <= 1e-15 * (1.0 + std::abs(E))) return true;
    }
    return std::abs(E - e * std::sin(E) - m) < 1e-12;
}

// e sinh H - H = M by Newton's method from H0 = asinh(M / e) (Gooding's
// bound for large |M|), which converges from above in |H|.
bool SolveHyperbolic(double e, double m, double& H)
{
    H = std::asinh(m / e);
    if (std::abs(m) > 6.0 * e) H = (m > 0.0 ? 1.0 : -1.0) * std::log(2.0 * std::abs(m) / e);
    for (int k = 0; k < 200; ++k) {
        const double f = e * std::sinh(H) - H - m;
        const double step = f / (e * std::cosh(H) - 1.0);
        H -= step;
        if (!std::isfinite(H)) return false;
        if (std::abs(step) <= 1e-15 * (1.0 + std::abs(H))) return true;
    }
    return false;
}

} // namespace

double MeanAnomalyOfTrue(double e, double nu)
{
    if (IsParabolic(e)) {
        const double d = std::tan(0.5 * nu);
        return d + d * d * d / 3.0;
    }
    if (e < 1.0) {
        const double E = std::atan2(std::sqrt(1.0 - e * e) * std::sin(nu), e + std::cos(nu));
        const double m = E - e * std::sin(E);
        return m < 0.0 ? m + kTwoPi : m;
    }
    const double sinhH = std::sqrt(e * e - 1.0) * std::sin(nu) / (1.0 + e * std::cos(nu));
    return e * sinhH - std::asinh(sinhH);
}

bool TrueAnomalyOfMean(double e, double m, double& nu)
{
    nu = 0.0;
    if (!std::isfinite(e) || !std::isfinite(m) || e < 0.0) return false;
    if (IsParabolic(e)) {
        // Barker's equation in closed form: D = w - 1/w, w = cbrt(3M/2 + sqrt(9M^2/4 + 1)).
        // Solved for |M| and signed afterwards, free of cancellation.
        const double b = 1.5 * std::abs(m);
        const double w = std::cbrt(b + std::sqrt(b * b + 1.0));
        nu = std::copysign(2.0 * std::atan(w - 1.0 / w), m);
        return true;
    }
    if (e < 1.0) {
        double E = 0.0;
        if (!SolveElliptic(e, m, E)) return false;
        nu = std::atan2(std::sqrt(1.0 - e * e) * std::sin(E), std::cos(E) - e);
        return true;
    }
    double H = 0.0;
    if (!SolveHyperbolic(e, m, H)) return false;
    nu = 2.0 * std::atan(std::sqrt((e + 1.0) / (e - 1.0)) * std::tanh(0.5 * H));
    return true;
}

} // namespace ephemlib
