// Reading sexagesimal texts ("-12 30 15.5", "12°30'15\".5", "10:20:30").
#pragma once

#include "core/math/angle.h"

#include <string_view>

// Three fields and the microseconds of the third, all magnitudes.
struct SexagesimalFields {
    int sign = 1;
    int first = 0;
    int second = 0;
    int third = 0;
    int microseconds = 0;
};

// Fields are runs of digits; any other character separates them. When the
// text holds a '-' the result is negative and only the text after the first
// '-' is read. After the third field, a '.' anywhere further on starts its
// decimal fraction (truncated to microseconds). Missing fields are zero; a
// field longer than an int holds reads as the largest int.
SexagesimalFields ParseSexagesimal(std::string_view text);

// The same, except that a '-' counts only in front of the first field
// (after blanks); elsewhere it separates fields like any other character.
SexagesimalFields ParseSexagesimalLeadingSign(std::string_view text);

// ParseSexagesimal into DecomposedAngle, then AngleFromDecomposed.
Angle ParseAngle(std::string_view text);
