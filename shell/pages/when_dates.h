// The dates of every computation: the start instant, how further dates
// follow it, and the date list built from them.
#pragma once

#include "shell/frame/app_settings.h"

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

// The most dates a list holds (the most steps), and the refusal of more.
inline constexpr int MaxDateCount = MaxStepCount;
inline constexpr const char* TooManyDatesMessage = "The number of steps must be at most 1,000,000.";

// The dates BuildDates gives, or why it gives none (the message to show).
struct DateListOutcome {
    std::vector<Instant> dates;
    std::string refusal;
    explicit operator bool() const { return refusal.empty(); }
};

// The dates from `start` by `steps`: `count` of them (at least one). In the
// list mode they are the Julian days of `list` (TT) and their number, and
// the start alone while the list is empty. More than MaxDateCount dates are
// refused before any is built, and so is every list whose dates go past the
// last date (core/time/date_range.h), naming the first of them ("Date 12
// of 12: only dates from ...", or as DateListRangeRefusal names it).
[[nodiscard]] DateListOutcome BuildDates(Instant start, const DateSteps& steps, int count,
                                         const std::vector<std::string>& list);

// A user-defined dT that the dates can take: finite, at most 1e7 s in size.
[[nodiscard]] bool UsableDeltaTSeconds(double seconds);
inline constexpr double MaxUserDeltaTSeconds = 1e7;

// The number of dates BuildDates gives.
int DateCount(const DateSteps& steps, int count, const std::vector<std::string>& list);

// The mean dT in whole seconds (truncated toward zero) over the dates: the
// Julian days of `list` in the list mode when it holds any, otherwise the
// Julian days of `dates`, each in its own scale; 0 with no date.
Duration MeanDeltaTOfDates(int stepsMode, const std::vector<std::string>& list, const std::vector<Instant>& dates);

// The start instant a start rule gives at `nowUT` (NowUT(), the clock):
// -1 the TT Julian day of `startDateText` (now when it holds no number),
// 0..2 the start of the TT day, month, year; 3..5 the same in UT; 6..8 in
// zone time; 9 JD 2415020.5 TT; 10 JD 2451545.0 TT; any other rule now.
Instant StartInstantForRule(int rule, Instant nowUT, const std::string& startDateText);
