// The "&Run" of the "3-Ephemeris" page without its window: which chosen
// bodies a Run computes, and the general ephemeris (one state vector per
// date and body) with its titles.
#pragma once

#include "ephemeris/positions/frame_code.h"

#include "core/bodies/body_id.h"
#include "core/math/matrix.h"
#include "core/time/time_types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* NoBodyMessage = "No planet selected or invalid selection";
inline constexpr const char* BodiesRemovedMessage = "Invalid selection(s) removed";
inline constexpr const char* SkipUnsafeQuestion = "Minor Planets\nUnsafe date(s)\nskip all?";
inline constexpr const char* ContinueUnsafeQuestion = "Minor Planets\nUnsafe date(s)\nContinue?";

struct RunRequest {
    std::vector<BodyId> selected;  // SelectedBodies
    BodyId centre = SunId;
    FrameCode code = MakeFrameCode("0000");
    double firstJdTT = 0.0;  // the first and the last entry of the date list
    double lastJdTT = 0.0;
};

struct RunSelection {
    std::vector<BodyId> bodies;       // the accepted bodies, in order
    bool removed = false;             // some were refused: tell the user, go on
    std::optional<std::string> stop;  // the Run cannot go on: this message
};

// True when the loaded set is unsafe on the first or the last date (the
// last asked only when the first is safe).
bool RunDatesAreUnsafe(double firstJdTT, double lastJdTT);

// The Run's filter. The centre must lie in its window and, being a loaded
// minor planet, be safe like the targets. On `unsafeDates` the first loaded
// minor planet (the centre or a target) asks `skipMinorPlanets` once; its
// Yes refuses every loaded minor planet.
RunSelection SelectRunBodies(const RunRequest& request, bool unsafeDates,
                             const std::function<bool()>& skipMinorPlanets);

// The number of dates a table computes: 1 with "&One ", else the step
// count, never more than the date list holds.
int TableDateCount(bool singleDate, int stepCount, std::size_t listSize);

// The rows of the general ephemeris: for each of the first `dateCount`
// dates (outer) and each body (inner) whose state is not void, its eight
// values and its body. `goesOn`, when given, is asked before each date
// with the dates done and their number; when it answers false the rows
// end with the dates done so far.
struct EphemerisRows {
    Matrix results;  // 8 columns
    std::vector<BodyId> bodyIds;
    int datesDone = 0;
};
EphemerisRows ComputeEphemerisRows(const std::vector<Instant>& dates, int dateCount,
                                   const std::vector<BodyId>& bodies, BodyId centre, const FrameCode& code,
                                   const std::function<bool(int done, int dates)>& goesOn = {});

// Appends the 8 values as a row of the matrix.
void AppendResultRow(const double values[8], Matrix& matrix);

// The observer lines of topocentric titles.
struct StationLines {
    std::string name;
    int altitude = 0;
    std::string latitudeText;
    std::string longitudeText;
};

// The title lines of the general ephemeris, first to last.
std::vector<std::string> EphemerisTitleLines(const FrameCode& code, const std::string& titleLine,
                                             const std::string& subtitleLine, const std::string& suffix,
                                             const StationLines& station);

// RunTitle of a general Run: the body's name when there is one row, else
// "Planetary"; then the frame text.
std::string GeneralRunTitle(const std::vector<BodyId>& bodyIds, const std::string& frameText);

// The sheet's kind: 1 for the ecliptic and horizon planes, 2 for the equator.
int EphemerisKind(const FrameCode& code);
