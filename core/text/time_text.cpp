#include "core/text/time_text.h"

#include "core/time/calendar.h"
#include "core/text/sexagesimal_format.h"

std::string FormatDuration(Duration span, const char* code)
{
    DecomposeDuration(span);
    const DecomposedDateFields& d = DecomposedDate;
    return FormatSexagesimal(code, d.sign, static_cast<std::int64_t>(d.day) * 24 + d.hour, d.minute,
                             d.second, d.microsecond);
}

std::string FormatDurationOnCircle(Duration span, const char* code, Duration full)
{
    const std::string text = FormatDuration(span, code);
    if (span <= full / 2) // too far from the full turn to round up to it
        return text;
    if (text != FormatDuration(full, code)) {
        FormatDuration(span, code); // DecomposedDate back to the span's
        return text;
    }
    return FormatDuration(0, code);
}

std::string FormatTimeOfDay(Instant t, const char* code)
{
    DecomposeInstant(t);
    const DecomposedDateFields& d = DecomposedDate;
    return FormatSexagesimal(code, 1, d.hour, d.minute, d.second, d.microsecond);
}

Duration DurationFromSexagesimal(const SexagesimalFields& fields)
{
    DecomposedDate = DecomposedDateFields{};
    DecomposedDate.sign = fields.sign;
    DecomposedDate.hour = fields.first;
    DecomposedDate.minute = fields.second;
    DecomposedDate.second = fields.third;
    DecomposedDate.microsecond = fields.microseconds;
    // At most about 7.9e18 even with every field at the largest int.
    const Duration magnitude =
        ((static_cast<Duration>(fields.first) * 60 + fields.second) * 60 + fields.third) * MicrosecondsPerSecond
        + fields.microseconds;
    return fields.sign < 0 ? -magnitude : magnitude;
}

Duration ParseDuration(std::string_view text)
{
    return DurationFromSexagesimal(ParseSexagesimal(text));
}
