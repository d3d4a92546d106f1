#include "ephemeris/physical/physical_sheets.h"
#include "ephemeris/moon/moon_report_text.h"

#include "ephemeris/physical/planet_physical.h"

#include "ephemeris/positions/body_table_start.h"
#include "shell/worksheet/worksheet_writer.h"

#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/text/show_units.h"
#include "core/text/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

std::string Padded(std::string text, int width)
{
    PadLeft(text, width);
    return text;
}

std::string Degrees(const char* code, double degrees) { return FormatAngle(code, AngleFromDecimal(degrees)); }
std::string FromRadians(const char* code, double radians) { return Degrees(code, radians * DegreesPerRadian); }
std::string Arcseconds(double arcseconds) { return Degrees("s.2", arcseconds / 3600.0); }

int DateRows(const WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    return std::clamp(writer.dateCount, 0, static_cast<int>(dates.size()));
}

// A joined table of `columns` value columns under two heading rows.
void StartJoinedSheet(WorksheetWriter& writer, int columns, int rows, const std::vector<const char*>& headings,
                      const std::vector<std::uint16_t>& joins)
{
    StartSheet(writer, columns + 1, rows);
    writer.headingRowCount = 2;
    writer.headerDescription.clear();
    for (const char* text : headings)
        writer.headerDescription.push_back({text, {}});
    writer.headerJoins = joins;
}

// The per-planet table common to the illumination and rotation sheets.
template <class RowTexts>
void WritePlanetTable(WorksheetWriter& writer, const std::vector<Instant>& dates, const std::vector<BodyId>& planets,
                      int mode, int columns, RowTexts rowTexts)
{
    const int dateRows = DateRows(writer, dates);
    writer.dateCount = dateRows;
    writer.kind = KindJoinedDateMajor;
    writer.headingRowCount = 2;
    writer.textTable.Clear();
    writer.textTable.columns = columns;
    writer.bodyIds = planets;
    writer.groupsAreBodies = 1;
    for (int d = 0; d < dateRows; ++d) {
        if (!RunGoesOn(writer, d, dateRows)) {
            writer.dateCount = d;
            break;
        }
        for (BodyId planet : planets) {
            double rotation[RotationValueCount] = {};
            double illumination[IlluminationValueCount] = {};
            if (PlanetPhysicalEphemeris(planet, rotation, mode, dates[static_cast<std::size_t>(d)], illumination)) {
                AppendVoidCells(writer.textTable, columns);
                continue;
            }
            for (std::string& text : rowTexts(rotation, illumination))
                writer.textTable.Append(std::move(text));
        }
    }
    writer.textTable.PadToWholeRows();
    writer.groupCount = static_cast<int>(planets.size());
}

}  // namespace

std::vector<std::string> IlluminationRowTexts(const double v[9])
{
    std::string lightTime = PrintfText("%.2f", v[IllumLightTime]);
    if (ShowUnitsFlag)
        PlaceUnitSymbol('m', lightTime);
    const double elongation = v[IllumElongation];
    std::string elongationText =
        FromRadians("dm", std::fabs(elongation)) + ' ' + (elongation > 0.0 ? 'E' : 'W');
    return {
        lightTime,
        elongationText,
        PrintfText("%5.1f", v[IllumMagnitude]),
        PrintfText("%5.1f", v[IllumSurfaceBrightness]),
        Padded(Arcseconds(2.0 * v[IllumEquatorialSemiDiameter]), 5),
        Padded(Arcseconds(2.0 * v[IllumPolarSemiDiameter]), 5),
        PrintfText("%.3f", v[IllumFraction]),
        Padded(Degrees("d.2", v[IllumPhaseAngle]), 5),
        Padded(Arcseconds(v[IllumDefect]), 6),
    };
}

std::vector<std::string> RotationRowTexts(const double v[8])
{
    return {
        FormatRadiansOnCircle("d.2", v[RotSubEarthLongitude]),
        FromRadians("d.2", v[RotSubEarthLatitude]),
        FormatRadiansOnCircle("d.2", v[RotSubSolarLongitude]),
        FromRadians("d.2", v[RotSubSolarLatitude]),
        Arcseconds(v[RotSubSolarDistance]),
        FormatRadiansOnCircle("d.2", v[RotSubSolarPositionAngle]),
        Arcseconds(v[RotPoleDistance]),
        FormatRadiansOnCircle("d.2", v[RotPolePositionAngle]),
    };
}

std::vector<std::string> SaturnRingRowTexts(const double v[8])
{
    std::vector<std::string> texts = {Arcseconds(v[RingMajorAxis] * 3600.0),
                                      Padded(Arcseconds(v[RingMinorAxis] * 3600.0), 5)};
    for (int k = RingU; k <= RingSunP; ++k)
        texts.push_back(FromRadians("d.3", v[k]));
    return texts;
}

void WriteIlluminationSheet(WorksheetWriter& writer, const std::vector<Instant>& dates,
                            const std::vector<BodyId>& planets)
{
    WritePlanetTable(writer, dates, planets, PhysicalAll, IlluminationValueCount,
                     [](const double*, const double* illumination) { return IlluminationRowTexts(illumination); });
    StartJoinedSheet(writer, IlluminationValueCount, writer.dateCount * writer.groupCount + 5,
                     {"Light", "Elong.", "Magni", "Bright", "Diameter", " ", "Phase", "Phase", "Illum.",
                      "Time", "(long)", "tude ", "ness  ", "Equat", "Polar", " ", "Angle", "defect"},
                     {0, 0, 0, 0, 1, 2, 0, 0, 0});
    SetTitleLine(writer, "Illumination of the Planets", 0);
    SetTitleLine(writer, "Ephemeris for Physical Observations", 1);
}

void WriteRotationSheet(WorksheetWriter& writer, const std::vector<Instant>& dates,
                        const std::vector<BodyId>& planets)
{
    WritePlanetTable(writer, dates, planets, PhysicalRotation, RotationValueCount,
                     [](const double* rotation, const double*) { return RotationRowTexts(rotation); });
    StartJoinedSheet(writer, RotationValueCount, writer.dateCount * writer.groupCount + 5,
                     {"Sub Earth", " ", "Sub Solar", " ", " ", " ", "N. Pole", " ",
                      "Long", "Lat", "Long", "Lat", "Dist", "P.A.", "Dist", "P.A."},
                     {1, 2, 1, 0, 0, 2, 1, 2});
    SetTitleLine(writer, "Rotation of the Planets", 0);
    SetTitleLine(writer, "Ephemeris for Physical Observations", 1);
}

void WriteSaturnRingsSheet(WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    const int dateRows = DateRows(writer, dates);
    writer.dateCount = dateRows;
    writer.kind = KindJoinedDateMajor;
    writer.headingRowCount = 2;
    writer.groupLabels = {"Saturn"};
    writer.groupsAreBodies = 0;
    writer.textTable.Clear();
    writer.textTable.columns = RingValueCount;
    for (int d = 0; d < dateRows; ++d) {
        if (!RunGoesOn(writer, d, dateRows)) {
            writer.dateCount = d;
            break;
        }
        double ring[RingValueCount] = {};
        if (SaturnRingGeometry(dates[static_cast<std::size_t>(d)], ring)) {
            AppendVoidCells(writer.textTable, RingValueCount);
            continue;
        }
        for (std::string& text : SaturnRingRowTexts(ring))
            writer.textTable.Append(std::move(text));
    }
    writer.textTable.PadToWholeRows();
    writer.groupCount = 1;
    StartJoinedSheet(writer, RingValueCount, writer.dateCount + 4,
                     {"Rings Axes", " ", " ", " ", " ", " ", " ", " ", "Major", "Minor", " U ", " B ", " P ",
                      "  U' ", " B' ", " P' "},
                     {1, 2, 1, 0, 0, 0, 0, 2});
    SetTitleLine(writer, "The Rings of Saturn", 0);
}
