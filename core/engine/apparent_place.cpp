#include "core/engine/apparent_place.h"

#include "core/engine/engine_results.h"
#include "core/engine/light_time.h"
#include "core/math/state_vector.h"

#include <cmath>

namespace {

constexpr double kAuMetres = 1.4959787e11;
constexpr double kLightSpeedSquared = 8.987551768222229e16;  // m^2/s^2
constexpr double kTwiceSunGM = 2.65424876e20;                // m^3/s^2
constexpr double kAlignedCosine = 0.9999999999;

double Dot3(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

void ApplyLightDeflection(const double observer[3], double p[3])
{
    const double dP = VectorLength3(p);
    const double dE = VectorLength3(observer);
    double u[3], e[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = p[i] / dP;
        e[i] = observer[i] / dE;
    }
    // Cosine of the angle between the body and the Sun seen from the observer.
    const double c = -Dot3(u, e);
    LastElongation = std::acos(c);
    if (e[0] * u[1] > e[1] * u[0])
        LastElongation = -LastElongation;
    if (std::fabs(c) > kAlignedCosine)
        return;

    const double s = std::sqrt(1.0 - c * c);
    const double b = dE * s;
    const double q = dE * c;
    const double x1 = q / b;
    const double x2 = (q - dP) / b;
    const double sunBody = std::sqrt(dE * dE + dP * dP - 2.0 * q * dP);
    const double h = dP * (x1 / std::sqrt(x1 * x1 + 1.0) - x2 / std::sqrt(x2 * x2 + 1.0))
                     / (b * kAuMetres * kLightSpeedSquared) * kTwiceSunGM / (1.0 + dE / sunBody) / s;
    for (int i = 0; i < 3; ++i)
        p[i] += h * (e[i] + c * u[i]);
}

void ApplyAberration(const double observer[6], double p[3])
{
    const double* v = observer + 3;
    const double distance = VectorLength3(p);
    const double tau = distance * LightTimeDaysPerAu;
    const double beta = LightTimeDaysPerAu * VectorLength3(v);
    const double s = std::sqrt(1.0 - beta * beta);
    const double g = LightTimeDaysPerAu * Dot3(v, p) / distance;
    for (int i = 0; i < 3; ++i)
        p[i] = (s * p[i] + (1.0 + g / (1.0 + s)) * tau * v[i]) / (1.0 + g);
}
