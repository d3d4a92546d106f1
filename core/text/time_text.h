// Spans of time and times of day in the sexagesimal text codes.
#pragma once

#include "core/text/sexagesimal_parse.h"
#include "core/time/time_types.h"

#include <string>
#include <string_view>

// The span with its whole days counted as hours (26 h with "hm" is 26:00).
// Writes DecomposedDate.
std::string FormatDuration(Duration span, const char* code);

// FormatDuration of a span that lives in [0, full), such as a right
// ascension or a sidereal time of at most 24 h: one that rounds up to full
// in the code shows as 0 (23:59:59.9996 with "hms.3" is 00:00:00.000).
std::string FormatDurationOnCircle(Duration span, const char* code, Duration full);

// The time of day of t. Writes DecomposedDate. A time that rounds up to
// midnight shows as 24:00:00 here; FormatDate carries it into the next day.
std::string FormatTimeOfDay(Instant t, const char* code);

// Hours, minutes and seconds with their fraction, as ParseSexagesimal reads
// them. Writes DecomposedDate as sign, year 0, month 0, day 0, the three
// fields as hour, minute and second, and the microseconds.
Duration ParseDuration(std::string_view text);

// The span of fields read by ParseSexagesimal (or its leading-sign form),
// writing DecomposedDate as ParseDuration does.
Duration DurationFromSexagesimal(const SexagesimalFields& fields);
