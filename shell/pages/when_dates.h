// The dates of every computation: the start instant, how further dates
// follow it, and the date list built from them.
#pragma once

#include "core/time/time_types.h"

#include <string>
#include <vector>

// How the dates after the first follow.
enum StepsMode : int {
    StepsInYears = 0,
    StepsInMonths = 1,
    StepsInDuration = 2,  // days, hours, minutes and seconds
    StepsFromList = 3,    // an explicit list of Julian days (TT)
};

struct DateSteps {
    int mode = StepsInDuration;
    int years = 1;
    int months = 1;
    double days = 1.0;
    int hours = 0;
    int minutes = 0;
    double seconds = 0.0;
};

extern Instant StartInstant;
extern std::vector<Instant> DateList;
// The Julian days (TT) of the list mode, as texts.
extern std::vector<std::string> DateStrings;
// Set when the current station changed, so the "1-When" page shows its
// rows again.
extern int WhenPageStale;

// The step of the days/hours/minutes/seconds mode: a whole number of days
// adds the hours, minutes and seconds; a fraction of a day is the step alone.
// A step beyond what an instant can hold saturates.
Duration StepDuration(const DateSteps& steps);

// The dates from `start` by `steps`: `count` of them (at least one). In the
// list mode they are the Julian days of `list` (TT) and their number, and
// the start alone while the list is empty.
std::vector<Instant> BuildDates(Instant start, const DateSteps& steps, int count,
                                const std::vector<std::string>& list);

// A user-defined dT that the dates can take: finite, at most 1e7 s in size.
[[nodiscard]] bool UsableDeltaTSeconds(double seconds);
inline constexpr double MaxUserDeltaTSeconds = 1e7;

// The number of dates BuildDates gives.
int DateCount(const DateSteps& steps, int count, const std::vector<std::string>& list);

// The start instant a start rule gives at `nowUT` (NowUT(), the clock):
// -1 the TT Julian day of `startDateText` (now when it holds no number),
// 0..2 the start of the TT day, month, year; 3..5 the same in UT; 6..8 in
// zone time; 9 JD 2415020.5 TT; 10 JD 2451545.0 TT; any other rule now.
Instant StartInstantForRule(int rule, Instant nowUT, const std::string& startDateText);
