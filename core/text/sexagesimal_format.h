// Sexagesimal text of angles, hours and spans: the text codes "h", "hm",
// "hms", "m" (total minutes), "ms", "s" (total seconds), each optionally
// followed by ".N" for N decimals on the last field; the first 'd' of a code
// is read as 'h' ("dms" formats like "hms"). A missing code means "hms".
#pragma once

#include <cstdint>
#include <string>

// Fields a (first: degrees or hours), b (minutes), c (seconds) and micro
// (microseconds), all magnitudes; sign -1 puts "-" in front. Seconds and
// minutes are rounded for the code and carried into the fields before
// them, so 10 h 59 min 59.6 s with "hms" gives 11:00:00; "h" rounds the
// whole time once, so 10:29:59 gives 10 and 10:30:00 gives 11. Fields are
// separated by ':' when ShowUnitsFlag is on, else by a blank. An unknown
// code gives the sign prefix alone.
std::string FormatSexagesimal(const char* code, int sign, std::int64_t a, int b, int c, int micro);

// The same with the given field separator in place of the one that
// ShowUnitsFlag selects.
std::string FormatSexagesimalSeparated(char separator, const char* code, int sign,
                                       std::int64_t a, int b, int c, int micro);
