// Test helper: the projection of Meeus, Astronomical Algorithms, ch. 44 and
// 46 (steps after the satellite's planetocentric coordinates): onto the sky
// seen from a given geocentric direction of the planet, turned so that the
// planet's equator lies along X, then the differential light time and the
// perspective effect. Units: planet radii.
#pragma once

#include "ephemlib/satellite_support.h"

#include <cmath>

namespace satellite_test {

using ephemlib::sat::Vec3;

struct SkyXY {
    double x, y;
};

// satellite, pole: in the ecliptic frame of lambda0, beta0 (radians),
// planet radii; delta: geocentric distance of the planet (AU); k: the
// satellite's light-time constant; radiiPerAu: Meeus's perspective figure.
inline SkyXY ProjectAsMeeus(const Vec3& satellite, const Vec3& pole, double lambda0, double beta0,
                            double delta, double k, double radiiPerAu)
{
    auto rotate = [&](const Vec3& v, double& A, double& B, double& C) {
        const double a = v[0] * std::sin(lambda0) - v[1] * std::cos(lambda0);
        const double b = v[0] * std::cos(lambda0) + v[1] * std::sin(lambda0);
        A = a;
        B = v[2] * std::sin(beta0) + b * std::cos(beta0);
        C = v[2] * std::cos(beta0) - b * std::sin(beta0);
    };
    double A, B, C, Ap, Bp, Cp;
    rotate(satellite, A, B, C);
    rotate(pole, Ap, Bp, Cp);
    const double D = std::atan2(Ap, Cp);
    double X = A * std::cos(D) - C * std::sin(D);
    const double Y = A * std::sin(D) + C * std::cos(D);
    const double Z = B;
    const double r = std::sqrt(satellite[0] * satellite[0] + satellite[1] * satellite[1] +
                               satellite[2] * satellite[2]);
    const double q = X / r;
    X += std::fabs(Z) / k * std::sqrt(1.0 - q * q);
    const double W = delta / (delta + Z / radiiPerAu);
    return {X * W, Y * W};
}

} // namespace satellite_test
