#include "core/math/interpolation.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-12;
constexpr int MaxRounds = 100;

// The differences of five equally spaced samples (Meeus, Astronomical
// Algorithms, ch. 3): first A..D, second E..G, third H, J, fourth K.
struct FiveSampleDifferences {
    double A, B, C, D, E, F, G, H, J, K;
};

FiveSampleDifferences DifferencesOf(double y1, double y2, double y3, double y4, double y5) {
    FiveSampleDifferences t{};
    t.A = y2 - y1;
    t.B = y3 - y2;
    t.C = y4 - y3;
    t.D = y5 - y4;
    t.E = t.B - t.A;
    t.F = t.C - t.B;
    t.G = t.D - t.C;
    t.H = t.F - t.E;
    t.J = t.G - t.F;
    t.K = t.J - t.H;
    return t;
}

}  // namespace

double Interpolate3Extremum(const SampledFunction& f, double& value, double a, double b) {
    const double mid = (a + b) / 2.0;
    const double y1 = f(a);
    const double y2 = f(mid);
    const double y3 = f(b);
    const double d1 = y2 - y1;
    const double d2 = y3 - y2;
    const double c = d2 - d1;
    const double extremum = y2 - (d1 + d2) * (d1 + d2) / (8.0 * c);
    const double at = mid - (d1 + d2) * (b - a) / (4.0 * c);
    if (!std::isfinite(extremum) || !std::isfinite(at)) {
        value = DBL_MAX;
        return DBL_MAX;
    }
    value = extremum;
    return at;
}

double Interpolate5Extremum(const SampledFunction& f, double& value, double a, double b) {
    const double mid = (a + b) / 2.0;
    const double h = (b - a) / 4.0;
    const double y1 = f(a);
    const double y2 = f(a + h);
    const double y3 = f(mid);
    const double y4 = f(mid + h);
    const double y5 = f(b);
    const auto [A, B, C, D, E, F, G, H, J, K] = DifferencesOf(y1, y2, y3, y4, y5);

    value = DBL_MAX;
    const double denominator = K - 12.0 * F;
    const double top = 6.0 * (B + C) - (H + J);
    double n = top / denominator;
    bool settled = false;
    for (int round = 0; round < MaxRounds && std::isfinite(n); ++round) {
        const double next = (top + 3.0 * (H + J) * n * n + 2.0 * K * n * n * n) / denominator;
        const bool close = std::fabs(next - n) < Tolerance;
        n = next;
        if (close) {
            settled = true;
            break;
        }
    }
    if (!settled || !std::isfinite(n)) {
        return DBL_MAX;
    }
    const double n2 = n * n;
    const double extremum = y3 + n * ((B + C) / 2.0 - (H + J) / 12.0) + n2 * (F / 2.0 - K / 24.0) +
                            n2 * n * (H + J) / 12.0 + n2 * n2 * K / 24.0;
    if (!std::isfinite(extremum)) {
        return DBL_MAX;
    }
    value = extremum;
    return mid + n * h;
}

double Interpolate3Zero(const SampledFunction& f, double a, double b) {
    const double mid = (a + b) / 2.0;
    const double y1 = f(a);
    const double y2 = f(mid);
    const double y3 = f(b);
    if (y1 * y3 > 0.0) {
        return DBL_MAX;
    }
    const double d1 = y2 - y1;
    const double d2 = y3 - y2;
    const double c = d2 - d1;
    const double s = d1 + d2;
    double n = -2.0 * y2 / s;
    for (int round = 0; round < MaxRounds && std::isfinite(n); ++round) {
        const double delta = (2.0 * y2 + n * (s + c * n)) / (s + 2.0 * c * n);
        if (!std::isfinite(delta)) {
            break;
        }
        n -= delta;
        if (std::fabs(delta) <= Tolerance) {
            const double zero = mid + n * (b - a) / 2.0;
            return std::isfinite(zero) ? zero : DBL_MAX;
        }
    }
    return DBL_MAX;
}

double InterpolationZero5(double centre, double span, const double y[5]) {
    const auto [A, B, C, D, E, F, G, H, J, K] = DifferencesOf(y[0], y[1], y[2], y[3], y[4]);
    const double denominator = 2.0 * (6.0 * B + 6.0 * C - H - J);
    if (denominator == 0.0) {
        return DBL_MAX;
    }
    double n = 0.0;
    for (int round = 0; round < 30; ++round) {
        const double n2 = n * n;
        const double next = (-24.0 * y[2] + n2 * (K - 12.0 * F) - 2.0 * n2 * n * (H + J) - n2 * n2 * K) / denominator;
        if (!std::isfinite(next)) {
            return DBL_MAX;
        }
        const bool settled = std::fabs(next - n) < Tolerance;
        n = next;
        if (settled) {
            return centre + n * span / 2.0;
        }
    }
    return DBL_MAX;
}
