// The dates the program can hold and compute with.
//
// An Instant counts microseconds in 64 bits from JD -0.5, so it ends at
// JD 106,751,990.67 (287564/12/03). Near that end dT is about 3,000 days,
// and a date must stay inside in TT, UT and zone time alike, so the dates
// end 63 years short of it, with the last day of year 287500. At the other
// end a date before JD 0 (-4712/01/01 12h) is raised to JD 0.
#pragma once

#include "core/time/time_types.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int FirstDateYear = -4712;
inline constexpr int LastDateYear = 287500;

// The JD of the first instant after the last date: 287501/01/01 0h.
double DatesEndJD();

// A moment or a Julian day after the last date (a JD that is not a number
// counts as outside).
[[nodiscard]] bool IsPastLastDate(Instant t);
[[nodiscard]] bool IsJulianDayOutsideDates(double jd);

// Whether the `count` years from `first` on (at least one) all lie in
// FirstDateYear .. LastDateYear.
[[nodiscard]] bool YearsAreDatable(std::int64_t first, std::int64_t count);

// The refusals of a typed date or year outside the range, naming the field:
// "<field>: only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed."
std::string DateRangeRefusal(std::string_view field);
// "<field>: only years from -4712 to 287500 can be computed."
std::string YearRangeRefusal(std::string_view field);
