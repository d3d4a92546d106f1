// Chebyshev approximations of three coordinates of a body, as the position
// engine gives them, over an interval of TT Julian Dates.
#pragma once

#include "core/math/matrix.h"
#include "core/time/time_types.h"

#include <functional>
#include <limits>
#include <vector>

// Where a piece takes its states, with the position engine's signature
// (moment, body, centre, four-letter frame code, eight-value state);
// true for a void request.
using BodyStateSource = std::function<bool(const Instant& t, int body, int centre, const char code[4], double out[8])>;

// The position engine.
[[nodiscard]] bool PositionEngineBodyState(const Instant& t, int body, int centre, const char code[4], double out[8]);

// What the three components of a piece are (first three values of the
// state, converted): 0 x, y, z; 1 longitude, latitude (radians), distance;
// 2 the same in degrees; 3 longitude in hours, latitude in degrees; 4 as 2
// with the sine of the longitude in place of the longitude. With frame kind
// 'O' (orbital elements) units 1 to 3 only scale component 0 (radians to
// degrees or hours) and unit 4 takes its sine.
inline constexpr int ChebyshevUnitCartesian = 0;
inline constexpr int ChebyshevUnitRadians = 1;
inline constexpr int ChebyshevUnitDegrees = 2;
inline constexpr int ChebyshevUnitHours = 3;
inline constexpr int ChebyshevUnitSineOfLongitude = 4;

struct ChebyshevPiece {
    Matrix coefficients = MatrixInit();  // n x 3; row j the degree-j coefficients, row 0 holds c[0] / 2
    Matrix errors = MatrixInit();        // n x 3 when the error flag is set: row m the error of the
                                         // series truncated after degree m (rows 0 and n-1 are 0)
    Matrix derivatives = MatrixInit();   // derivative coefficients, built on first use
    double t0 = -1.0;                    // TT Julian Dates
    double t1 = 1.0;
    int n = 0;                           // 0: empty (also after a fit that failed)
    int body = 0;
    int centre = 0;
    int unit = ChebyshevUnitCartesian;
    bool errorFlag = false;
    bool derivativesReady = false;
    char frame[4] = {'0', '0', '0', '0'};
    BodyStateSource stateSource = &PositionEngineBodyState;
};

// The message shown when the position engine answers a void request.
inline constexpr const char* ChebyshevVoidRequestMessage = "Function returned error in nCheby";

// An empty piece over [-1, 1] (the state source is kept).
void ChebyshevPieceInit(ChebyshevPiece& piece);

// Stores the arguments and, when n is not 0, fits the piece.
void ChebyshevPieceSetup(ChebyshevPiece& piece, int body, const char frame[4], int centre, int n, int unit,
                         bool errorFlag, double t0, double t1);

// The exact components at a TT Julian Date. On a void request of the
// engine the user is told "Function returned error in nCheby" and true
// (failure) is returned.
[[nodiscard]] bool ChebyshevPieceExact(double jd, double out[3], const ChebyshevPiece& piece);

// Fits the piece at its n nodes; angles (units 1 to 3) are unwrapped so the
// sampled longitude is continuous. A failing node stops the fit and leaves
// the piece empty (n = 0).
void ChebyshevFit(ChebyshevPiece& piece);

// The three components at x with m terms (0: all). False, out untouched,
// when the piece is empty or x lies outside [t0, t1]. With wrap, an angle
// (units 1 to 3) is reduced to [0, period).
[[nodiscard]] bool ChebyshevEvaluate(const ChebyshevPiece& piece, int m, double out[3], bool wrap, double x);

// out[0..2] as ChebyshevEvaluate, out[3..5] their derivatives per day with
// m - 1 derivative terms (all n - 1 for m = 0; none, so 0, for m = 1).
[[nodiscard]] bool ChebyshevDerivatives(ChebyshevPiece& piece, double out[6], int m, bool wrap, double x);

// The derivative per day of one component with all terms; 0 for an empty
// piece, DBL_MAX outside [t0, t1]. The piece is not changed.
double ChebyshevComponentDerivative(const ChebyshevPiece& piece, int component, double x);

// Pieces over equal parts of [t0, t1].
struct ChebyshevPieceRun {
    std::vector<ChebyshevPiece> pieces;
    std::vector<double> boundaries;  // count + 1 dates, from t0 to t1 exactly
};

// The days a run's piece reaches past each of its boundaries.
inline constexpr double RunPieceOverlap = 0.5;

// count pieces of n coefficients, unit 0, no error estimates; piece j covers
// [t[j] - 0.5, t[j+1] + 0.5] (half a day of overlap at each side), cut to
// [servedFirst, servedLast], the days the source serves; a piece with no
// day left there is left unfitted. Each piece is fitted when n is not 0. A
// count below 1 gives an empty run.
void BuildPieceRun(int body, int centre, const char frame[4], int count, int n, double t0, double t1,
                   ChebyshevPieceRun& run, const BodyStateSource& source = &PositionEngineBodyState,
                   double servedFirst = -std::numeric_limits<double>::infinity(),
                   double servedLast = std::numeric_limits<double>::infinity());

// BuildPieceRun in two parts, for pieces fitted apart (each fit touches its
// own piece only): the boundaries and count empty pieces, then piece j.
void DividePieceRun(int count, double t0, double t1, ChebyshevPieceRun& run);
void FitRunPiece(int body, int centre, const char frame[4], int n, ChebyshevPieceRun& run, int j,
                 const BodyStateSource& source, double servedFirst = -std::numeric_limits<double>::infinity(),
                 double servedLast = std::numeric_limits<double>::infinity());
