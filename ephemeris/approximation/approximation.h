// The Chebyshev approximations of the "5-Approximation" page: two
// approximations (Blue and Red) of a body's position relative to a centre
// over a span of days, their coefficient sheets, their tests against
// direct computation, their evaluation, and what the graphics window draws
// of them.
#pragma once

#include "core/bodies/body_id.h"
#include "core/chebyshev/chebyshev_piece.h"
#include "shell/worksheet/worksheet_writer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

inline constexpr int BlueColour = 0;
inline constexpr int RedColour = 1;

// Set once the colour's approximation was fitted (also with no coefficients).
extern unsigned char BlueComputed;
extern unsigned char RedComputed;

// What one colour is asked for.
struct ApproximationColour {
    int coefficients = 10;
    int testTerms = 10;
    int testPoints = 10;     // numerical test and evaluation
    int graphPoints = 100;   // graphical test and drawings
    int column = 1;          // 1..3, the component tested or drawn
    bool withComputed = false;  // the radio "(2) computed values"
};

// The page's members, as its controls show them.
struct ApproximationState {
    std::array<ChebyshevPiece, 2> pieces;            // Blue, Red
    std::array<ChebyshevPiece, 2> separationPieces;  // copies for the separation
    std::array<ApproximationColour, 2> colours;
    char frameCode[4] = {'0', '0', '0', '0'};
    std::string frameText = "Geometric J2000 equator";
    BodyId target = SunId;
    BodyId centre = EarthId;
    std::string targetName = "Sun";
    std::string centreName = "Earth";
    std::string startText;
    int scaleIndex = 0;  // 0 TT, 1 UT
    double spanDays = 10.0;
    double t0 = 0.0;
    double t1 = 0.0;
    int coordinateType = 0;  // 0 XYZ, 1 rd,rd,AU, 2 deg,deg,AU, 3 hr,deg,AU, 4 sin,deg,AU
    int approximationReady = 0;
    int activeColour = BlueColour;
};

// The names of the colours in titles, and of the scales.
const char* ColourName(int colour);      // "(Blue)", "(Red)"
const char* ScaleName(int scaleIndex);   // "TT", "UT"

// The six headings (three components and their rates) of a coordinate
// type in the plane of the frame code.
std::vector<HeaderCellDescription> ApproximationHeadings(int coordinateType, bool ecliptic);

// The messages of the page.
inline constexpr const char* InvalidSelectionMessage = "Invalid selection";
inline constexpr const char* NoApproximationMessage = "No Approximation available!";
inline constexpr const char* BlueNotComputedMessage = "Blue is not computed";
inline constexpr const char* RedNotComputedMessage = "Red is not computed";
inline constexpr const char* UnsafeMinorPlanetQuestion = "Minor Planets\nUnsafe date(s)\nContinue?";

// How the page asks and tells.
struct ApproximationPrompts {
    std::function<bool(const char*)> askYesNo;
    std::function<void(const char*)> inform;
};

// The JD (TT) of the start text in the page's scale, and DateOutputType
// set to show dates as the start text was typed (a JD or a date) in that scale.
double ApproximationStart(const ApproximationState& state);

// Fits the colour's approximation and writes its coefficient sheet into the
// worksheet `openWorksheet` gives. False when nothing was written (a
// question declined, an invalid selection, no coefficients).
bool ComputeApproximation(ApproximationState& state, int colour, const ApproximationPrompts& prompts,
                          const std::function<WorksheetWriter&()>& openWorksheet);

// The numerical test (approximation minus direct computation) or the
// evaluation of the colour's approximation at regular steps.
bool TestApproximation(ApproximationState& state, int colour, bool test, const ApproximationPrompts& prompts,
                       const std::function<WorksheetWriter&()>& openWorksheet);

// The "<<>>" switch of the start text between a JD and a date in the page's scale.
std::string SwitchStartText(const std::string& text, int scaleIndex);

// The frame text of a frame code ("Geometric J2000 equator", ...).
std::string ApproximationFrameText(const char frameCode[4]);
