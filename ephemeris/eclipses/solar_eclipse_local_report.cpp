/*
 * Writes the report of an eclipse as seen by one observer. The observer's longitude, latitude and
 * altitude are stored in the eclipse, LocalCircumstances fills the fifteen-slot table and the
 * type, and the result goes to a worksheet. When no eclipse is seen, a one-column sheet of four
 * title lines is written. Otherwise the titles carry the magnitude (and the central duration for
 * annular and total eclipses), followed by two heading rows and one row per contact or maximum
 * that was found. Each such row holds the UT time, the Julian day, and the pole and zenith angles.
 */
#include "ephemeris/eclipses/solar_eclipse_reports.h"

#include "ephemeris/moon/moon_report_text.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"

#include "core/text/date_format.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "shell/worksheet/worksheet_writer.h"

#include <cfloat>
#include <cmath>

namespace {

// Rows 0 to 3 take the title lines and rows 4 and 5 the two heading lines, so the data start at
// row 6.
constexpr int FirstLocalRow = 6;
constexpr const char* LocalHeadings[2][4] = {
    {"Local", "Time", "Pole", "Zenith"},
    {"Circumstances", "(UT)", "angle", "angle"},
};
struct LocalRow {
    const char* name;
    int slot;
};
// Each entry names the time slot of its group; the slots 0, 3, 6, 9 and 12 are also in time order.
constexpr LocalRow LocalRows[] = {
    {"1st contact", FirstContactSlot},    {"2d contact", SecondContactSlot}, {"Maximum eclipse", MaximumSlot},
    {"3d contact", ThirdContactSlot},     {"4th contact", FourthContactSlot},
};

std::string PositionLine(const ObserverPosition& position)
{
    return "Longitude: " + position.longitudeText + " - Latitude: " + position.latitudeText;
}

// Used for type none: the whole report is four title-styled lines in one 60-character column, with
// no footer.
void WriteNoLocalEclipse(WorksheetWriter& writer, const ObserverPosition& position)
{
    StartSheet(writer, 1, 4);
    const std::string lines[4] = {
        "Local circumstances of Solar eclipse",
        PrintfText("Position -  Altitude: %dm", position.altitude),
        PositionLine(position),
        "No eclipse at this time",
    };
    for (int row = 0; row < 4; ++row)
        writer.WriteStyledCell(0, row, PresetStyle::Title, lines[row], {}, false);
    writer.columnTextWidths.assign(1, 60);
    writer.footerAllowed = 0;
}

// An angle holding DBL_MAX (absent) is shown as "-- --".
void WriteAngle(WorksheetWriter& writer, int col, int row, double angle)
{
    if (IsPresent(angle))
        writer.WriteStyledCell(col, row, PresetStyle::Number, PrintfText("%.1f", angle));
    else
        writer.WriteStyledCell(col, row, PresetStyle::CentredNumber, "-- --");
}

} // namespace

// The value is rounded to whole seconds before it is split, so 2.999 minutes gives 179.94 s, then
// 180 s, then "3m0s" rather than "2m60s".
std::string MinutesSecondsText(double minutes)
{
    const long long seconds = std::llround(minutes * 60.0);
    return PrintfText("%lldm%llds", seconds / 60, seconds % 60);
}

void ReportLocalCircumstances(WorksheetWriter& writer, SolarEclipseRef eclipse, const ObserverPosition& position)
{
    if (!eclipse)
        return;
    SolarEclipse& e = *eclipse;
    ComputationScope computation(writer);
    // The observer must be stored in the eclipse first, because LocalCircumstances reads it only
    // from there.
    e.observerLongitude = ObserverAngleRadians(position.longitudeText, 'W');
    e.observerLatitude = ObserverAngleRadians(position.latitudeText, 'S');
    e.observerAltitude = position.altitude;
    LocalEclipseCircumstances lc;
    int type = NoEclipse;
    LocalCircumstances(e, lc, type);
    // A type outside the table of names is treated as none, so EclipseTypeNames is only ever
    // indexed in range.
    if (type < 0 || type >= EclipseTypeCount)
        type = NoEclipse;

    writer.kind = KindTextReport;
    if (type == NoEclipse) {
        WriteNoLocalEclipse(writer, position);
        computation.End(false);
        return;
    }
    StartSheet(writer, 4, 11);
    writer.footerAllowed = 0;
    SetFirstTitleLine(writer, "<<>> Local circumstances of Solar eclipse");
    AddTitleLine(writer, PrintfText("Position -  Altitude: %dm", position.altitude));
    AddTitleLine(writer, PositionLine(position));
    // For annular (4) and total (5) eclipses the duration slot holds minutes. For a partial
    // eclipse it holds the obscured fraction, so only the magnitude is shown.
    if (type >= AnnularEclipse)
        AddLastTitleLine(writer, PrintfText("%s eclipse - mag:%.3f dur:%s", EclipseTypeNames[type], lc[MagnitudeSlot],
                                            MinutesSecondsText(lc[DurationSlot]).c_str()));
    else
        AddLastTitleLine(writer, PrintfText("%s eclipse - mag. %.3f", EclipseTypeNames[type], lc[MagnitudeSlot]));

    for (int h = 0; h < 2; ++h)
        for (int c = 0; c < 4; ++c)
            writer.WriteStyledCell(c, 4 + h, PresetStyle::Heading, LocalHeadings[h][c]);
    writer.headingRowCount = 2;

    int row = FirstLocalRow;
    for (const LocalRow& r : LocalRows) {
        // Absent slots (DBL_MAX) are skipped, so the rows are packed without gaps and row ends as
        // the count of used rows.
        const double tt = lc[static_cast<std::size_t>(r.slot)];
        if (!IsPresent(tt))
            continue;
        // Stored times are Julian days in TT; they are shown in UT, with the UT Julian day to five
        // decimals as the cell's second value.
        const Instant ut = ConvertToUT(InstantFromJD(TimeScaleTT, tt));
        writer.WriteStyledCell(0, row, PresetStyle::LeftLabel, r.name);
        writer.WriteStyledCell(1, row, PresetStyle::Plain, FormatDate(nullptr, ut),
                               PrintfText("%.5f", InstantToJD(ut)));
        // The maximum has no angles of its own, because its next two slots hold the magnitude and
        // the duration; dashes are written instead.
        if (r.slot == MaximumSlot) {
            WriteAngle(writer, 2, row, DBL_MAX);
            WriteAngle(writer, 3, row, DBL_MAX);
        } else {
            WriteAngle(writer, 2, row, lc[static_cast<std::size_t>(r.slot + ContactPoleAngleOffset)]);
            WriteAngle(writer, 3, row, lc[static_cast<std::size_t>(r.slot + ContactZenithAngleOffset)]);
        }
        ++row;
    }
    writer.SetRowCount(row);
    computation.End(false);
}
