#include "core/time/daylight_saving.h"

#include "core/time/calendar.h"
#include "core/math/saturating_math.h"

namespace {

int WeekdayOfDayNumber(std::int64_t dayNumber)
{
    return static_cast<int>(saturating::FloorModulo(dayNumber + 1, 7));
}

} // namespace

bool IsValidDstRule(const DstRule& rule)
{
    return rule.month >= 1 && rule.month <= 12 && rule.week >= 1 && rule.week <= 5 && rule.weekday >= 1
           && rule.weekday <= 7;
}

std::optional<Instant> DaylightSwitch(Instant t, const DstRule& rule)
{
    if (!IsValidDstRule(rule))
        return std::nullopt;
    const DecomposedDateFields f = CalendarFieldsOf(t);
    const int year = f.sign * f.year;
    const int weekday = rule.weekday - 1;  // 0 Sunday
    std::int64_t day = 0;
    if (rule.week <= 4) {
        day = DayNumber(rule.month, year, 1);
        day += saturating::FloorModulo(weekday - WeekdayOfDayNumber(day), 7);
        day += (rule.week - 1) * 7;
    } else {
        // The last such weekday: back from the first of the next month
        // (month 13 is January of the next year).
        day = DayNumber(rule.month + 1, year, 1);
        const std::int64_t back = saturating::FloorModulo(WeekdayOfDayNumber(day) - weekday, 7);
        day -= back == 0 ? 7 : back;
    }
    Instant moment;
    moment.scale = t.scale;
    moment.value = saturating::Add(saturating::Multiply(day, MicrosecondsPerDay),
                                   static_cast<std::int64_t>(rule.hour) * MicrosecondsPerHour
                                       + static_cast<std::int64_t>(rule.minute) * MicrosecondsPerMinute);
    return moment;
}

Duration DaylightShift(Instant t)
{
    const StationRecord& station = CurrentStationRecord();
    if (station.daylightSaving == 0)
        return 0;
    const std::optional<Instant> start = DaylightSwitch(t, station.startRule);
    const std::optional<Instant> end = DaylightSwitch(t, station.endRule);
    if (!start || !end)
        return 0;
    const double s = static_cast<double>(start->value - t.value);
    const double e = static_cast<double>(end->value - t.value);
    const double span = static_cast<double>(end->value - start->value);
    if (s * e * span < 0)
        return static_cast<Duration>(station.startRule.bias) * MicrosecondsPerMinute;
    return 0;
}
