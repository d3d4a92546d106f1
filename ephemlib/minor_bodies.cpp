/*
 * Looks up the Chebyshev table and validity window for a body code in MinorBodyState, then
 * EvaluateChebyshevEphemeris finds the piece, maps the date onto [-1, 1] and sums each axis's
 * series and its derivative.
 */
#include "ephemlib/minor_bodies.h"

#include "ephemlib/minor_body_pieces.h"

#include <cmath>

namespace ephemlib {

bool EvaluateChebyshevEphemeris(const ChebyshevEphemeris& e, double jd1, double jd2, double st[6])
{
    const double offset = (jd1 - e.firstJD) + jd2;
    const double span = e.pieceDays * e.pieceCount;
    // Written as a negation so that a NaN offset fails as well.
    if (!(offset >= 0.0 && offset <= span)) return false;
    // A date exactly at the end of the span gives piece == pieceCount, so it is clamped to the
    // last piece, where tau is 1. With 32-day pieces, an offset of 40 days gives piece 1 and tau =
    // 2 * 8 / 32 - 1 = -0.5.
    int piece = static_cast<int>(offset / e.pieceDays);
    if (piece >= e.pieceCount) piece = e.pieceCount - 1;
    const double tau = 2.0 * (offset - piece * e.pieceDays) / e.pieceDays - 1.0;
    const int n = e.coefficientCount;
    const double* c = e.coefficients + static_cast<long>(piece) * 3 * n;
    for (int axis = 0; axis < 3; ++axis) {
        // T_k and their derivatives by the recurrences
        // T_{k+1} = 2 tau T_k - T_{k-1}, T'_{k+1} = 2 T_k + 2 tau T'_k - T'_{k-1}.
        double t0 = 1.0, t1 = tau, d0 = 0.0, d1 = 1.0;
        double value = c[axis * n] + (n > 1 ? c[axis * n + 1] * tau : 0.0);
        double rate = n > 1 ? c[axis * n + 1] : 0.0;
        for (int k = 2; k < n; ++k) {
            const double t2 = 2.0 * tau * t1 - t0;
            const double d2 = 2.0 * t1 + 2.0 * tau * d1 - d0;
            value += c[axis * n + k] * t2;
            rate += c[axis * n + k] * d2;
            t0 = t1;
            t1 = t2;
            d0 = d1;
            d1 = d2;
        }
        st[axis] = value;
        // The series is in tau, so its derivative is scaled by dtau/dt = 2 / pieceDays to give AU
        // per day.
        st[axis + 3] = rate * 2.0 / e.pieceDays;
    }
    return true;
}

bool MinorBodyState(int body, double jd1, double jd2, double st[6])
{
    for (int k = 0; k < 6; ++k) st[k] = 0.0;
    const ChebyshevEphemeris* e = nullptr;
    double first = kMinorPlanetFirstJD, last = kMinorPlanetLastJD;
    switch (body) {
    case 900:
        e = &kPlutoEphemeris;
        first = kPlutoFirstJD;
        last = kPlutoLastJD;
        break;
    case 1000: e = &kCeresEphemeris; break;
    case 1100: e = &kPallasEphemeris; break;
    case 1200: e = &kJunoEphemeris; break;
    case 1300: e = &kVestaEphemeris; break;
    // Unknown codes report failure with st already zeroed.
    default: return true;
    }
    // Both ends of the window included; compared on the two parts to keep
    // the end dates exact.
    const double fromFirst = (jd1 - first) + jd2;
    const double toLast = (last - jd1) - jd2;
    if (!(fromFirst >= 0.0 && toLast >= 0.0)) return true;
    if (!EvaluateChebyshevEphemeris(*e, jd1, jd2, st)) {
        for (int k = 0; k < 6; ++k) st[k] = 0.0;
        return true;
    }
    return false;
}

} // namespace ephemlib
