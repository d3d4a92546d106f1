// How a worksheet's date column shows its dates: one number of decimals or
// one date code for the whole column, the shortest that shows every date
// exactly.
#pragma once

#include "core/time/time_types.h"

#include <string>
#include <vector>

// Decimals of the Julian days of these dates (in their own scales): the
// fractions of the days in units of 1e-8 day, each to the nearest unit (the
// last decimal shown), are combined by bitwise OR, and from 8 decimals one
// is dropped for each trailing decimal zero of that value, down to 0.
// Computed from the exact microsecond count, so a moment typed as JD x.01
// gives 2 decimals, and a midnight a few microseconds off, as a conversion
// between time scales leaves it, gives 1.
int JulianDayDecimals(const std::vector<Instant>& dates);

// The calendar-date code for these dates (in their own scales): the hours,
// minutes, seconds and microseconds of all dates, each to the nearest
// millisecond (the finest a code shows), are each combined by bitwise OR
// (microseconds below 500 count as none), and the code shows the finest
// field that is set: "%Y/%M/%D %hms.3", ".2", ".1", "%hms", "%hm", "%h", or
// the date alone "%Y/%M/%D".
const char* CalendarDateCode(const std::vector<Instant>& dates);

// The texts of a date column: the dates converted to the scale of the
// output time type (bits 1-2), then Julian days ("%.*f" with
// JulianDayDecimals) for an even type, calendar dates in CalendarDateCode
// for an odd one, each date to the nearest millisecond.
std::vector<std::string> DateColumnTexts(const std::vector<Instant>& dates, OutputTimeType form);
