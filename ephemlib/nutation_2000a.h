// The IAU 2000A nutation with its rates, summed in one pass over the
// series in a form the compiler vectorises. The fundamental arguments are
// those ERFA's eraNut00a uses (IERS 2003 polynomials for the luni-solar
// terms, the MHB2000 linear ones for the planetary terms), so the angles
// agree with eraNut00a to rounding; the rates are the series' analytic
// derivatives.
#pragma once

namespace ephemlib {

// Radians, and radians per day of TT.
struct NutationWithRates {
    double longitude = 0.0; // delta psi
    double obliquity = 0.0; // delta epsilon
    double longitudeRate = 0.0;
    double obliquityRate = 0.0;
};

// At the two-part TT Julian date whole + fraction.
NutationWithRates Nutation2000aWithRates(double whole, double fraction);

} // namespace ephemlib
