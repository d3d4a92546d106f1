#include "ephemeris/moon/moon_data_tables.h"

#include "ephemeris/moon/moon_physical_data.h"
#include "ephemeris/moon/moon_report_text.h"

#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/text/show_units.h"
#include "shell/worksheet/worksheet_writer.h"

#include <cmath>
#include <cstdint>

namespace {

std::string AngleText(const char* code, double degrees)
{
    return FormatAngle(code, AngleFromDecimal(degrees));
}

// A number with its unit symbol when unit symbols are on.
std::string WithUnit(std::string text, char symbol)
{
    if (ShowUnitsFlag)
        PlaceUnitSymbol(symbol, text);
    return text;
}

void SetHeadings(WorksheetWriter& writer, const std::vector<const char*>& top, const std::vector<const char*>& bottom,
                 const std::vector<std::uint16_t>& topJoins)
{
    writer.headerDescription.clear();
    for (const char* text : top)
        writer.headerDescription.push_back({text, {}});
    for (const char* text : bottom)
        writer.headerDescription.push_back({text, {}});
    writer.headerJoins = topJoins;
    writer.headerJoins.resize(top.size() + bottom.size(), 0);
}

// The members every Moon table shares: one group "Moon", two heading rows,
// one text row per date.
void PrepareTable(WorksheetWriter& writer, const std::vector<Instant>& dates, int columns)
{
    writer.kind = KindJoinedDateMajor;
    writer.headingRowCount = 2;
    writer.groupCount = 1;
    writer.groupsAreBodies = 0;
    writer.groupLabels = {"Moon"};
    writer.dateCount = static_cast<int>(dates.size());
    writer.sheetDates = dates;
    writer.textTable.Clear();
    writer.textTable.columns = columns;
}

// Before the row of date `row`: false once the user cancelled the run, the
// table then cut to the rows computed so far.
bool RowGoesOn(WorksheetWriter& writer, std::size_t row)
{
    if (RunGoesOn(writer, static_cast<std::int64_t>(row), writer.dateCount))
        return true;
    writer.dateCount = static_cast<int>(row);
    writer.sheetDates.resize(row);
    return false;
}

void AppendRow(TextTable& table, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        table.Append(text);
}

} // namespace

std::string ElongationText(double degrees)
{
    return PrintfText("%s %c", AngleText("d.2", std::fabs(degrees)).c_str(), degrees > 0.0 ? 'E' : 'W');
}

double LibrationLongitudeShown(double degrees)
{
    return degrees > 180.0 ? degrees - 360.0 : degrees;
}

void ReportMoonGeocentric(WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    constexpr int columns = 9;
    PrepareTable(writer, dates, columns);
    SetHeadings(writer, {"Luna", "Age", "     ", "Phase", "Elong-", "Bright", "Sun's", " ", " "},
                {"tion", "   ", "Phase", "Angle", "ation", " Limb ", "Lng", "Lat", "coLng"}, {0, 0, 0, 0, 0, 0, 1, 0, 2});
    for (std::size_t i = 0; i < dates.size() && RowGoesOn(writer, i); ++i) {
        const Instant& t = dates[i];
        MoonIllumination m;
        if (MoonAgeAndLunation(t, m)) {
            AppendRow(writer.textTable, std::vector<std::string>(columns, " "));
            continue;
        }
        double colongitude = std::fmod(450.0 - m[6], 360.0);
        if (colongitude < 0.0)
            colongitude += 360.0;
        AppendRow(writer.textTable, {PrintfText("%4d", static_cast<int>(m[0])), WithUnit(PrintfText("%.1f", m[1]), 'd'),
                                     PrintfText("%.3f", m[2]), AngleText("d.3", m[3]), ElongationText(m[4]),
                                     AngleText("d.2", m[5]), AngleText("d.2", m[6]), AngleText("d.2", m[7]),
                                     AngleText("d.2", colongitude)});
    }
    StartSheet(writer, columns + 1, writer.dateCount + 3);
    SetTitleLine(writer, "MOON - Geocentric Data (1)", 0);
}

void ReportMoonData(WorksheetWriter& writer, const std::vector<Instant>& dates, int topocentric,
                    const StationLines& station)
{
    const int columns = topocentric ? 7 : 6;
    PrepareTable(writer, dates, columns);
    std::vector<const char*> top = {"Light", "  Semi  ", "        ", "Earth's", " ", "Axis"};
    std::vector<const char*> bottom = {" Time", "Diameter", "Parallax", "Long", "Lat", "P.A."};
    if (topocentric) {
        top.push_back("Parall");
        bottom.push_back("Angle");
    }
    SetHeadings(writer, top, bottom, {0, 0, 0, 1, 2, 0, 0});
    writer.topocentric = topocentric ? 1 : 0;

    const int type = topocentric ? MoonDataTopocentric : MoonDataGeocentric;
    for (std::size_t i = 0; i < dates.size() && RowGoesOn(writer, i); ++i) {
        const Instant& t = dates[i];
        MoonOrientation angles;
        MoonApparentSize size;
        if (MoonPhysicalData(t, angles, type, &size)) {
            AppendRow(writer.textTable, std::vector<std::string>(static_cast<std::size_t>(columns), " "));
            continue;
        }
        std::vector<std::string> row = {WithUnit(PrintfText("%.3f", size.lightTime), 's'),
                                        AngleText("ms.2", size.semidiameter), AngleText("ms.2", size.parallax),
                                        AngleText("d.3", LibrationLongitudeShown(angles.librationLongitude)),
                                        AngleText("d.3", angles.librationLatitude),
                                        AngleText("d.3", angles.axisPositionAngle)};
        if (topocentric)
            row.push_back(AngleText("d.3", size.parallacticAngle));
        AppendRow(writer.textTable, row);
    }

    const int rows = writer.dateCount + (topocentric ? 5 : 3);
    StartSheet(writer, columns + 1, rows);
    writer.topocentric = topocentric ? 1 : 0;
    if (topocentric) {
        SetFirstTitleLine(writer, "MOON - Topocentric Data");
        AddTitleLine(writer, PrintfText("%s - Altitude: %dm", station.name.c_str(), station.altitude));
        AddLastTitleLine(writer, "Latitude: " + station.latitudeText + " - Longitude: " + station.longitudeText);
    } else {
        SetTitleLine(writer, "MOON - Geocentric Data (2)", 0);
    }
}
