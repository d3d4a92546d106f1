#include "ephemeris/eclipse_interpolation.h"

#include <cfloat>
#include <cmath>

double InterpolationZero5(double centre, double span, const double y[5])
{
    const double A = y[1] - y[0];
    const double B = y[2] - y[1];
    const double C = y[3] - y[2];
    const double D = y[4] - y[3];
    const double E = B - A;
    const double F = C - B;
    const double G = D - C;
    const double H = F - E;
    const double J = G - F;
    const double K = J - H;
    const double denominator = 2.0 * (6.0 * B + 6.0 * C - H - J);
    if (denominator == 0.0)
        return DBL_MAX;
    double n = 0.0;
    for (int round = 0; round < 30; ++round) {
        const double n2 = n * n;
        const double next = (-24.0 * y[2] + n2 * (K - 12.0 * F) - 2.0 * n2 * n * (H + J) - n2 * n2 * K) / denominator;
        if (!std::isfinite(next))
            return DBL_MAX;
        const bool settled = std::fabs(next - n) < 1e-12;
        n = next;
        if (settled)
            return centre + n * span / 2.0;
    }
    return DBL_MAX;
}
