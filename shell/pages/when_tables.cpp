#include "shell/pages/when_tables.h"

#include "shell/stations/stations.h"
#include "shell/worksheet/date_column_format.h"
#include "shell/worksheet/worksheet_writer.h"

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
#include <cstdint>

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

void WriteHeadingColumn(WorksheetWriter& writer, int column, const char* first, const std::string& second,
                        const char* third)
{
    writer.WriteStyledCell(column, 1, PresetStyle::Heading, first, {}, false);
    writer.WriteStyledCell(column, 2, PresetStyle::Heading, second, {}, false);
    writer.WriteStyledCell(column, 3, PresetStyle::Heading, third, {}, false);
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

void WriteDatesTable(WorksheetWriter& writer, const std::vector<Instant>& dates, int count)
{
    const int rows = RowsFor(dates, count);
    writer.kind = KindPlainTable;
    writer.dateCount = rows;
    StartSheet(writer, 7, rows + 3);
    SetTitleLine(writer, "All possible output format for your Dates", 0);
    writer.headingRowCount = 2;

    writer.WriteStyledCell(0, 1, PresetStyle::Label, "Julian Date");
    writer.MergeCellRange(0, 1, 2, 1);
    writer.WriteStyledCell(3, 1, PresetStyle::Label, "Date and Time");
    writer.MergeCellRange(3, 1, 5, 1);
    writer.WriteStyledCell(6, 1, PresetStyle::Label, "");
    const char* scales[] = {"TT", "UT ", "ZT"};
    for (int i = 0; i < 6; ++i)
        writer.WriteStyledCell(i, 2, PresetStyle::Label, scales[i % 3]);
    writer.WriteStyledCell(6, 2, PresetStyle::SymbolLabel, "\u03B4T", "dT");

    // The texts of each column first (a column's form follows all its
    // dates), then the rows: the second half of the progress.
    const std::vector<Instant> shown(dates.begin(), dates.begin() + rows);
    std::vector<std::string> texts[6];
    for (int column = 0; column < 6; ++column) {
        const int form = column < 3 ? 2 * column : 2 * (column - 3) + 1;
        texts[column] = DateColumnTexts(shown, static_cast<OutputTimeType>(form));
        // Cancelled before a row is whole: the headings alone.
        if (!RunGoesOn(writer, static_cast<std::int64_t>(rows) * (column + 1) / 6,
                       2 * static_cast<std::int64_t>(rows))) {
            writer.dateCount = 0;
            writer.SetRowCount(3);
            return;
        }
    }
    for (int j = 0; j < rows; ++j) {
        // Cancelled: the rows written so far.
        if (!RunGoesOn(writer, rows + j, 2 * static_cast<std::int64_t>(rows))) {
            writer.dateCount = j;
            writer.SetRowCount(3 + j);
            return;
        }
        const std::size_t at = static_cast<std::size_t>(j);
        for (int column = 0; column < 6; ++column)
            writer.WriteStyledCell(column, 3 + j, PresetStyle::Label, texts[column][at]);
        writer.WriteStyledCell(6, 3 + j, PresetStyle::RightLabel, FormatDuration(DeltaT(dates[at]), "s.2"));
    }
    writer.ReportProgress(2 * static_cast<std::int64_t>(rows), 2 * static_cast<std::int64_t>(rows));
}

void WriteSiderealTable(WorksheetWriter& writer, const std::vector<Instant>& dates, int count)
{
    const int rows = RowsFor(dates, count);
    writer.dateCount = rows;
    writer.kind = KindPlainTable;
    writer.headingRowCount = 3;
    StartSheet(writer, 9, rows + 4);
    SetTitleLine(writer, "Universal and Sidereal Times", 0);

    const StationRecord& station = CurrentStation();
    WriteHeadingColumn(writer, 0, "UT", " ", " ");
    WriteHeadingColumn(writer, 1, "Julian", "Date", " ");
    WriteHeadingColumn(writer, 2, "Day", "of", "Year");
    WriteHeadingColumn(writer, 3, "Sidereal Time (Hour Angle of Equinox)", "Greenwich", "Apparent");
    WriteHeadingColumn(writer, 4, " ", " ", "Mean");
    WriteHeadingColumn(writer, 5, " ", LongitudeHeading(station.longitudeText, station.longitudeDegrees), "Local");
    WriteHeadingColumn(writer, 6, "Equation", "of", "Equinox");
    WriteHeadingColumn(writer, 7, "Sidereal", "Date at", "0h GMST");
    WriteHeadingColumn(writer, 8, "UT at 0hGMST", " Transit of ", "Mean Equinox");
    writer.MergeCellRange(0, 1, 0, 3);
    writer.MergeCellRange(3, 1, 5, 1);
    writer.MergeCellRange(3, 2, 4, 2);

    WriteDateColumn(writer, dates, 0, 4, rows, 1, 3);
    for (int j = 0; j < rows; ++j) {
        // Cancelled: the rows written so far.
        if (!RunGoesOn(writer, j, rows)) {
            writer.dateCount = j;
            writer.SetRowCount(4 + j);
            return;
        }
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

        writer.WriteStyledCell(1, row, PresetStyle::Number, FixedText(j0, 1));
        writer.WriteStyledCell(2, row, PresetStyle::Number, PadLeft(std::to_string(DayOfYear(t)), 4));
        writer.WriteStyledCell(3, row, PresetStyle::Number, FormatDuration(DaysAsDuration(times[2] / 24.0), "hms.4"));
        writer.WriteStyledCell(4, row, PresetStyle::Number, FormatDuration(DaysAsDuration(times[0] / 24.0), "hms.4"));
        writer.WriteStyledCell(5, row, PresetStyle::Number, FormatDuration(DaysAsDuration(times[3] / 24.0), "hms.4"));
        writer.WriteStyledCell(6, row, PresetStyle::Number, PadLeft(FixedText(times[1] * 3600.0, 4), 7));
        writer.WriteStyledCell(7, row, PresetStyle::Number, FixedText(std::trunc(k * x + 1.5), 1));
        writer.WriteStyledCell(8, row, PresetStyle::Number, FormatDuration(DaysAsDuration(transit), "hms.4"));
    }
    writer.ReportProgress(rows, rows);
}
