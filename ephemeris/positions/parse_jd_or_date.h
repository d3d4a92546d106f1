// Reading a moment typed either as a Julian day or as a date.
#pragma once

#include <string>

// The JD in TT of the text read in the time scale of scaleIndex (0 TT,
// 1 UT, 2 zone time): a plain number is a JD in that scale, any other text
// a date ("2000/01/15 12:00"). A number that cannot be read counts as JD 0.
double ParseJDOrDate(const std::string& text, int scaleIndex);
