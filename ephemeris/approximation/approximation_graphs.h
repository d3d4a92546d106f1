// What the "5-Approximation" page draws in the graphics window: the error
// of an approximation, either approximation or both, and the angular
// separation of the two. Each fills GraphCurves; true when the window is
// to show it.
#pragma once

#include "ephemeris/approximation/approximation.h"
#include "shell/graph/graph_curves.h"

#include <string>

// The title of the graphics window over the error of an approximation.
inline constexpr const char* ApproximationErrorTitle = "Evaluation minus Computation";

// `goesOn`, when given, is asked before each point sampled: false stops the
// sampling, the curves left part way for the caller to drop.
// The error is also written as lines of text to `debugPath`.
[[nodiscard]] bool GraphApproximationTest(ApproximationState& state, int colour, GraphCurveState& curves,
                                          const ApproximationPrompts& prompts,
                                          const std::string& debugPath = ApproximationDebugFile,
                                          const SampleGoesOn& goesOn = {});
[[nodiscard]] bool DrawApproximation(ApproximationState& state, int colour, GraphCurveState& curves,
                                     const ApproximationPrompts& prompts, const SampleGoesOn& goesOn = {});
[[nodiscard]] bool DrawBothApproximations(ApproximationState& state, GraphCurveState& curves,
                                          const SampleGoesOn& goesOn = {});
[[nodiscard]] bool DrawApproximationSeparation(ApproximationState& state, GraphCurveState& curves,
                                               const SampleGoesOn& goesOn = {});
