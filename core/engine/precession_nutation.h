// Precession, nutation and obliquity by the model IersModelFlag chooses.
// Each function hands the ephemeris library the two-part JD of its Instants
// as they are, in their own scales (no conversion to TT), and calls the IERS
// member of the library's pair when the flag is set, else the IAU member.
// Angles are radians, rates per day; 3 x 3 matrices are nine doubles row
// after row, applied as m . v.
#pragma once

#include <vector>

#include "core/time/time_types.h"

// The record of obliquities and nutation several computations share:
// [0] mean obliquity, [1] true obliquity, [2] rate of [0], [3] rate of [1],
// [4] nutation in longitude, [5] nutation in obliquity, [6] rate of [4],
// [7] rate of [5].
inline constexpr int ObliquityRecordSize = 8;

void ObliquityAndNutation(Instant t, double record[ObliquityRecordSize]);
// out[0] nutation in longitude, out[1] nutation in obliquity.
void NutationByModel(Instant t, double out[2]);
double MeanObliquityByModel(Instant t);
double TrueObliquityByModel(Instant t);
// v from the J2000 equator and equinox to the true equator and equinox of t,
// in place.
void FK5ToTrueByModel(Instant t, double v[3]);
// Nutation matrix: mean to true equator of t.
void NutationMatrixByModel(Instant t, double m[9]);
// Equatorial precession matrix from `from` to `to` (note the order).
void EquatorPrecessionByModel(Instant to, Instant from, double m[9]);
// Ecliptic precession matrix from `from` to `to` (note the order).
void EclipticPrecessionByModel(Instant to, Instant from, double m[9]);
// Precession quantities first..last-1 from d1 to d2 and their rates, as the
// library's precession function numbers them (5, 8: theta, zeta, z).
void PrecessionAnglesByModel(Instant d1, Instant d2, int first, int last, std::vector<double>& out);
