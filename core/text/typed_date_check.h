// Whether a typed Julian day or date is one the program can compute with.
// Each check gives the refusal to show, naming the field, or an empty text
// when the typed text may be used.
#pragma once

#include "core/time/time_types.h"

#include <string>
#include <string_view>

// A Julian day as typed: refused when its number is not finite ("nan",
// "inf", "1e999") or lies outside JD 0 .. the end of the dates. A text
// that starts with no number keeps its default reading (JD 0).
std::string JulianDayTextRefusal(std::string_view field, std::string_view text);

// A date as typed, read by ParseDate in `scale`: refused past the last date.
// A date before JD 0 is raised to JD 0 and a text without digits is
// ParseDate's default date, as before.
std::string DateTextRefusal(std::string_view field, std::string_view text, TimeScale scale);

// A field that takes either: a plain number (IsPlainNumberText) is a Julian
// day, any other text a date.
std::string DateOrJulianDayRefusal(std::string_view field, std::string_view text, TimeScale scale);
