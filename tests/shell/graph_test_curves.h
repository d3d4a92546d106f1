// Chebyshev pieces fitted to known functions of the date, for the graphics
// window's tests.
#pragma once

#include "core/chebyshev/chebyshev_piece.h"
#include "core/time/julian_day.h"

#include <functional>

namespace graph_testing {

inline constexpr double Start = 2451545.0;  // J2000.0

// A piece over [t0, t1] whose component 0 is f(jd - Start), component 1
// g(jd - Start), component 2 zero; n coefficients.
inline ChebyshevPiece FunctionPiece(std::function<double(double)> f, double t0, double t1, int n = 40,
                                    std::function<double(double)> g = nullptr, const char frame[4] = "0000")
{
    ChebyshevPiece piece;
    piece.stateSource = [f, g](const Instant& t, int, int, const char*, double out[8]) {
        const double days = InstantToJD(t) - Start;
        for (int k = 0; k < 8; ++k)
            out[k] = 0.0;
        out[0] = f(days);
        out[1] = g ? g(days) : 0.0;
        return false;
    };
    ChebyshevPieceSetup(piece, 10, frame, 399, n, ChebyshevUnitCartesian, false, t0, t1);
    return piece;
}

} // namespace graph_testing
