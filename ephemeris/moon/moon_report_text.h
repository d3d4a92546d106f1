// Texts of the Moon and lunar eclipse reports: printf-style numbers and
// the program's date texts of JDs in Terrestrial Time.
#pragma once

#include <string>

// The printf-style text of the format and arguments.
std::string PrintfText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The date of a JD in the date code (null: the default code), in the
// scale the JD counts in.
std::string JdDateText(const char* code, double jd);
// The JD as "%.7f", the other form a date cell carries.
std::string JdExtraText(double jd);
