#include "ephemeris/moon/moon_phases_report.h"

#include "ephemeris/eclipses/lunar_eclipse.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/phenomena/new_year.h"
#include "ephemeris/moon/moon_report_text.h"
#include "ephemeris/moon/syzygy_latitude.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace {

const char* const NoEclipseText = " --  -- ";
constexpr int FirstDataRow = 4;

double NewYearJd(int year)
{
    return year < -4712 ? 0.0 : NewYearJdTT(year);
}

void WritePhaseDate(WorksheetWriter& writer, int col, int row, double jde)
{
    writer.WriteStyledCell(col, row, PresetStyle::Plain, JdDateText("%Y/%M/%D %hm", jde), JdExtraText(jde));
}

void WriteHeadings(WorksheetWriter& writer)
{
    const char* const top[] = {"Lunation", "New", "Solar", "First", "Full", "Lunar", "Last"};
    const char* const bottom[] = {"number", "Moon", "eclipse", "Quarter", "Moon", "eclipse", "Quarter"};
    for (int col = 0; col < 7; ++col) {
        writer.WriteStyledCell(col, 2, PresetStyle::Heading, top[col]);
        writer.WriteStyledCell(col, 3, PresetStyle::Heading, bottom[col]);
    }
}

} // namespace

void ReportMoonPhases(int firstYear, WorksheetWriter& writer, int years)
{
    const double jd0 = NewYearJd(firstYear);
    const double jd1 = NewYearJd(firstYear + years);
    int k = FirstLunationIndex(firstYear, jd0);

    writer.kind = KindMoonPhases;
    writer.headingRowCount = 2;
    StartSheet(writer, 7, 17);
    SetFirstTitleLine(writer, "<<>>  Phases of the Moon (Terrestrial Time)");
    AddLastTitleLine(writer, "(click on the Eclipse buttons for details)");
    writer.columnTextWidths.resize(7, 1);
    writer.columnTextWidths[2] = 8;
    writer.columnTextWidths[5] = 8;
    WriteHeadings(writer);

    int row = FirstDataRow;
    const auto days = [jd0](double jd) { return static_cast<std::int64_t>(jd - jd0); };
    for (double newMoon = MoonPhaseInstant(0, k); newMoon <= jd1; newMoon = MoonPhaseInstant(0, ++k), ++row) {
        // Cancelled: the lunations written so far.
        if (!RunGoesOn(writer, std::max<std::int64_t>(0, days(newMoon)), days(jd1)))
            break;
        writer.WriteStyledCell(0, row, PresetStyle::Plain, PrintfText("%5d   ", BrownLunationNumber(newMoon)));
        WritePhaseDate(writer, 1, row, newMoon);

        const char* solar = SolarEclipseButtonText(MoonAbsoluteEclipticLatitude(newMoon));
        if (*solar)
            writer.WriteButtonCell(2, row, solar);
        else
            writer.WriteStyledCell(2, row, PresetStyle::Plain, NoEclipseText);

        WritePhaseDate(writer, 3, row, MoonPhaseInstant(1, k + 0.25));
        const double fullMoon = MoonPhaseInstant(2, k + 0.5);
        WritePhaseDate(writer, 4, row, fullMoon);

        const int lunar = LunarEclipsePossible(MoonAbsoluteEclipticLatitude(fullMoon))
                              ? static_cast<int>(LunarEclipseAt(fullMoon)[0])
                              : NoLunarEclipse;
        if (lunar != NoLunarEclipse)
            writer.WriteButtonCell(5, row, LunarEclipseTypeName(lunar));
        else
            writer.WriteStyledCell(5, row, PresetStyle::Plain, NoEclipseText);

        WritePhaseDate(writer, 6, row, MoonPhaseInstant(3, k + 0.75));
    }
    writer.SetRowCount(row);
}
