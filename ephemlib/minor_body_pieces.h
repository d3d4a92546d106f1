// Chebyshev pieces of the heliocentric orbits of Pluto and the four minor
// planets, fitted at build time (tools/minor_body_orbits) to our own
// numerical integration.
#pragma once

namespace ephemlib {

// Consecutive pieces of `pieceDays` days from `firstJD` (TT Julian day).
// Each piece holds `coefficientCount` Chebyshev coefficients for x, then y,
// then z (AU, J2000 equator), on the piece mapped to [-1, 1].
struct ChebyshevEphemeris {
    double firstJD;
    double pieceDays;
    int pieceCount;
    int coefficientCount;
    const double* coefficients;
};

extern const ChebyshevEphemeris kPlutoEphemeris;
extern const ChebyshevEphemeris kCeresEphemeris;
extern const ChebyshevEphemeris kPallasEphemeris;
extern const ChebyshevEphemeris kJunoEphemeris;
extern const ChebyshevEphemeris kVestaEphemeris;

// Position (AU) and velocity (AU/day) at the TT Julian day jd1 + jd2; false
// when the date lies outside the pieces.
bool EvaluateChebyshevEphemeris(const ChebyshevEphemeris& e, double jd1, double jd2, double st[6]);

} // namespace ephemlib
