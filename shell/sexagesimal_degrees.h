// Degrees from a sexagesimal text such as 48°50'11" or -33 52: the reading
// the station coordinates need. Any run of digits is a field (degrees, then
// minutes, then seconds); a '-' anywhere makes the value negative and only
// the text after it counts; a decimal fraction after the seconds adds to them.
#pragma once

#include <string_view>

double SexagesimalDegrees(std::string_view text);
