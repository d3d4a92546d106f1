#include "core/math/interpolation.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-12;
constexpr int MaxRounds = 100;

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
    const double A = y2 - y1;
    const double B = y3 - y2;
    const double C = y4 - y3;
    const double D = y5 - y4;
    const double E = B - A;
    const double F = C - B;
    const double G = D - C;
    const double H = F - E;
    const double J = G - F;
    const double K = J - H;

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
