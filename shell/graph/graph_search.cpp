#include "shell/graph/graph_search.h"

#include "shell/graph/graph_curves.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int BracketTries = 10;
constexpr int SecantSteps = 100;
constexpr double BracketResolution = 1e-10;  // days, about 9 microseconds

void NotFound(GraphCurveState& curves)
{
    curves.lastX = DBL_MAX;
    curves.lastY = DBL_MAX;
}

// The date to search around: the last click, kept inside the curves' range
// (a search right after a failed one starts from the middle).
double SearchCentre(const GraphCurveState& curves)
{
    const double lo = std::min(curves.xStart, curves.xEnd);
    const double hi = std::max(curves.xStart, curves.xEnd);
    if (curves.lastX == DBL_MAX || !std::isfinite(curves.lastX))
        return (lo + hi) / 2;
    return std::clamp(curves.lastX, lo, hi);
}

bool Usable(const GraphCurveState& curves)
{
    return CurveSearchable(curves, curves.selectedCurve) && curves.points > 0 && curves.xEnd > curves.xStart;
}

// The Stirling polynomial through five values at offsets -2 .. 2 (in
// half-steps) and its derivative's zero.
struct Stirling {
    double f0, dsum, s, t, q;

    explicit Stirling(const double f[5])
        : f0(f[2]),
          dsum((f[2] - f[1]) + (f[3] - f[2])),
          s(f[3] - 2 * f[2] + f[1]),
          t((f[3] - 3 * f[2] + 3 * f[1] - f[0]) + (f[4] - 3 * f[3] + 3 * f[2] - f[1])),
          q(f[4] - 4 * f[3] + 6 * f[2] - 4 * f[1] + f[0])
    {
    }

    double denominator() const { return q - 12 * s; }
    double firstEstimate() const { return (6 * dsum - t) / denominator(); }
    double next(double n) const { return ((2 * q * n + 3 * t) * n * n + (6 * dsum - t)) / denominator(); }
    double value(double n) const
    {
        return f0 + n * dsum / 2 + n * n / 2 * s + n * (n * n - 1) / 6 * t / 2 + n * n * (n * n - 1) / 24 * q;
    }
};

} // namespace

bool CurveSearchable(const GraphCurveState& curves, int curve)
{
    if (curves.mapMode)
        return false;
    if (curves.differenceMode || curves.sumMode || curves.separationMode)
        return curves.bluePresent;
    return curve == RedCurve ? curves.redPresent : curves.bluePresent;
}

namespace {

enum class Pass { Found, Widen, Failed };

// One pass around `centre` with half-width h: the offset n (half-steps) of
// the extremum and its value.
Pass ExtremumPass(const GraphCurveState& curves, double centre, double h, double& n, double& value)
{
    double f[5];
    for (int k = 0; k < 5; ++k) {
        if (!CurveValueAt(curves, centre + (k - 2) * h / 2, f[k]))
            return Pass::Failed;
    }
    const Stirling poly(f);
    // A curvature within the rounding of the values says nothing: the curve
    // is flat or straight here.
    double magnitude = 0.0;
    for (double v : f)
        magnitude = std::max(magnitude, std::fabs(v));
    if (!std::isfinite(poly.denominator()) || std::fabs(poly.denominator()) <= 64 * DBL_EPSILON * magnitude)
        return Pass::Widen;
    n = poly.firstEstimate();
    // The offset in days must stay within the five points.
    if (!std::isfinite(n) || std::fabs(n) * h / 2 >= h)
        return Pass::Widen;
    for (int step = 0;; ++step) {
        if (step == 30)
            return Pass::Failed;
        const double m = poly.next(n);
        if (!std::isfinite(m))
            return Pass::Widen;
        const bool settled = std::fabs(m - n) < 1e-12;
        n = m;
        if (settled)
            break;
    }
    if (std::fabs(n) * h / 2 >= h)
        return Pass::Widen;
    value = poly.value(n);
    return Pass::Found;
}

} // namespace

bool FindCurveRoot(GraphCurveState& curves)
{
    if (!Usable(curves)) {
        NotFound(curves);
        return false;
    }
    const double tolerance = std::min(1e-11, 0.01 * std::max(std::fabs(curves.yMin), std::fabs(curves.yMax)));
    const double centre = SearchCentre(curves);
    auto offsetValue = [&curves](double x, double& f) {
        if (!CurveValueAt(curves, x, f))
            return false;
        f -= curves.rootOffset;
        return true;
    };
    // The root at x, with the curve's own value there.
    auto accept = [&curves](double x) {
        double y = 0.0;
        if (!CurveValueAt(curves, x, y)) {
            NotFound(curves);
            return false;
        }
        curves.lastX = x;
        curves.lastY = y;
        return true;
    };

    double w = (curves.xEnd - curves.xStart) / curves.points;
    double a = 0, b = 0, fa = 0, fb = 0;
    bool bracketed = false;
    for (int attempt = 0; attempt < BracketTries && !bracketed; ++attempt, w *= 2) {
        a = std::max(centre - w, curves.xStart);
        b = std::min(centre + w, curves.xEnd);
        if (!offsetValue(a, fa) || !offsetValue(b, fb))
            break;
        if (fa == 0.0)
            return accept(a);
        if (fb == 0.0)
            return accept(b);
        // Both ends on the axis: the curve lies on it here.
        if (std::fabs(fa - fb) < tolerance && std::fabs(fa) < tolerance && std::fabs(fb) < tolerance)
            return accept((a + b) / 2);
        bracketed = (fa < 0) != (fb < 0);
    }
    if (!bracketed) {
        NotFound(curves);
        return false;
    }

    // Secant steps that keep the sign change between a and b (the end that
    // stays is weighed down, so the steps cannot stall at one side).
    int kept = 0;
    for (int step = 0; step < SecantSteps; ++step) {
        if (fa == fb)
            break;
        const double x = a - (a - b) * fa / (fa - fb);
        double f;
        if (!offsetValue(x, f))
            break;
        if (std::fabs(f) < tolerance || std::fabs(b - a) < BracketResolution || x == a || x == b)
            return accept(x);
        if ((f < 0) == (fa < 0)) {
            a = x;
            fa = f;
            if (kept == -1)
                fb /= 2;
            kept = -1;
        } else {
            b = x;
            fb = f;
            if (kept == 1)
                fa /= 2;
            kept = 1;
        }
    }
    NotFound(curves);
    return false;
}

bool FindCurveExtremum(GraphCurveState& curves)
{
    if (!Usable(curves)) {
        NotFound(curves);
        return false;
    }
    const double range = curves.xEnd - curves.xStart;
    double h = 0.025 * range;
    double centre = SearchCentre(curves);
    double previous = -1.0;
    for (int pass = 1;; ++pass) {
        double n = 0.0, value = 0.0;
        Pass result;
        for (;;) {
            // The five points stay inside the curves' range.
            const double inner = std::clamp(centre, curves.xStart + h, curves.xEnd - h);
            result = ExtremumPass(curves, inner, h, n, value);
            if (result != Pass::Widen) {
                centre = inner;
                break;
            }
            h *= 2;
            if (h > range / 4) {
                result = Pass::Failed;
                break;
            }
        }
        if (result == Pass::Failed) {
            NotFound(curves);
            return false;
        }
        const double x = centre + n * h / 2;
        curves.lastX = x;
        curves.lastY = value;
        if (std::fabs(x - previous) < 1e-6 || pass == 5)
            return true;
        previous = x;
        centre = x;
    }
}
