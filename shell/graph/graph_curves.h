// The curves of the graphics window: the red and the blue curve sampled from
// Chebyshev pieces, with their sources, their common x range and the
// vertical range over the curves drawn. One process-wide record,
// GraphCurves, filled by the graph producers and read by the window.
#pragma once

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

struct ChebyshevPiece;

inline constexpr int BlueCurve = 0;
inline constexpr int RedCurve = 1;

inline constexpr int CurveBySeries = 0;   // ChebyshevEvaluate
inline constexpr int CurveByDirect = 1;   // ChebyshevPieceExact

// Where a curve's values come from.
struct CurveSource {
    int evaluator = CurveBySeries;
    const ChebyshevPiece* piece = nullptr;
    int component = 0;  // 0..2
};

struct GraphCurveState {
    std::vector<double> blue;
    std::vector<double> red;
    bool bluePresent = false;
    bool redPresent = false;
    bool mapMode = false;
    double yMin = DBL_MAX;   // over the curves drawn
    double yMax = -DBL_MAX;
    double xStart = 0.0;     // TT Julian Dates of the first and the last point
    double xEnd = 0.0;
    int points = 0;
    CurveSource source[2];   // blue, red (red also holds the second piece of
                             // the difference and separation modes)
    bool differenceMode = false;
    bool sumMode = false;
    bool separationMode = false;
    int selectedCurve = BlueCurve;
    double rootOffset = 0.0;
    double lastX = DBL_MAX;  // the last clicked or found point; DBL_MAX: not found
    double lastY = DBL_MAX;
    bool dateReadoutAsJd = false;  // false: x as a calendar date, true: as a JD
    double xScale = 1.0;     // logical units per point and per unit of y,
    double yScale = 1.0;     // set by each drawing
};

extern GraphCurveState GraphCurves;

// The vertical range reset to "nothing drawn" (+DBL_MAX, -DBL_MAX).
void ResetCurveRange(GraphCurveState& curves);
// The vertical range widened to every value of the curves present.
void RecomputeCurveRange(GraphCurveState& curves);
bool AnyCurvePresent(const GraphCurveState& curves);

// Map mode off; which <= 0 clears blue, which = 1 or < 0 clears red; a
// clearing resets the range when the other curve is absent, which < 0 resets
// it in any case.
void ClearCurves(GraphCurveState& curves, int which);

// Asked before each point of a sampling with the points done and the
// points to sample: false stops it there, the curves left part way (for the
// caller to drop).
using SampleGoesOn = std::function<bool(int done, int points)>;

// Samples `points` values of one component of a piece over its interval
// into the curve (blue or red), by the series with `terms` terms (0: all) or
// by direct computation.
void SampleCurve(GraphCurveState& curves, int points, int component, const ChebyshevPiece& piece, int curve,
                 int evaluator, int terms, const SampleGoesOn& goesOn = {});

// The file the error of an approximation is written to.
inline constexpr const char* ApproximationDebugFile = "debug.txt";

// The error of the series against direct computation into the blue curve,
// also written as "%.3f, %g" lines to `debugPath` (created anew; nothing is
// written when it cannot be created). Difference mode on, red empty.
void SampleApproximationError(GraphCurveState& curves, int points, int component, const ChebyshevPiece& piece,
                              int terms, const std::string& debugPath = ApproximationDebugFile,
                              const SampleGoesOn& goesOn = {});

// The message when two pieces of a separation curve differ in frame.
inline constexpr const char* SeparationFrameMessage = "Angular Separation needs same type coordinates";

// The angular separation in degrees of two pieces into the blue curve.
// False, with the user told and nothing changed, when the frame codes of
// the pieces differ.
[[nodiscard]] bool SampleSeparation(GraphCurveState& curves, int points, const ChebyshevPiece& a,
                                    const ChebyshevPiece& b, const SampleGoesOn& goesOn = {});

// The separation in degrees of two directions given as longitude and
// latitude in radians.
double AngularSeparationDegrees(double l1, double b1, double l2, double b2);

// The value the searches use at a TT Julian Date, before the root offset:
// the separation, the difference or sum of the two sources, or the selected
// curve's source. False when a source cannot give a value there.
[[nodiscard]] bool CurveValueAt(const GraphCurveState& curves, double x, double& value);

// The difference (blue - red) and sum (blue + red) commands: when both
// curves are present the blue curve becomes the combination, red is
// cleared and the range follows blue. False when a curve is absent or in
// map mode.
[[nodiscard]] bool CombineCurves(GraphCurveState& curves, bool difference);
