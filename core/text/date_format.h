// Instants as text through date codes: any text in which each of the
// sequences below is replaced once, at its first occurrence, and everything
// else is kept as typed.
//   %Y      the year ("-" in front of a negative year)
//   %Y.N    the decimal year (DecimalYear: the part of the year gone, the
//           time of day included), N decimals
//   %M %D   month and day of the month, two digits
//   %D.N    the day with its fraction, N decimals
//   %h.. %m.. %s..  the time of day in the sexagesimal code that follows the
//           '%' ("%hms.2" is "hms.2"); only the first time sequence counts,
//           looked for as "%h", then "%m", then "%s"
//   %jd     the day number; %jd.N the JD in the Instant's own scale
//   %doy    the day of the year (1 January is 1)
//   %textD %textM %text3M   weekday name, month name, its first three letters
//   %type   "TT", "UT" or "ZT"
// A ".N" belongs to a sequence only when a digit follows the point, so
// "%D.%M.%Y" prints day, month and year separated by points.
#pragma once

#include "core/time/time_types.h"

#include <string>

// The Instant in the code; a null code is "%Y/%M/%D %hms" with
// ShowUnitsFlag on and "%Y %M %D %hms" with it off, and with the flag off
// every '/' of a given code becomes a blank. A time of day that rounds up to
// 24 h shows as 00 of the next day, and every field shows that day.
// Leaves in DecomposedDate the calendar fields of the moment shown.
std::string FormatDate(const char* code, const Instant& t);

// Raises t to JD 0 when lower, then splits its "%Y/%M/%D %hms.N" text (with
// the unit separators on whatever the option) into the date and the time
// of day with n decimals.
void SplitDateTime(Instant& t, int n, std::string& dateText, std::string& timeText);
