// The two models of precession, nutation and obliquity, reduced to the few
// quantities every operation of the library is built from.
//
// IAU: precession IAU 1976 (Lieske et al. 1977), nutation IAU 1980,
// obliquity IAU 1980, all from ERFA.
// IERS: the IAU 1976 precession with the IERS precession-rate corrections
// (-0.29965" and -0.02524" per century in longitude and obliquity, as ERFA's
// eraPr00 gives them) and the IAU 2000A nutation, which here takes the
// place of the IERS 1996 series: the library's own sum of the series with
// its rates (nutation_2000a.h), which gives ERFA's eraNut00a angles to
// rounding.
//
// Angles in radians, rates per day.
#pragma once

#include "ephemlib/rotation3.h"
#include "ephemlib/two_part_date.h"

namespace ephemlib {

enum class Model { Iau, Iers };

// IERS corrections to the IAU 1976 precession rates, arc seconds per
// century: luni-solar precession and obliquity (ERFA's eraPr00).
inline constexpr double kLongitudeRateCorrection = -0.29965;
inline constexpr double kObliquityRateCorrection = -0.02524;

struct NutationAngles {
    double longitude = 0.0; // delta psi
    double obliquity = 0.0; // delta epsilon
};

double MeanObliquity(Model model, TwoPartDate d);
double MeanObliquityRate(Model model, TwoPartDate d);
NutationAngles Nutation(Model model, TwoPartDate d);
NutationAngles NutationRate(Model model, TwoPartDate d);

// Equatorial precession from the mean equator and equinox of `from` to
// those of `to`: the matrix is RotZ(-z) * RotY(theta) * RotZ(-zeta).
struct EquatorPrecession {
    double zeta = 0.0;
    double z = 0.0;
    double theta = 0.0;
};
EquatorPrecession EquatorPrecessionAngles(Model model, TwoPartDate from, TwoPartDate to);
Matrix3 EquatorPrecessionMatrix(const EquatorPrecession& a);

// Ecliptic precession from the ecliptic and equinox of `from` to those of
// `to`: pi the inclination of the ecliptic of `to` on that of `from`, Pi the
// longitude of its ascending node on the ecliptic of `from`, p the general
// precession in longitude. The matrix is RotZ(-(Pi + p)) * RotX(pi) * RotZ(Pi).
struct EclipticPrecession {
    double pi = 0.0;
    double Pi = 0.0;
    double p = 0.0;
};
EclipticPrecession EclipticPrecessionAngles(Model model, TwoPartDate from, TwoPartDate to);
Matrix3 EclipticPrecessionMatrix(const EclipticPrecession& a);

// Nutation matrix, mean to true equator and equinox of d.
Matrix3 EquatorNutationMatrix(Model model, TwoPartDate d);

} // namespace ephemlib
