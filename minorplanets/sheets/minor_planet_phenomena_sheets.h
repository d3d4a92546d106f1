// The Visibility and Oppositions worksheets of the loaded minor-planet set:
// where the bodies stand in the sky at a date, and when they come to
// opposition in a year.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

#include <optional>
#include <string>

class WorksheetWriter;

// The built-in minor planets (the library's Ceres, Pallas, Juno, Vesta)
// are listed for dates in this window, bounds included.
inline constexpr double BuiltInMinorPlanetsFirstJd = 2444200.5;
inline constexpr double BuiltInMinorPlanetsLastJd = 2473500.5;

// The TT JD the page's Visibility field computes at: a text with a '/'
// after its first character is a date in TT, any other the Julian day it
// begins with (0 when none); a moment before JD 0 is raised to JD 0.
// Nothing when it lies past the last date the program computes.
std::optional<double> VisibilityDateJd(const std::string& text);

// Whether the built-in bodies are listed at the TT JD: within their window
// and while the analytic theories are in use (the JPL file has no such
// bodies).
bool BuiltInMinorPlanetsListed(double jd);

// Seen from the Earth at t: [0] light time (minutes), [1] elongation from
// the Sun (radians, positive east), [2] phase angle (radians), [3] H-G
// magnitude. True, with out all 0, when the engine has no state of the
// body or the Sun there.
[[nodiscard]] bool MinorPlanetVisibility(const Instant& t, double out[4], BodyId id, double H, double G);

// The Visibility sheet at the TT JD: the built-in bodies when listed, then
// the set's bodies when `withSet`.
void WriteVisibilitySheet(const MinorPlanetSet& set, double jd, bool withSet, WorksheetWriter& writer);

// The most refinement steps of one opposition; a search that has not
// settled by then finds none.
inline constexpr int OppositionRefinementSteps = 50;

// The Oppositions sheet of the year: each body with an opposition in
// longitude or in right ascension during it. A year outside the dates'
// (core/time/date_range.h) writes nothing.
void WriteOppositionsSheet(const MinorPlanetSet& set, int year, WorksheetWriter& writer);
// 0 h TT on 1 January of the year, as a JD.
double NewYearJd(int year);
