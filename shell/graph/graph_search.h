// Roots and extrema of the graphics window's curves near the last clicked
// date. Both work on CurveValueAt; the result goes to lastX and lastY
// (DBL_MAX in both when nothing was found).
#pragma once

struct GraphCurveState;

// Whether a search on the curve (BlueCurve or RedCurve) has a drawn curve
// to work on: in the difference, sum and separation modes the combined
// blue one, else the curve itself. Never in map mode.
bool CurveSearchable(const GraphCurveState& curves, int curve);

// A root of the selected curve minus its root offset near lastX, searched in a
// bracket that doubles up to ten times and refined by secant steps kept
// inside the bracket. A flat curve or one that keeps its sign is not found.
// lastY gets the curve's value at the root. True when found.
[[nodiscard]] bool FindCurveRoot(GraphCurveState& curves);

// An extremum of the curve near lastX from Stirling's interpolation over
// five points, widened while the estimate falls outside them and refined
// over up to five passes. True when found.
[[nodiscard]] bool FindCurveExtremum(GraphCurveState& curves);
