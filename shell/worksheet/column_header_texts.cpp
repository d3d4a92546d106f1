#include "shell/worksheet/column_header_texts.h"

#include <map>

std::vector<std::pair<int, std::string>> ColumnHeaderTexts(int kind, int columns, int dateDisplay,
                                                           const DisplayUnits& units, int dateCount,
                                                           int groupCount)
{
    std::map<int, std::string> cells;
    if (kind < 1 || kind > 4)
        return {};
    if (kind <= 2) {
        cells[4] = CoordinateFormName(units.coordinateForm);
        cells[5] = DistanceUnitName(units.distanceUnit);
        cells[6] = RateUnitName(units.RateUnitIndex());
    }
    if (kind <= 3)
        cells[3] = dateDisplay > 3 ? "ZT" : dateDisplay > 1 ? "UT" : "TT";
    cells[2] = dateDisplay % 2 == 0 ? "JD" : "Y,M,D";
    if (dateCount > 1 && groupCount > 1)
        cells[1] = units.groupByName ? "By Name" : "By Date";
    else
        cells[1] = " ";
    cells[0] = "Apply";
    if (kind >= 3) {
        for (int c = kind == 4 ? 3 : 4; c < columns; ++c)
            cells[c] = " ";
    }
    std::vector<std::pair<int, std::string>> out;
    for (auto& [column, text] : cells) {
        if (column < columns)
            out.emplace_back(column, std::move(text));
    }
    return out;
}
