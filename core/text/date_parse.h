// Reading typed dates: year, month and day, then an optional time of day
// or a fraction of the day ("2000/3/15 12:30", "2000-03-15", "2000 1 1.5").
#pragma once

#include "core/time/time_types.h"

#include <string_view>

// Numbers are runs of digits and any other character separates them, so
// "2000-01-15", "2000/01/15" and "2000 1 15" are the same date; only a '-'
// in front of the year (after blanks) makes the year negative. A missing
// month or day is 1. A '.' right after the day starts a fraction of the
// day; otherwise what follows the day is a time of hours, minutes and
// seconds with an optional fraction. A text without digits is year 0,
// 1 January; the result is never below JD 0.
Instant ParseDate(TimeScale scale, std::string_view text);
inline Instant InstantFromText(std::string_view text, TimeScale scale) { return ParseDate(scale, text); }
