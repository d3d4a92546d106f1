// Texts and cells the minor-planet worksheets share.
#pragma once

#include "shell/worksheet/worksheet_writer.h"

#include <initializer_list>
#include <string>
#include <vector>

// "JD%.1f, %s" of the TT JD with its date "%Y/%M/%D".
std::string JdAndDateText(double jd);
// The date "%Y/%M/%D" of the TT JD.
std::string SlashDateText(double jd);
// "%.1f" of a diameter in km, four blanks for an unknown (0) one.
std::string DiameterText(double km);
// Radians as degrees with the decimals.
std::string DegreesText(double radians, int decimals);

// The heading cells of a row, from column 0, in the style.
void WriteHeadingRow(WorksheetWriter& writer, int row, PresetStyle style, std::initializer_list<const char*> texts);
// A Ctrl/Alt-click on the heading row sorts the rows below it, each column
// as its type says (an empty list: every column as text).
void SetSortRow(WorksheetWriter& writer, int row, std::vector<int> columnTypes);
