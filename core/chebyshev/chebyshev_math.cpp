#include "core/chebyshev/chebyshev_math.h"

#include <cmath>
#include <numbers>

namespace chebyshev {

namespace {

constexpr double kRootTolerance = 1e-11;
constexpr int kRootEvaluations = 100;

} // namespace

double ToUnit(double x, double a, double b)
{
    const double width = b - a;
    return width == 0.0 ? 0.0 : (2.0 * x - a - b) / width;
}

double Node(int k, int n, double a, double b)
{
    return (a + b) / 2.0 + (b - a) / 2.0 * std::cos((k + 0.5) * std::numbers::pi / n);
}

void Coefficients(const double* values, int stride, int n, double* out, int outStride)
{
    for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += values[k * stride] * std::cos(std::numbers::pi * j * (k + 0.5) / n);
        out[j * outStride] = 2.0 / n * sum;
    }
}

double Clenshaw(const double* c, int stride, int m, double u, double constantFactor)
{
    if (m <= 0)
        return 0.0;
    double b1 = 0.0, b2 = 0.0;
    for (int k = m - 1; k >= 1; --k) {
        const double b0 = 2.0 * u * b1 - b2 + c[k * stride];
        b2 = b1;
        b1 = b0;
    }
    return u * b1 - b2 + constantFactor * c[0];
}

void DerivativeCoefficients(const double* c, int stride, int n, double a, double b, double* d, int dStride)
{
    if (n <= 1) {
        if (n == 1)
            d[0] = 0.0;
        return;
    }
    d[(n - 1) * dStride] = 0.0;
    d[(n - 2) * dStride] = 2.0 * (n - 1) * c[(n - 1) * stride];
    for (int k = n - 3; k >= 0; --k)
        d[k * dStride] = 2.0 * (k + 1) * c[(k + 1) * stride] + d[(k + 2) * dStride];
    const double scale = b - a == 0.0 ? 0.0 : 2.0 / (b - a);
    for (int k = 0; k < n; ++k)
        d[k * dStride] *= scale;
}

double Root(const std::function<double(double)>& f, double x0, double x1)
{
    double f0 = f(x0);
    double f1 = f(x1);
    if (f0 == NoValue || f1 == NoValue || std::isnan(f0) || std::isnan(f1))
        return NoValue;
    if (std::fabs(f0) < kRootTolerance)
        return x0;
    if (std::fabs(f1) < kRootTolerance)
        return x1;
    if ((f0 > 0) == (f1 > 0))
        return NoValue;

    // [low, high] always brackets the sign change. Secant steps that leave
    // it, and every third step when it has not halved meanwhile, bisect it.
    double low = x0, fLow = f0, high = x1, fHigh = f1;
    double widthBefore = std::fabs(high - low);
    for (int evaluation = 1; evaluation <= kRootEvaluations; ++evaluation) {
        const double lo = std::fmin(low, high), hi = std::fmax(low, high);
        double x = x0 - (x0 - x1) * f0 / (f0 - f1);
        const bool slowProgress = evaluation % 3 == 0 && hi - lo > widthBefore / 2;
        if (evaluation % 3 == 0)
            widthBefore = hi - lo;
        if (slowProgress || !(x > lo && x < hi))
            x = lo + (hi - lo) / 2.0;
        if (!(x > lo && x < hi))  // the bracket cannot shrink any more
            return std::fabs(fLow) <= std::fabs(fHigh) ? low : high;
        const double fx = f(x);
        if (std::isnan(fx) || fx == NoValue)
            return NoValue;
        if (std::fabs(fx) < kRootTolerance)
            return x;
        if ((fx > 0) == (fLow > 0)) {
            low = x;
            fLow = fx;
        } else {
            high = x;
            fHigh = fx;
        }
        x1 = x0;
        f1 = f0;
        x0 = x;
        f0 = fx;
        if (f0 == f1) {
            // No slope: go on from the bracket.
            x0 = low;
            f0 = fLow;
            x1 = high;
            f1 = fHigh;
        }
    }
    return NoValue;
}

} // namespace chebyshev
