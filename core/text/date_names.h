// Weekday and month names of the date texts, in five languages.
#pragma once

#include <string_view>

// The row of names in use: 0 English, 1 French, 2 Spanish, 3 German,
// 4 Italian. Starts at 0; nothing in the program changes it.
extern int LanguageIndex;

// weekday 0 Sunday .. 6 Saturday; month 1 January .. 12 December. A
// language out of range reads the English row, a weekday or month out of
// range the nearest name of the row: nothing reads past the tables.
std::string_view WeekdayName(int weekday);
std::string_view MonthName(int month);
std::string_view WeekdayNameIn(int language, int weekday);
std::string_view MonthNameIn(int language, int month);

inline constexpr int LanguageCount = 5;
