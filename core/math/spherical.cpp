#include "core/math/spherical.h"

#include "core/math/units.h"

#include <cmath>

namespace {

double LongitudeOf(double x, double y) {
    double lambda = std::atan2(y, x);
    if (lambda <= 0.0) {
        lambda += TwoPi;
    }
    return lambda;
}

double LongitudeScale(int mode) {
    switch (mode) {
    case SphericalDegrees:
        return DegreesPerRadian;
    case SphericalHoursDegrees:
        return HoursPerRadian;
    default:
        return 1.0;
    }
}

double LatitudeScale(int mode) {
    return mode == SphericalRadians ? 1.0 : DegreesPerRadian;
}

}  // namespace

void CartesianToSpherical(const double in[3], double out[3], int mode) {
    const double x = in[0];
    const double y = in[1];
    const double z = in[2];
    const double r = std::sqrt(x * x + y * y + z * z);
    const double lambda = LongitudeOf(x, y);
    const double beta = std::asin(z / r);
    out[0] = lambda * LongitudeScale(mode);
    out[1] = beta * LatitudeScale(mode);
    out[2] = r;
}

void CartesianToSphericalRates(const double in[6], double out[6], int mode) {
    const double x = in[0];
    const double y = in[1];
    const double z = in[2];
    const double vx = in[3];
    const double vy = in[4];
    const double vz = in[5];
    const double rho2 = x * x + y * y;
    const double r2 = rho2 + z * z;
    const double r = std::sqrt(r2);
    const double rv = x * vx + y * vy + z * vz;
    const double lambda = LongitudeOf(x, y);
    const double beta = std::asin(z / r);
    const double lambdaRate = (vy * x - vx * y) / rho2;
    const double betaRate = (vz - rv * z / r2) / std::sqrt(rho2);
    const double lonScale = LongitudeScale(mode);
    const double latScale = LatitudeScale(mode);
    out[0] = lambda * lonScale;
    out[1] = beta * latScale;
    out[2] = r;
    out[3] = lambdaRate * lonScale;
    out[4] = betaRate * latScale;
    out[5] = rv / r;
}

double SignedFraction(double x) {
    return x - std::trunc(x);
}
