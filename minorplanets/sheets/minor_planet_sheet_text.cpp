/*
 * Small text and cell helpers shared by the minor-planet worksheets: date and number formatting,
 * heading rows, and the sort setup of a heading row.
 */
#include "minorplanets/sheets/minor_planet_sheet_text.h"

#include "ephemeris/moon/moon_report_text.h"

#include <numbers>
#include <utility>

std::string SlashDateText(double jd)
{
    return JdDateText("%Y/%M/%D", jd);
}

std::string JdAndDateText(double jd)
{
    return PrintfText("JD%.1f, %s", jd, SlashDateText(jd).c_str());
}

std::string DiameterText(double km)
{
    // The four blanks hold the column's width where the diameter is unknown.
    return km == 0.0 ? std::string("    ") : PrintfText("%.1f", km);
}

std::string DegreesText(double radians, int decimals)
{
    // For example pi/2 with 2 decimals gives "90.00".
    return PrintfText("%.*f", decimals, radians * 180.0 / std::numbers::pi);
}

void WriteHeadingRow(WorksheetWriter& writer, int row, PresetStyle style, std::initializer_list<const char*> texts)
{
    int col = 0;
    for (const char* text : texts)
        writer.WriteStyledCell(col++, row, style, text);
}

void SetSortRow(WorksheetWriter& writer, int row, std::vector<int> columnTypes)
{
    writer.sortHeaderRow = row;
    writer.sortColumnTypes = std::move(columnTypes);
}
