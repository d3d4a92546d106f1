// Two-body propagation by the universal variable, valid for every conic.
//
// With x the universal anomaly, z = alpha x^2 (alpha = 1/a) and Stumpff's
// functions C(z), S(z), the time of flight is
//   sqrt(mu) dt = sigma0 x^2 C + (1 - alpha r0) x^3 S + r0 x,
// sigma0 = r0.v0 / sqrt(mu); its derivative in x is the radius, always
// positive, so the root is unique and a bracketed Newton iteration finds it.
// Whole periods of an ellipse are removed first, so that long spans keep
// their precision.
#include "ephemlib/impl.h"
#include "ephemlib/rotation3.h"

#include <cmath>

namespace ephemlib::impl {

namespace {

struct Stumpff {
    double c; // C(z) = (1 - cos sqrt z) / z
    double s; // S(z) = (sqrt z - sin sqrt z) / sqrt z^3
};

Stumpff StumpffOf(double z)
{
    if (std::abs(z) < 1.0) {
        // Series: C = sum (-z)^k / (2k + 2)!, S = sum (-z)^k / (2k + 3)!.
        double c = 0.0, s = 0.0, term = 0.5, termS = 1.0 / 6.0;
        for (int k = 0; k < 14; ++k) {
            c += term;
            s += termS;
            term *= -z / ((2.0 * k + 3.0) * (2.0 * k + 4.0));
            termS *= -z / ((2.0 * k + 4.0) * (2.0 * k + 5.0));
        }
        return {c, s};
    }
    if (z > 0.0) {
        const double q = std::sqrt(z);
        return {(1.0 - std::cos(q)) / z, (q - std::sin(q)) / (z * q)};
    }
    const double q = std::sqrt(-z);
    return {(std::cosh(q) - 1.0) / -z, (std::sinh(q) - q) / (-z * q)};
}

struct Orbit {
    double r0, sigma0, alpha, sqrtMu;

    // sqrt(mu) * time of flight at x, and its derivative (the radius).
    void Evaluate(double x, double& flight, double& radius) const
    {
        const double z = alpha * x * x;
        const Stumpff f = StumpffOf(z);
        flight = sigma0 * x * x * f.c + (1.0 - alpha * r0) * x * x * x * f.s + r0 * x;
        radius = sigma0 * x * (1.0 - z * f.s) + (1.0 - alpha * r0) * x * x * f.c + r0;
    }
};

bool Zeroed(double st[6])
{
    for (int k = 0; k < 6; ++k) st[k] = 0.0;
    return true;
}

} // namespace

bool UniVar(double t, double t0, double mu, const double st0[6], double st[6])
{
    double s0[6];
    for (int k = 0; k < 6; ++k) s0[k] = st0[k]; // st may be st0
    for (double v : s0)
        if (!std::isfinite(v)) return Zeroed(st);
    if (!(mu > 0.0) || !std::isfinite(mu) || !std::isfinite(t) || !std::isfinite(t0)) return Zeroed(st);
    const Vector3 r0v{{s0[0], s0[1], s0[2]}}, v0v{{s0[3], s0[4], s0[5]}};
    const double r0 = Norm(r0v);
    if (!(r0 > 0.0)) return Zeroed(st);
    const double sqrtMu = std::sqrt(mu);
    const Orbit orbit{r0, Dot(r0v, v0v) / sqrtMu, 2.0 / r0 - Dot(v0v, v0v) / mu, sqrtMu};

    double dt = t - t0;
    if (orbit.alpha > 0.0) {
        const double period = 2.0 * M_PI / (orbit.alpha * std::sqrt(orbit.alpha) * sqrtMu);
        dt -= period * std::round(dt / period);
    }
    const double target = sqrtMu * dt;

    // Bracket the root (the flight time grows with x), then Newton steps
    // that fall back to bisection when they leave the bracket.
    double lo = 0.0, hi = 0.0, flight = 0.0, radius = 0.0;
    double step = std::abs(target) / r0 + 1e-300;
    const double direction = target >= 0.0 ? 1.0 : -1.0;
    for (int k = 0;; ++k) {
        hi = direction * step;
        orbit.Evaluate(hi, flight, radius);
        if (!std::isfinite(flight) || k == 200) return Zeroed(st);
        if ((flight - target) * direction >= 0.0) break;
        lo = hi;
        step *= 2.0;
    }
    if (lo > hi) std::swap(lo, hi);
    double x = 0.5 * (lo + hi);
    bool converged = false;
    for (int k = 0; k < 200 && !converged; ++k) {
        orbit.Evaluate(x, flight, radius);
        const double f = flight - target;
        if (f == 0.0) {
            converged = true;
            break;
        }
        (f > 0.0 ? hi : lo) = x;
        double next = x - f / radius;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        converged = std::abs(next - x) <= 1e-15 * (std::abs(x) + 1e-300);
        x = next;
    }
    if (!converged) return Zeroed(st);
    orbit.Evaluate(x, flight, radius);
    const double z = orbit.alpha * x * x;
    const Stumpff c = StumpffOf(z);
    const double f = 1.0 - x * x / r0 * c.c;
    const double g = dt - x * x * x / sqrtMu * c.s;
    const double fdot = sqrtMu / (radius * r0) * (z * c.s - 1.0) * x;
    const double gdot = 1.0 - x * x / radius * c.c;
    for (int k = 0; k < 3; ++k) {
        st[k] = f * s0[k] + g * s0[3 + k];
        st[3 + k] = fdot * s0[k] + gdot * s0[3 + k];
    }
    for (int k = 0; k < 6; ++k)
        if (!std::isfinite(st[k])) return Zeroed(st);
    return false;
}

} // namespace ephemlib::impl
