#include "shell/worksheet/date_column_format.h"

#include "core/time/calendar.h"
#include "core/text/date_format.h"
#include "core/time/julian_day.h"
#include "core/text/number_text.h"
#include "core/time/time_scales.h"

#include <cstdint>

namespace {

// 1e-8 day, the last decimal a Julian day shows, is 864 microseconds.
constexpr std::int64_t JulianDayUnit = 864;
constexpr std::int64_t UnitsPerDay = MicrosecondsPerDay / JulianDayUnit;

// The fraction of the Julian day of t in units of 1e-8 day, to the nearest
// unit (a fraction that rounds up to a whole day counts as none).
std::int64_t DayFractionUnits(const Instant& t)
{
    std::int64_t sinceNoon = (t.value - JD0Microseconds) % MicrosecondsPerDay;
    if (sinceNoon < 0)
        sinceNoon += MicrosecondsPerDay;
    return (sinceNoon + JulianDayUnit / 2) / JulianDayUnit % UnitsPerDay;
}

// The moment to the nearest millisecond, the finest a calendar date shows.
Instant ToNearestMillisecond(Instant t)
{
    constexpr std::int64_t millisecond = 1000;
    std::int64_t rest = t.value % millisecond;
    if (rest < 0)
        rest += millisecond;
    t.value += rest >= millisecond / 2 ? millisecond - rest : -rest;
    return t;
}

} // namespace

int JulianDayDecimals(const std::vector<Instant>& dates)
{
    std::int64_t combined = 0;
    for (const Instant& t : dates)
        combined |= DayFractionUnits(t);
    int decimals = 8;
    while (decimals > 0 && combined % 10 == 0) {
        combined /= 10;
        --decimals;
    }
    return decimals;
}

const char* CalendarDateCode(const std::vector<Instant>& dates)
{
    int hours = 0, minutes = 0, seconds = 0, micro = 0;
    for (const Instant& t : dates) {
        const DecomposedDateFields f = CalendarFieldsOf(ToNearestMillisecond(t));
        hours |= f.hour;
        minutes |= f.minute;
        seconds |= f.second;
        micro |= f.microsecond;
    }
    if (micro < 500)
        micro = 0;
    if (micro % 10000 != 0)
        return "%Y/%M/%D %hms.3";
    if (micro % 100000 != 0)
        return "%Y/%M/%D %hms.2";
    if (micro != 0)
        return "%Y/%M/%D %hms.1";
    if (seconds != 0)
        return "%Y/%M/%D %hms";
    if (minutes != 0)
        return "%Y/%M/%D %hm";
    if (hours != 0)
        return "%Y/%M/%D %h";
    return "%Y/%M/%D";
}

std::vector<std::string> DateColumnTexts(const std::vector<Instant>& dates, OutputTimeType form)
{
    std::vector<Instant> shown(dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i)
        ConvertTimeScale(shown[i], dates[i], ScaleOfOutputTimeType(form));

    std::vector<std::string> texts;
    texts.reserve(shown.size());
    if (!OutputTimeTypeIsDate(form)) {
        const int decimals = JulianDayDecimals(shown);
        for (const Instant& t : shown)
            texts.push_back(FixedText(InstantToJD(t), decimals));
    } else {
        const char* code = CalendarDateCode(shown);
        for (const Instant& t : shown)
            texts.push_back(FormatDate(code, ToNearestMillisecond(t)));
    }
    return texts;
}
