#include "shell/pages/when_dates.h"

#include "shell/pages/date_list_text.h"

#include "core/text/decimal_text.h"

#include "core/time/calendar.h"
#include "core/time/date_range.h"
#include "core/time/instant_arithmetic.h"
#include "core/time/julian_day.h"
#include "core/time/mean_delta_t.h"
#include "core/time/time_scales.h"

#include <cmath>

Instant StartInstant;
std::vector<Instant> DateList;
std::vector<std::string> DateStrings;
int WhenPageStale = 0;

namespace {

double ListJulianDay(const std::vector<std::string>& list, size_t i)
{
    return LeadingNumber(list[i]);
}

// "Date 12 of 12: only dates from ... can be computed."
std::string StepRangeRefusal(int index, int total)
{
    return DateRangeRefusal("Date " + std::to_string(index + 1) + " of " + std::to_string(total));
}

} // namespace

Duration StepDuration(const DateSteps& steps)
{
    // Whole days past an int are far beyond any instant: the step saturates.
    const bool beyondInt = !(std::fabs(steps.days) < 2147483648.0);
    if (beyondInt || std::fmod(steps.days, 1.0) != 0.0)
        return DurationFromDays(steps.days);
    return DurationFromParts(static_cast<int>(steps.days), steps.hours, steps.minutes,
                             steps.seconds);
}

bool UsableDeltaTSeconds(double seconds)
{
    return std::isfinite(seconds) && std::fabs(seconds) <= MaxUserDeltaTSeconds;
}

int DateCount(const DateSteps& steps, int count, const std::vector<std::string>& list)
{
    if (steps.mode == StepsFromList)
        return list.empty() ? 1 : static_cast<int>(list.size());
    return count < 1 ? 1 : count;
}

DateListOutcome BuildDates(Instant start, const DateSteps& steps, int count,
                           const std::vector<std::string>& list)
{
    const int total = DateCount(steps, count, list);
    if (total > MaxDateCount
        || (steps.mode == StepsFromList && list.size() > static_cast<size_t>(MaxDateCount)))
        return {{}, TooManyDatesMessage};
    if (steps.mode == StepsFromList) {
        if (std::string refusal = DateListRangeRefusal(list); !refusal.empty())
            return {{}, std::move(refusal)};
    }
    std::vector<Instant> dates;
    dates.reserve(static_cast<size_t>(total));
    Instant current = start;
    if (steps.mode == StepsFromList && !list.empty())
        current = InstantFromJD(TimeScaleTT, ListJulianDay(list, 0));
    const Duration step = StepDuration(steps);
    if (IsPastLastDate(current))
        return {{}, StepRangeRefusal(0, total)};
    dates.push_back(current);
    for (int i = 1; i < total; ++i) {
        switch (steps.mode) {
        case StepsInYears:
            AddYears(current, steps.years);
            break;
        case StepsInMonths:
            AddMonths(current, steps.months);
            break;
        case StepsFromList:
            current = InstantFromJD(TimeScaleTT, ListJulianDay(list, static_cast<size_t>(i)));
            break;
        default:
            AddDuration(current, step);
            break;
        }
        if (IsPastLastDate(current))
            return {{}, StepRangeRefusal(i, total)};
        dates.push_back(current);
    }
    return {std::move(dates), {}};
}

Duration MeanDeltaTOfDates(int stepsMode, const std::vector<std::string>& list, const std::vector<Instant>& dates)
{
    std::vector<double> julianDays;
    if (stepsMode == StepsFromList && !list.empty()) {
        for (const std::string& text : list)
            julianDays.push_back(LeadingNumber(text));
    } else {
        for (const Instant& t : dates)
            julianDays.push_back(static_cast<double>(t.value - JD0Microseconds) / MicrosecondsPerDay);
    }
    return MeanDeltaTSeconds(julianDays) * MicrosecondsPerSecond;
}

Instant StartInstantForRule(int rule, Instant nowUT, const std::string& startDateText)
{
    static const char units[3] = {'D', 'M', 'Y'};
    if (rule == -1) {
        size_t length = 0;
        const double jd = LeadingNumber(startDateText, length);
        return length > 0 ? InstantFromJD(TimeScaleTT, jd) : nowUT;
    }
    if (rule >= 0 && rule <= 8) {
        const TimeScale scale = rule / 3 == 0 ? TimeScaleTT : rule / 3 == 1 ? TimeScaleUT : TimeScaleZT;
        Instant inScale;
        ConvertTimeScale(inScale, nowUT, scale);
        return TruncateInstant(inScale, units[rule % 3]);
    }
    if (rule == 9)
        return Instant{208'657'814'400'000'000, TimeScaleTT};
    if (rule == 10)
        return J2000Instant;
    return nowUT;
}
