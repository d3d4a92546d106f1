#include "shell/graph/graph_curves.h"

#include "core/math/units.h"

#include "core/chebyshev/chebyshev_piece.h"
#include "core/engine/notify.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

GraphCurveState GraphCurves;

namespace {

// The date of point i of n over [t0, t1]; a single point sits at t0.
double PointDate(double t0, double t1, int i, int n)
{
    return n > 1 ? t0 + i * (t1 - t0) / (n - 1) : t0;
}

void Widen(GraphCurveState& curves, double value)
{
    curves.yMin = std::min(curves.yMin, value);
    curves.yMax = std::max(curves.yMax, value);
}

void Widen(GraphCurveState& curves, const std::vector<double>& values)
{
    for (double value : values)
        Widen(curves, value);
}

bool SourceValue(const CurveSource& source, double x, double& value)
{
    if (!source.piece)
        return false;
    double out[3];
    if (source.evaluator == CurveByDirect) {
        if (ChebyshevPieceExact(x, out, *source.piece))
            return false;
    } else if (!ChebyshevEvaluate(*source.piece, 0, out, false, x)) {
        return false;
    }
    value = out[std::clamp(source.component, 0, 2)];
    return true;
}

bool DirectDirection(const ChebyshevPiece& piece, double x, double& longitude, double& latitude)
{
    double out[3];
    if (ChebyshevPieceExact(x, out, piece))
        return false;
    longitude = out[0];
    latitude = out[1];
    return true;
}

void TakeRange(GraphCurveState& curves, const ChebyshevPiece& piece, int points)
{
    curves.xStart = piece.t0;
    curves.xEnd = piece.t1;
    curves.points = points;
}

// Writes the debug file beside its final name and moves it there once
// complete, so a failed write leaves no half file.
class DebugFile {
public:
    explicit DebugFile(const std::string& path) : path_(path), temporary_(path + ".tmp")
    {
        if (!path.empty())
            file_ = std::fopen(temporary_.c_str(), "wb");
    }
    ~DebugFile()
    {
        if (!file_)
            return;
        const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
        std::fclose(file_);
        std::error_code error;
        if (written)
            std::filesystem::rename(temporary_, path_, error);
        if (!written || error)
            std::filesystem::remove(temporary_, error);
    }
    DebugFile(const DebugFile&) = delete;
    DebugFile& operator=(const DebugFile&) = delete;

    void line(double x, double value)
    {
        if (file_)
            std::fprintf(file_, "%.3f, %g\n", x, value);
    }

private:
    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
};

} // namespace

void ResetCurveRange(GraphCurveState& curves)
{
    curves.yMin = DBL_MAX;
    curves.yMax = -DBL_MAX;
}

void RecomputeCurveRange(GraphCurveState& curves)
{
    ResetCurveRange(curves);
    if (curves.bluePresent)
        Widen(curves, curves.blue);
    if (curves.redPresent)
        Widen(curves, curves.red);
}

bool AnyCurvePresent(const GraphCurveState& curves)
{
    return curves.bluePresent || curves.redPresent;
}

void ClearCurves(GraphCurveState& curves, int which)
{
    curves.mapMode = false;
    if (which <= 0) {
        curves.blue.clear();
        curves.blue.shrink_to_fit();
        curves.bluePresent = false;
        if (!curves.redPresent)
            ResetCurveRange(curves);
    }
    if (which == 1 || which < 0) {
        curves.red.clear();
        curves.red.shrink_to_fit();
        curves.redPresent = false;
        if (!curves.bluePresent)
            ResetCurveRange(curves);
    }
    if (which < 0)
        ResetCurveRange(curves);
}

void SampleCurve(GraphCurveState& curves, int points, int component, const ChebyshevPiece& piece, int curve,
                 int evaluator, int terms, const SampleGoesOn& goesOn)
{
    curve = curve == RedCurve ? RedCurve : BlueCurve;
    TakeRange(curves, piece, points);
    curves.differenceMode = curves.sumMode = curves.separationMode = false;
    ClearCurves(curves, curve);
    curves.source[curve] = CurveSource{evaluator, &piece, component};
    std::vector<double>& values = curve == RedCurve ? curves.red : curves.blue;
    (curve == RedCurve ? curves.redPresent : curves.bluePresent) = true;
    const int k = std::clamp(component, 0, 2);
    for (int i = 0; i < points && (!goesOn || goesOn(i, points)); ++i) {
        const double x = PointDate(piece.t0, piece.t1, i, points);
        double out[3] = {0.0, 0.0, 0.0};
        const bool failed = evaluator == CurveByDirect ? ChebyshevPieceExact(x, out, piece)
                                                        : !ChebyshevEvaluate(piece, terms, out, false, x);
        if (failed)
            out[k] = 0.0;
        values.push_back(out[k]);
        Widen(curves, out[k]);
    }
}

void SampleApproximationError(GraphCurveState& curves, int points, int component, const ChebyshevPiece& piece,
                              int terms, const std::string& debugPath, const SampleGoesOn& goesOn)
{
    TakeRange(curves, piece, points);
    curves.source[BlueCurve] = CurveSource{CurveBySeries, &piece, component};
    curves.source[RedCurve] = CurveSource{CurveByDirect, &piece, component};
    curves.differenceMode = true;
    curves.sumMode = curves.separationMode = false;
    ClearCurves(curves, -1);
    curves.bluePresent = true;
    const int k = std::clamp(component, 0, 2);
    DebugFile debug(debugPath);
    for (int i = 0; i < points && (!goesOn || goesOn(i, points)); ++i) {
        const double x = PointDate(piece.t0, piece.t1, i, points);
        double series[3] = {0.0, 0.0, 0.0};
        double direct[3] = {0.0, 0.0, 0.0};
        double difference = 0.0;
        if (ChebyshevEvaluate(piece, terms, series, false, x) && !ChebyshevPieceExact(x, direct, piece))
            difference = series[k] - direct[k];
        curves.blue.push_back(difference);
        Widen(curves, difference);
        debug.line(x, difference);
    }
}

double AngularSeparationDegrees(double l1, double b1, double l2, double b2)
{
    const double h = ((1 - std::cos(l1 - l2)) * std::cos(b1) * std::cos(b2) + (1 - std::cos(b1 - b2))) / 2;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * DegreesPerRadian;
}

bool SampleSeparation(GraphCurveState& curves, int points, const ChebyshevPiece& a, const ChebyshevPiece& b,
                      const SampleGoesOn& goesOn)
{
    if (std::memcmp(a.frame, b.frame, sizeof a.frame) != 0) {
        Notify(SeparationFrameMessage);
        return false;
    }
    curves.separationMode = true;
    curves.differenceMode = curves.sumMode = false;
    curves.rootOffset = 0.0;
    TakeRange(curves, a, points);
    ClearCurves(curves, -1);
    curves.source[BlueCurve].piece = &a;
    curves.source[RedCurve].piece = &b;
    curves.bluePresent = true;
    for (int i = 0; i < points && (!goesOn || goesOn(i, points)); ++i) {
        double value = 0.0;
        if (!CurveValueAt(curves, PointDate(a.t0, a.t1, i, points), value))
            value = 0.0;
        curves.blue.push_back(value);
        Widen(curves, value);
    }
    return true;
}

bool CurveValueAt(const GraphCurveState& curves, double x, double& value)
{
    const CurveSource& blue = curves.source[BlueCurve];
    const CurveSource& red = curves.source[RedCurve];
    if (curves.separationMode) {
        double l1, b1, l2, b2;
        if (!blue.piece || !red.piece || !DirectDirection(*blue.piece, x, l1, b1)
            || !DirectDirection(*red.piece, x, l2, b2))
            return false;
        value = AngularSeparationDegrees(l1, b1, l2, b2);
        return true;
    }
    if (curves.differenceMode || curves.sumMode) {
        double u, v;
        if (!SourceValue(blue, x, u) || !SourceValue(red, x, v))
            return false;
        value = curves.differenceMode ? u - v : u + v;
        return true;
    }
    return SourceValue(curves.source[curves.selectedCurve == RedCurve ? RedCurve : BlueCurve], x, value);
}

bool CombineCurves(GraphCurveState& curves, bool difference)
{
    if (curves.mapMode || !curves.bluePresent || !curves.redPresent)
        return false;
    const size_t n = std::min(curves.blue.size(), curves.red.size());
    curves.blue.resize(n);
    for (size_t i = 0; i < n; ++i)
        curves.blue[i] = difference ? curves.blue[i] - curves.red[i] : curves.blue[i] + curves.red[i];
    curves.red.clear();
    curves.redPresent = false;
    curves.differenceMode = difference;
    curves.sumMode = !difference;
    RecomputeCurveRange(curves);
    return true;
}
