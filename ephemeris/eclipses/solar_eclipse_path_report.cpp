/*
 * Writes the central path report. CentralPathTable rebuilds the table first. The title lines give
 * the eclipse type and the geometric conjunction in UT with its ΔT. Two heading rows follow, with
 * the group headings merged over their columns. Then comes one sheet row per UT minute of the
 * table, holding the limit and central places in degrees and minutes, the central duration, and
 * the Sun's altitude and azimuth. Every absent value is shown as "-- --".
 */
#include "ephemeris/eclipses/solar_eclipse_reports.h"

#include "ephemeris/eclipses/eclipse_delta_t.h"
#include "ephemeris/moon/moon_report_text.h"
#include "ephemeris/eclipses/solar_eclipse_path.h"

#include "core/math/units.h"
#include "core/text/angle_text.h"
#include "core/text/time_text.h"
#include "core/time/julian_day.h"
#include "shell/worksheet/worksheet_writer.h"

#include <cfloat>

namespace {

// Rows 0 and 1 hold the title lines and rows 2 and 3 the headings, so the minutes start at row 4.
constexpr int FirstPathRow = 4;
// Each group heading stands over the first of its columns; the blanks beside it are covered by the
// merges below.
constexpr const char* GroupHeadings[CentralPathColumns] = {
    " ", "N. Umbra", " ", "        Central line", " ", " ", " ", " ", "S. Umbra", " ",
};
constexpr const char* ColumnHeadings[CentralPathColumns] = {
    "UT", "Lng", "Lat", "Lng", "Lat", "dur.", "Alt", "Zn", "Lng", "Lat",
};

// The one marker for every absent value in this report.
void WriteMissing(WorksheetWriter& writer, int col, int row)
{
    writer.WriteStyledCell(col, row, PresetStyle::CentredNumber, "-- --");
}

// A longitude and latitude pair (radians) in "dm.1", or "-- --" in both.
void WritePlace(WorksheetWriter& writer, int col, int row, double longitude, double latitude)
{
    if (!IsPresent(longitude) || !IsPresent(latitude)) {
        WriteMissing(writer, col, row);
        WriteMissing(writer, col + 1, row);
        return;
    }
    writer.WriteStyledCell(col, row, PresetStyle::Number,
                           FormatAngle("dm.1", AngleFromDecimal(longitude * DegreesPerRadian)));
    writer.WriteStyledCell(col + 1, row, PresetStyle::Number,
                           FormatAngle("dm.1", AngleFromDecimal(latitude * DegreesPerRadian)));
}

void WriteDegrees(WorksheetWriter& writer, int col, int row, double value)
{
    if (IsPresent(value))
        writer.WriteStyledCell(col, row, PresetStyle::Number, PrintfText("%.1f", value));
    else
        WriteMissing(writer, col, row);
}

} // namespace

void ReportCentralPath(WorksheetWriter& writer, SolarEclipseRef eclipse)
{
    if (!eclipse)
        return;
    SolarEclipse& e = *eclipse;
    ComputationScope computation(writer);
    CentralPathTable(e);
    const Matrix& path = e.centralPath;
    // A table with any other column count is treated as empty, so the row-major reads below stay
    // within rows of CentralPathColumns values.
    const int pathRows = path.columns == CentralPathColumns ? path.rows : 0;

    writer.kind = KindTextReport;
    StartSheet(writer, CentralPathColumns, pathRows + FirstPathRow);
    // A type outside the table of names reads as none, so EclipseTypeNames stays in range.
    const int type = e.type >= 0 && e.type < EclipseTypeCount ? e.type : NoEclipse;
    SetFirstTitleLine(writer, PrintfText("<<>> %s Solar Eclipse", EclipseTypeNames[type]));
    if (IsPresent(e.tConjunction)) {
        // The conjunction is stored in TT; ΔT in seconds is subtracted as a fraction of a day to
        // show UT, and it is also printed.
        const double dT = EclipseDeltaTSeconds(e.tConjunction);
        AddLastTitleLine(writer, PrintfText("Geometric Conjunction at %s (dT:%.1f)",
                                            JdDateText(nullptr, e.tConjunction - dT / 86400.0).c_str(), dT));
    } else {
        AddLastTitleLine(writer, "Geometric Conjunction at -- --");
    }

    for (int c = 0; c < CentralPathColumns; ++c) {
        writer.WriteStyledCell(c, 2, PresetStyle::Label, GroupHeadings[c]);
        writer.WriteStyledCell(c, 3, PresetStyle::Label, ColumnHeadings[c]);
    }
    // The three merges span "N. Umbra" over its two columns, the central line over its five, and
    // "S. Umbra" over its two.
    writer.MergeCellRange(1, 2, 2, 2);
    writer.MergeCellRange(3, 2, 7, 2);
    writer.MergeCellRange(8, 2, 9, 2);
    writer.headingRowCount = 2;

    for (int i = 0; i < pathRows; ++i) {
        // Row i starts i × CentralPathColumns values into the table's data.
        const double* p = path.data.data() + static_cast<std::size_t>(i) * CentralPathColumns;
        const int row = FirstPathRow + i;
        writer.WriteStyledCell(0, row, PresetStyle::Label,
                               FormatTimeOfDay(InstantFromJD(TimeScaleUT, p[PathUT]), "hm"));
        WritePlace(writer, 1, row, p[PathNorthLongitude], p[PathNorthLatitude]);
        WritePlace(writer, 3, row, p[PathCentreLongitude], p[PathCentreLatitude]);
        // The duration is stored in hours, so it is divided by 24 to become days for
        // DurationFromDays and is shown as minutes and tenths of seconds.
        if (IsPresent(p[PathDurationHours]))
            writer.WriteStyledCell(5, row, PresetStyle::Number,
                                   FormatDuration(DurationFromDays(p[PathDurationHours] / 24.0), "ms.1"));
        else
            WriteMissing(writer, 5, row);
        WriteDegrees(writer, 6, row, p[PathSunAltitude]);
        WriteDegrees(writer, 7, row, p[PathSunAzimuth]);
        WritePlace(writer, 8, row, p[PathSouthLongitude], p[PathSouthLatitude]);
    }
    writer.SetRowCount(FirstPathRow + pathRows);
    computation.End(true);
}
