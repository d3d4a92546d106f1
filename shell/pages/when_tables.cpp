#include "shell/pages/when_tables.h"

#include "shell/stations/stations.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/text/number_text.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/sidereal_time.h"
#include "core/time/time_scales.h"
#include "core/text/time_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

std::string PadLeft(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

// Never more rows than the list holds dates.
int RowsFor(const std::vector<Instant>& dates, int count)
{
    return std::clamp(count, 0, static_cast<int>(dates.size()));
}

Duration DaysAsDuration(double days)
{
    return static_cast<Duration>(std::llround(days * static_cast<double>(MicrosecondsPerDay)));
}

void WriteHeadingColumn(WorksheetGrid& grid, int column, const char* first, const std::string& second,
                        const char* third)
{
    grid.WriteStyledCell(column, 1, grid.headingStyle, first, {}, false);
    grid.WriteStyledCell(column, 2, grid.headingStyle, second, {}, false);
    grid.WriteStyledCell(column, 3, grid.headingStyle, third, {}, false);
}

} // namespace

std::string LongitudeHeading(const std::string& longitudeText, double longitudeDegrees)
{
    std::string label = longitudeText.empty() ? std::string("0\u00B000'00\"") : longitudeText;
    if (longitudeDegrees > 0)
        label += 'E';
    else if (longitudeDegrees < 0)
        label += 'W';
    return label;
}

void WriteDatesTable(WorksheetGrid& grid, const std::vector<Instant>& dates, int count)
{
    const int rows = RowsFor(dates, count);
    grid.kind = KindPlainTable;
    grid.dateCount = rows;
    StartSheet(grid, 7, rows + 3);
    SetTitleLine(grid, "All possible output format for your Dates", 0);
    grid.headingRowCount = 2;

    grid.WriteStyledCell(0, 1, grid.labelStyle, "Julian Date");
    grid.MergeCellRange(0, 1, 2, 1);
    grid.WriteStyledCell(3, 1, grid.labelStyle, "Date and Time");
    grid.MergeCellRange(3, 1, 5, 1);
    grid.WriteStyledCell(6, 1, grid.labelStyle, "");
    const char* scales[] = {"TT", "UT ", "ZT"};
    for (int i = 0; i < 6; ++i)
        grid.WriteStyledCell(i, 2, grid.labelStyle, scales[i % 3]);
    grid.WriteStyledCell(6, 2, grid.symbolLabelStyle, "\u03B4T", "dT");

    for (int i = 0; i < 3; ++i) {
        WriteDateColumn(grid, dates, i, 3, rows, 1, static_cast<OutputTimeType>(2 * i));
        WriteDateColumn(grid, dates, i + 3, 3, rows, 1, static_cast<OutputTimeType>(2 * i + 1));
    }
    for (int j = 0; j < rows; ++j)
        grid.WriteStyledCell(6, 3 + j, grid.rightLabelStyle,
                             FormatDuration(DeltaT(dates[static_cast<std::size_t>(j)]), "s.2"));
}

void WriteSiderealTable(WorksheetGrid& grid, const std::vector<Instant>& dates, int count)
{
    const int rows = RowsFor(dates, count);
    grid.dateCount = rows;
    grid.kind = KindPlainTable;
    grid.headingRowCount = 3;
    StartSheet(grid, 9, rows + 4);
    SetTitleLine(grid, "Universal and Sidereal Times", 0);

    const StationRecord& station = CurrentStation();
    WriteHeadingColumn(grid, 0, "UT", " ", " ");
    WriteHeadingColumn(grid, 1, "Julian", "Date", " ");
    WriteHeadingColumn(grid, 2, "Day", "of", "Year");
    WriteHeadingColumn(grid, 3, "Sidereal Time (Hour Angle of Equinox)", "Greenwich", "Apparent");
    WriteHeadingColumn(grid, 4, " ", " ", "Mean");
    WriteHeadingColumn(grid, 5, " ", LongitudeHeading(station.longitudeText, station.longitudeDegrees), "Local");
    WriteHeadingColumn(grid, 6, "Equation", "of", "Equinox");
    WriteHeadingColumn(grid, 7, "Sidereal", "Date at", "0h GMST");
    WriteHeadingColumn(grid, 8, "UT at 0hGMST", " Transit of ", "Mean Equinox");
    grid.MergeCellRange(0, 1, 0, 3);
    grid.MergeCellRange(3, 1, 5, 1);
    grid.MergeCellRange(3, 2, 4, 2);

    WriteDateColumn(grid, dates, 0, 4, rows, 1, 3);
    for (int j = 0; j < rows; ++j) {
        const Instant t = dates[static_cast<std::size_t>(j)];
        const int row = 4 + j;
        double record[ObliquityRecordSize];
        double times[SiderealTimeValueCount];
        ObliquityAndNutation(t, record);
        SiderealTimes(t, times, record);
        const double x = InstantToJD(ConvertToUT(t));
        const double j0 = std::trunc(x - 0.5) + 0.5;
        const double c = (j0 - 2451545.0) / 36525.0;
        const double k = 1.002737909350795 + c * (5.9006e-11 - 5.9e-15 * c);
        double transit = std::fmod((1.0 - times[0] / 24.0) / k, 1.0);
        if (transit < 0)
            transit += 1.0;

        grid.WriteStyledCell(1, row, grid.numberStyle, FixedText(j0, 1));
        grid.WriteStyledCell(2, row, grid.numberStyle, PadLeft(std::to_string(DayOfYear(t)), 4));
        grid.WriteStyledCell(3, row, grid.numberStyle, FormatDuration(DaysAsDuration(times[2] / 24.0), "hms.4"));
        grid.WriteStyledCell(4, row, grid.numberStyle, FormatDuration(DaysAsDuration(times[0] / 24.0), "hms.4"));
        grid.WriteStyledCell(5, row, grid.numberStyle, FormatDuration(DaysAsDuration(times[3] / 24.0), "hms.4"));
        grid.WriteStyledCell(6, row, grid.numberStyle, PadLeft(FixedText(times[1] * 3600.0, 4), 7));
        grid.WriteStyledCell(7, row, grid.numberStyle, FixedText(std::trunc(k * x + 1.5), 1));
        grid.WriteStyledCell(8, row, grid.numberStyle, FormatDuration(DaysAsDuration(transit), "hms.4"));
    }
}
