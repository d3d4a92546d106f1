// What the "5-Approximation" page draws in the graphics window: the error
// of an approximation, either approximation or both, and the angular
// separation of the two. Each fills GraphCurves; true when the window is
// to show it.
#pragma once

#include "ephemeris/approximation/approximation.h"

#include <string>

struct GraphCurveState;

// The title of the graphics window over the error of an approximation.
inline constexpr const char* ApproximationErrorTitle = "Evaluation minus Computation";

// The error is also written as lines of text to `debugPath`.
[[nodiscard]] bool GraphApproximationTest(ApproximationState& state, int colour, GraphCurveState& curves,
                                          const ApproximationPrompts& prompts,
                                          const std::string& debugPath = "debug.txt");
[[nodiscard]] bool DrawApproximation(ApproximationState& state, int colour, GraphCurveState& curves,
                                     const ApproximationPrompts& prompts);
[[nodiscard]] bool DrawBothApproximations(ApproximationState& state, GraphCurveState& curves);
[[nodiscard]] bool DrawApproximationSeparation(ApproximationState& state, GraphCurveState& curves);
