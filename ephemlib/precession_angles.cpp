// Equatorial and ecliptic precession angles between two dates under the
// two models.
#include "ephemlib/precession_models.h"

#include <cmath>
#include <erfa.h>

namespace ephemlib {

namespace {

constexpr double kJ2000Obliquity = 84381.448 * kArcsecond;

// The corrections carried into zeta, z and theta to first order: the pole
// moves faster along the colure of the equinox (theta) and the equinox
// faster along the equator (zeta + z), and the obliquity correction turns
// the direction in which the pole moves by -dOmega / n, which raises zeta and
// lowers z by that angle whatever the length of the interval. Against ERFA's
// eraBp00 (J2000 to date) the angles agree to about 1e-9 rad over a century,
// the difference between the two published forms of the IAU 1976 series.
EquatorPrecession IersCorrected(EquatorPrecession a, TwoPartDate from, TwoPartDate to)
{
    // Taken at the middle of the interval, so that the angles from `to` back
    // to `from` give the inverse rotation.
    const double t = CenturiesBetween(from, to);
    const double T = CenturiesSinceJ2000(from) + 0.5 * t;
    const double thetaRate = 2004.3109 - 0.85330 * T - 0.000217 * T * T; // arc seconds per century
    const double turn = -kObliquityRateCorrection / thetaRate;              // radians
    const double alongEquator = 0.5 * kLongitudeRateCorrection * std::cos(kJ2000Obliquity) * t * kArcsecond;
    a.zeta += alongEquator + turn;
    a.z += alongEquator - turn;
    a.theta += kLongitudeRateCorrection * std::sin(kJ2000Obliquity) * t * kArcsecond;
    return a;
}

} // namespace

EquatorPrecession EquatorPrecessionAngles(Model model, TwoPartDate from, TwoPartDate to)
{
    EquatorPrecession iau;
    eraPrec76(from.whole, from.fraction, to.whole, to.fraction, &iau.zeta, &iau.z, &iau.theta);
    return model == Model::Iau ? iau : IersCorrected(iau, from, to);
}

Matrix3 EquatorPrecessionMatrix(const EquatorPrecession& a)
{
    return RotZ(-a.z) * RotY(a.theta) * RotZ(-a.zeta);
}

EclipticPrecession EclipticPrecessionAngles(Model model, TwoPartDate from, TwoPartDate to)
{
    // Lieske et al. (1977), as in Meeus, Astronomical Algorithms, eq. 21.5:
    // T centuries from J2000 to `from`, t centuries from `from` to `to`,
    // arc seconds.
    const double T = CenturiesSinceJ2000(from);
    const double t = CenturiesBetween(from, to);
    const double eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T)
                        + ((-0.03302 + 0.000598 * T) + 0.000060 * t) * t) * t;
    const double Pi = 174.876384 * 3600.0 + (3289.4789 + 0.60622 * T) * T
                      - (869.8089 + 0.50491 * T) * t + 0.03536 * t * t;
    double p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T)
                + ((1.11113 - 0.000042 * T) - 0.000006 * t) * t) * t;
    // The IERS correction to the luni-solar precession moves the equinox
    // along the ecliptic by the same amount.
    if (model == Model::Iers) p += kLongitudeRateCorrection * t;
    return {eta * kArcsecond, Pi * kArcsecond, p * kArcsecond};
}

Matrix3 EclipticPrecessionMatrix(const EclipticPrecession& a)
{
    return RotZ(-(a.Pi + a.p)) * RotX(a.pi) * RotZ(a.Pi);
}

} // namespace ephemlib
