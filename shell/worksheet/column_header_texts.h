// The column-header row (row -1) that StartSheet writes for each kind.
#pragma once

#include "shell/worksheet/display_units.h"

#include <string>
#include <utility>
#include <vector>

// (column, text) for every header cell the kind writes, in column order;
// nothing for the kinds whose header row is hidden (-3 .. 0) or unknown.
// `columns` is the sheet's column count, `dateDisplay` its own date form.
std::vector<std::pair<int, std::string>> ColumnHeaderTexts(int kind, int columns, int dateDisplay,
                                                           const DisplayUnits& units, int dateCount,
                                                           int groupCount);
