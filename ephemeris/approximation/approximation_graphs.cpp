#include "ephemeris/approximation/approximation_graphs.h"

#include "shell/graph/graph_curves.h"

#include <algorithm>
#include <cstddef>

namespace {

bool Computed(int colour) { return colour == BlueColour ? BlueComputed != 0 : RedComputed != 0; }

// One colour sampled into its curve: by the series, or directly when the
// radio asks for computed values or the piece has no coefficients.
void SampleColour(ApproximationState& state, int colour, GraphCurveState& curves, const SampleGoesOn& goesOn)
{
    ApproximationColour& settings = state.colours[static_cast<std::size_t>(colour)];
    const ChebyshevPiece& piece = state.pieces[static_cast<std::size_t>(colour)];
    if (piece.n == 0)
        settings.withComputed = true;
    SampleCurve(curves, settings.graphPoints + 1, std::clamp(settings.column, 1, 3) - 1, piece,
                colour == BlueColour ? BlueCurve : RedCurve,
                settings.withComputed ? CurveByDirect : CurveBySeries, piece.n, goesOn);
}

} // namespace

bool GraphApproximationTest(ApproximationState& state, int colour, GraphCurveState& curves,
                            const ApproximationPrompts& prompts, const std::string& debugPath,
                            const SampleGoesOn& goesOn)
{
    state.activeColour = colour;
    const ApproximationColour& settings = state.colours[static_cast<std::size_t>(colour)];
    const ChebyshevPiece& piece = state.pieces[static_cast<std::size_t>(colour)];
    const int terms = std::min(settings.coefficients, settings.testTerms);
    if (terms <= 0 || state.approximationReady == 0 || piece.n == 0) {
        if (prompts.inform)
            prompts.inform(NoApproximationMessage);
        return false;
    }
    SampleApproximationError(curves, settings.graphPoints + 1, std::clamp(settings.column, 1, 3) - 1, piece,
                             terms, debugPath, goesOn);
    return true;
}

bool DrawApproximation(ApproximationState& state, int colour, GraphCurveState& curves,
                       const ApproximationPrompts& prompts, const SampleGoesOn& goesOn)
{
    state.activeColour = colour;
    if (!Computed(colour)) {
        if (prompts.inform)
            prompts.inform(colour == BlueColour ? BlueNotComputedMessage : RedNotComputedMessage);
        return false;
    }
    curves.mapMode = false;
    // The other colour's curve is removed; the range starts anew when this
    // colour's curve is not there either.
    ClearCurves(curves, colour == BlueColour ? 1 : 0);
    const bool present = colour == BlueColour ? curves.bluePresent : curves.redPresent;
    if (!present) {
        curves.yMin = DBL_MAX;
        curves.yMax = -DBL_MAX;
    }
    SampleColour(state, colour, curves, goesOn);
    return true;
}

bool DrawBothApproximations(ApproximationState& state, GraphCurveState& curves, const SampleGoesOn& goesOn)
{
    if (!BlueComputed && !RedComputed)
        return false;
    curves.mapMode = false;
    ClearCurves(curves, -1);
    ResetCurveRange(curves);
    // The progress runs over both curves.
    const int count = (BlueComputed ? 1 : 0) + (RedComputed ? 1 : 0);
    int sampled = 0;
    for (int colour : {BlueColour, RedColour}) {
        if (!Computed(colour))
            continue;
        const SampleGoesOn part = [&](int done, int points) {
            return !goesOn || goesOn(sampled * points + done, count * points);
        };
        SampleColour(state, colour, curves, part);
        ++sampled;
    }
    return true;
}

bool DrawApproximationSeparation(ApproximationState& state, GraphCurveState& curves,
                                 const SampleGoesOn& goesOn)
{
    if (!BlueComputed || !RedComputed)
        return false;
    for (int colour : {BlueColour, RedColour}) {
        const ChebyshevPiece& piece = state.pieces[static_cast<std::size_t>(colour)];
        ChebyshevPiece& copy = state.separationPieces[static_cast<std::size_t>(colour)];
        copy.stateSource = piece.stateSource;
        ChebyshevPieceSetup(copy, piece.body, piece.frame, piece.centre, 0, ChebyshevUnitRadians, false, piece.t0,
                            piece.t1);
    }
    const int points = std::max(state.colours[0].graphPoints, state.colours[1].graphPoints);
    return SampleSeparation(curves, points + 1, state.separationPieces[0], state.separationPieces[1], goesOn);
}
