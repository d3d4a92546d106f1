// The twelve precession quantities between two dates and their rates.
//
// zeta, z, theta, pi, Pi and p are the model's own series; epsilon is the
// model's mean obliquity at d2; omega, psi and chi are read from the
// geometry those define: the mean equator of d2 against the ecliptic and
// equinox of d1.
#include "ephemlib/model_operations.h"

#include <array>
#include <cmath>

namespace ephemlib {

namespace {

using Quantities = std::array<double, kPrecessionQuantityCount>;

Quantities Compute(Model model, TwoPartDate d1, TwoPartDate d2)
{
    const EclipticPrecession ecl = EclipticPrecessionAngles(model, d1, d2);
    const EquatorPrecession equ = EquatorPrecessionAngles(model, d1, d2);
    const Matrix3 p = EquatorPrecessionMatrix(equ);
    const double eps1 = MeanObliquity(model, d1);

    // In the mean equatorial frame of d1: the equinox and the pole of the
    // mean equator of d2, the pole of the ecliptic of d1, and the node of the
    // equator of d2 on the ecliptic of d1.
    const Vector3 equinox2 = Row(p, 0);
    const Vector3 pole2 = Row(p, 2);
    const Vector3 eclipticPole1{{0.0, -std::sin(eps1), std::cos(eps1)}};
    const Vector3 node = Cross(pole2, eclipticPole1);
    const Vector3 nodeOnEcliptic = RotX(eps1) * node;

    Quantities q;
    q[0] = std::sin(ecl.pi) * std::sin(ecl.Pi);
    q[1] = std::sin(ecl.pi) * std::cos(ecl.Pi);
    q[2] = ecl.pi;
    q[3] = ecl.Pi;
    q[4] = ecl.p;
    q[5] = equ.theta;
    q[6] = equ.zeta;
    q[7] = equ.z;
    q[8] = MeanObliquity(model, d2);
    q[9] = AngleBetween(pole2, eclipticPole1);
    // The equinox recedes along the ecliptic of d1 by psi ...
    q[10] = -std::atan2(nodeOnEcliptic[1], nodeOnEcliptic[0]);
    // ... and the equinox of d2 lies chi further along the equator of d2.
    q[11] = std::atan2(Dot(Cross(node, equinox2), pole2), Dot(node, equinox2));
    return q;
}

// Step of the rates: the quantities are smooth over centuries.
constexpr double kRateStep = 8.0;

} // namespace

// The rates are those of the quantities as the interval grows with d2 held
// fixed, -d/d(d1): with d2 = J2000 they turn a state of the date d1 to J2000
// with the signs of the observer's rotation.
void PrecessionQuantities(Model model, TwoPartDate d1, TwoPartDate d2,
                          std::vector<double>& out, int first, int last)
{
    if (first < 0) first = 0;
    if (last > kPrecessionQuantityCount) last = kPrecessionQuantityCount;
    if (last <= first) return;
    const int n = last - first;
    if (static_cast<int>(out.size()) < 2 * n) out.resize(2 * n, 0.0);

    const Quantities q = Compute(model, d1, d2);
    Quantities samples[4];
    const double shifts[4] = {2.0 * kRateStep, kRateStep, -kRateStep, -2.0 * kRateStep};
    for (int k = 0; k < 4; ++k) samples[k] = Compute(model, Shifted(d1, shifts[k]), d2);
    for (int k = 0; k < n; ++k) {
        const int i = first + k;
        out[k] = q[i];
        out[n + k] = (samples[0][i] - 8.0 * samples[1][i] + 8.0 * samples[2][i] - samples[3][i])
                     / (12.0 * kRateStep);
    }
}

} // namespace ephemlib
