#include "core/chebyshev/chebyshev_piece.h"

#include "core/math/units.h"

#include "core/chebyshev/chebyshev_math.h"
#include "core/time/julian_day.h"
#include "core/engine/notify.h"
#include "core/math/spherical.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kComponents = 3;

// The period of component 0 by unit; 0 for units that are never unwrapped.
double PeriodOf(int unit)
{
    switch (unit) {
    case ChebyshevUnitRadians: return TwoPi;
    case ChebyshevUnitDegrees: return 360.0;
    case ChebyshevUnitHours: return 24.0;
    default: return 0.0;
    }
}

void ConvertByUnit(const double state[3], int unit, bool elements, double out[3])
{
    std::copy(state, state + 3, out);
    if (elements) {
        switch (unit) {
        case ChebyshevUnitDegrees: out[0] *= DegreesPerRadian; break;
        case ChebyshevUnitHours: out[0] *= 3.819718634205488; break;
        case ChebyshevUnitSineOfLongitude: out[0] = std::sin(out[0]); break;
        default: break;
        }
        return;
    }
    switch (unit) {
    case ChebyshevUnitRadians: CartesianToSpherical(state, out, SphericalRadians); break;
    case ChebyshevUnitDegrees: CartesianToSpherical(state, out, SphericalDegrees); break;
    case ChebyshevUnitHours: CartesianToSpherical(state, out, SphericalHoursDegrees); break;
    case ChebyshevUnitSineOfLongitude:
        CartesianToSpherical(state, out, SphericalDegrees);
        out[0] = std::sin(out[0] * RadiansPerDegree);
        break;
    default: break;
    }
}

bool Usable(const ChebyshevPiece& piece)
{
    return piece.n > 0 && piece.coefficients.rows >= piece.n && piece.coefficients.columns == kComponents
           && static_cast<int>(piece.coefficients.data.size()) >= piece.n * kComponents;
}

int TermsFor(int m, int n) { return (m <= 0 || m > n) ? n : m; }

double Wrapped(double value, int unit)
{
    const double period = PeriodOf(unit);
    if (period == 0.0)
        return value;
    const double reduced = std::fmod(value, period);
    return reduced < 0.0 ? reduced + period : reduced;
}

} // namespace

void ChebyshevPieceInit(ChebyshevPiece& piece)
{
    BodyStateSource source = std::move(piece.stateSource);
    piece = ChebyshevPiece{};
    piece.stateSource = std::move(source);
}

void ChebyshevPieceSetup(ChebyshevPiece& piece, int body, const char frame[4], int centre, int n, int unit,
                         bool errorFlag, double t0, double t1)
{
    piece.body = body;
    std::memcpy(piece.frame, frame, sizeof piece.frame);
    piece.centre = centre;
    piece.n = std::max(n, 0);
    piece.unit = unit;
    piece.errorFlag = errorFlag;
    piece.t0 = t0;
    piece.t1 = t1;
    piece.derivativesReady = false;
    if (piece.n != 0)
        ChebyshevFit(piece);
}

bool ChebyshevPieceExact(double jd, double out[3], const ChebyshevPiece& piece)
{
    double state[8] = {};
    const Instant t = InstantFromJD(TimeScaleTT, jd);
    const bool isVoid = !piece.stateSource || piece.stateSource(t, piece.body, piece.centre, piece.frame, state);
    if (isVoid) {
        Notify(ChebyshevVoidRequestMessage);
        return true;
    }
    ConvertByUnit(state, piece.unit, piece.frame[0] == 'O', out);
    return false;
}

void ChebyshevFit(ChebyshevPiece& piece)
{
    const int n = piece.n;
    if (n <= 0)
        return;
    piece.derivativesReady = false;
    MatrixReshape(piece.coefficients, n, kComponents);
    if (piece.errorFlag)
        MatrixReshape(piece.errors, n, kComponents);

    std::vector<double> values(static_cast<std::size_t>(n) * kComponents);
    for (int k = 0; k < n; ++k) {
        if (ChebyshevPieceExact(chebyshev::Node(k, n, piece.t0, piece.t1), &values[k * kComponents], piece)) {
            piece.n = 0;  // no valid series
            return;
        }
    }

    // Unwrap the angle from the earliest node (row n-1) to the latest.
    const double period = PeriodOf(piece.unit);
    if (period != 0.0) {
        double offset = 0.0;
        for (int k = n - 2; k >= 0; --k) {
            const double raw = values[k * kComponents];
            const double previous = values[(k + 1) * kComponents];
            const double corrected = raw + offset;
            if (std::fabs(corrected - previous) >= period / 2.0)
                offset += previous > corrected ? period : -period;
            values[k * kComponents] = raw + offset;
        }
    }

    std::vector<double> c(n);
    for (int component = 0; component < kComponents; ++component) {
        chebyshev::Coefficients(&values[component], kComponents, n, c.data(), 1);
        c[0] /= 2.0;
        if (piece.errorFlag) {
            for (int m = 1; m <= n - 2; ++m) {
                double sum = 0.0;
                for (int k = 0; k < n; ++k) {
                    const double u = chebyshev::ToUnit(chebyshev::Node(k, n, piece.t0, piece.t1), piece.t0, piece.t1);
                    const double difference = chebyshev::Clenshaw(c.data(), 1, m + 1, u, 1.0) - values[k * kComponents + component];
                    sum += difference * difference;
                }
                piece.errors.data[m * kComponents + component] = sum / (n - m - 1);
            }
        }
        for (int j = 0; j < n; ++j)
            piece.coefficients.data[j * kComponents + component] = c[j];
    }
}

bool ChebyshevEvaluate(const ChebyshevPiece& piece, int m, double out[3], bool wrap, double x)
{
    if (!Usable(piece) || !chebyshev::Inside(x, piece.t0, piece.t1))
        return false;
    const int terms = TermsFor(m, piece.n);
    const double u = chebyshev::ToUnit(x, piece.t0, piece.t1);
    for (int component = 0; component < kComponents; ++component)
        out[component] = chebyshev::Clenshaw(&piece.coefficients.data[component], kComponents, terms, u, 1.0);
    if (wrap)
        out[0] = Wrapped(out[0], piece.unit);
    return true;
}

bool ChebyshevDerivatives(ChebyshevPiece& piece, double out[6], int m, bool wrap, double x)
{
    if (!ChebyshevEvaluate(piece, m, out, wrap, x))
        return false;
    const int n = piece.n;
    if (!piece.derivativesReady) {
        MatrixReshape(piece.derivatives, n, kComponents);
        for (int component = 0; component < kComponents; ++component)
            chebyshev::DerivativeCoefficients(&piece.coefficients.data[component], kComponents, n, piece.t0, piece.t1,
                                              &piece.derivatives.data[component], kComponents);
        piece.derivativesReady = true;
    }
    const int derivativeTerms = TermsFor(m, n) - 1;
    const double u = chebyshev::ToUnit(x, piece.t0, piece.t1);
    for (int component = 0; component < kComponents; ++component)
        out[3 + component] = chebyshev::Clenshaw(&piece.derivatives.data[component], kComponents, derivativeTerms, u, 0.5);
    return true;
}

double ChebyshevComponentDerivative(const ChebyshevPiece& piece, int component, double x)
{
    if (!Usable(piece) || component < 0 || component >= kComponents)
        return 0.0;
    if (!chebyshev::Inside(x, piece.t0, piece.t1))
        return chebyshev::NoValue;
    const int n = piece.n;
    if (n <= 1)
        return 0.0;
    std::vector<double> d(n);
    chebyshev::DerivativeCoefficients(&piece.coefficients.data[component], kComponents, n, piece.t0, piece.t1,
                                      d.data(), 1);
    return chebyshev::Clenshaw(d.data(), 1, n - 1, chebyshev::ToUnit(x, piece.t0, piece.t1), 0.5);
}

void DividePieceRun(int count, double t0, double t1, ChebyshevPieceRun& run)
{
    run.pieces.clear();
    run.boundaries.clear();
    if (count < 1)
        return;
    run.boundaries.resize(count + 1);
    for (int i = 0; i < count; ++i)
        run.boundaries[i] = t0 + i * (t1 - t0) / count;
    run.boundaries[count] = t1;
    run.pieces.resize(count);
}

void FitRunPiece(int body, int centre, const char frame[4], int n, ChebyshevPieceRun& run, int j,
                 const BodyStateSource& source, double servedFirst, double servedLast)
{
    ChebyshevPiece& piece = run.pieces[static_cast<std::size_t>(j)];
    piece.stateSource = source;
    const std::size_t k = static_cast<std::size_t>(j);
    const double from = std::max(run.boundaries[k] - RunPieceOverlap, servedFirst);
    const double to = std::min(run.boundaries[k + 1] + RunPieceOverlap, servedLast);
    if (from < to)
        ChebyshevPieceSetup(piece, body, frame, centre, n, ChebyshevUnitCartesian, false, from, to);
}

void BuildPieceRun(int body, int centre, const char frame[4], int count, int n, double t0, double t1,
                   ChebyshevPieceRun& run, const BodyStateSource& source, double servedFirst,
                   double servedLast)
{
    DividePieceRun(count, t0, t1, run);
    for (int j = 0; j < static_cast<int>(run.pieces.size()); ++j)
        FitRunPiece(body, centre, frame, n, run, j, source, servedFirst, servedLast);
}
