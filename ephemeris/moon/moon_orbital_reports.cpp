#include "ephemeris/moon/moon_orbital_reports.h"

#include "ephemeris/moon/moon_apsis_series.h"
#include "ephemeris/moon/moon_declination_series.h"
#include "ephemeris/moon/moon_event_refinement.h"
#include "ephemeris/moon/moon_node_series.h"
#include "ephemeris/moon/moon_report_text.h"

#include "core/engine/debug_output.h"
#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/time/calendar.h"
#include "core/time/time_scales.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The year the index of a series is first guessed from: the signed year
// plus the day of the year (1 January is 1) over 365.25, the measure the
// offsets of the guesses were fitted to; the index is then lowered to the
// first date.
double IndexGuessYear(Instant tt)
{
    const DecomposedDateFields f = CalendarFieldsOf(tt);
    return f.sign * f.year + DayOfYear(tt) / 365.25;
}

enum PredictionKind { Perigee, Apogee, AscendingNode, DescendingNode, SouthernExtreme, NorthernExtreme };

// Kept from one orbital events worksheet to the declination worksheets
// after it, for the trace of the series' accuracy.
std::array<double, 6> LargestPredictionErrors{};

constexpr double KilometresPerAU = 149597870.66;
constexpr double DegreesPerRadian = 180.0 / M_PI;
constexpr int FirstDataRow = 3;

void Record(PredictionKind kind, double predicted, double refined)
{
    if (refined == DBL_MAX)
        return;
    double& largest = LargestPredictionErrors[kind];
    largest = std::max(largest, std::fabs(refined - predicted));
}

// A date cell (default code, TT) with its JD; empty when nothing was found.
void WriteEventDate(WorksheetWriter& writer, int col, int row, double jd)
{
    if (jd == DBL_MAX)
        return;
    writer.WriteStyledCell(col, row, PresetStyle::Plain, JdDateText(nullptr, jd), JdExtraText(jd));
}

void WriteValue(WorksheetWriter& writer, int col, int row, double jd, const std::string& text)
{
    if (jd == DBL_MAX)
        return;
    writer.WriteStyledCell(col, row, PresetStyle::Number, text);
}

// Row 1: a heading over each pair of columns; row 2: one per column.
void WritePairedHeadings(WorksheetWriter& writer, const std::vector<const char*>& pairs,
                         const std::vector<const char*>& columns)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int col = static_cast<int>(2 * i);
        writer.WriteStyledCell(col, 1, PresetStyle::Heading, pairs[i], {}, false);
        writer.WriteStyledCell(col + 1, 1, PresetStyle::Heading, " ", {}, false);
        writer.MergeCellRange(col, 1, col + 1, 1);
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        writer.WriteStyledCell(static_cast<int>(i), 2, PresetStyle::Heading, columns[i]);
}

int RowsOf(const WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    return dates.empty() ? 0 : std::max(0, writer.dateCount);
}

} // namespace

std::array<double, 6> MoonPredictionErrors()
{
    return LargestPredictionErrors;
}

void ReportMoonOrbitalEvents(WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    LargestPredictionErrors = {};
    const int n = RowsOf(writer, dates);

    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, 6, n + 3);
    SetTitleLine(writer, "<<>> MOON - Orbital Events (nodes on the ecliptic of date) - TT", 0);
    WritePairedHeadings(writer, {"Perigee", "Apogee", "Node"},
                        {"Date", " Distance  ", "Date", " Distance  ", "Ascending", "Descending"});
    if (n == 0)
        return;

    const double jd0 = InstantToTTJD(dates.front());
    const double year = IndexGuessYear(ConvertToTT(dates.front()));
    int k = static_cast<int>(std::floor((year - 1999.97) * 13.2555));
    while (MeanMoonApsis(k) > jd0)
        --k;
    int m = static_cast<int>(std::floor((year - 2000.05) * 13.4223));
    while (MeanMoonNode(m) > jd0)
        --m;

    for (int i = 0; i < n; ++i, ++k, ++m) {
        // Cancelled: the rows written so far.
        if (!RunGoesOn(writer, i, n)) {
            writer.SetRowCount(FirstDataRow + i);
            return;
        }
        const int row = FirstDataRow + i;
        const RefinedMoonEvent perigee = RefineMoonApsis(1, k);
        Record(Perigee, MoonApsisInstant(1, k), perigee.jd);
        WriteEventDate(writer, 0, row, perigee.jd);
        WriteValue(writer, 1, row, perigee.jd, PrintfText("%.2fkm", perigee.value * KilometresPerAU));

        const RefinedMoonEvent apogee = RefineMoonApsis(0, k + 0.5);
        Record(Apogee, MoonApsisInstant(0, k + 0.5), apogee.jd);
        WriteEventDate(writer, 2, row, apogee.jd);
        WriteValue(writer, 3, row, apogee.jd, PrintfText("%.2fkm", apogee.value * KilometresPerAU));

        const RefinedMoonEvent ascending = RefineMoonNode(m);
        Record(AscendingNode, MoonNodeInstant(m), ascending.jd);
        WriteEventDate(writer, 4, row, ascending.jd);
        const RefinedMoonEvent descending = RefineMoonNode(m + 0.5);
        Record(DescendingNode, MoonNodeInstant(m + 0.5), descending.jd);
        WriteEventDate(writer, 5, row, descending.jd);
    }
}

void ReportMoonDeclination(WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    const int n = RowsOf(writer, dates);

    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, 4, n + 3);
    SetTitleLine(writer, "<<>> MOON - Declination (true equator of date) - TT", 0);
    WritePairedHeadings(writer, {"Minima", "Maxima"}, {"Date", "  Value   ", "Date", "  Value   "});
    if (n == 0)
        return;

    const double jd0 = InstantToTTJD(dates.front());
    const double year = IndexGuessYear(ConvertToTT(dates.front()));
    int k = static_cast<int>(std::floor((year - 2000.03) * 13.3686));
    while (MeanSouthernDeclinationExtreme(k) > jd0)
        --k;

    for (int i = 0; i < n; ++i, ++k) {
        // Cancelled: the rows written so far.
        if (!RunGoesOn(writer, i, n)) {
            writer.SetRowCount(FirstDataRow + i);
            break;
        }
        const int row = FirstDataRow + i;
        for (int north = 0; north < 2; ++north) {
            const RefinedMoonEvent extreme = RefineMoonDeclinationExtreme(north, k);
            Record(north ? NorthernExtreme : SouthernExtreme, MoonDeclinationExtreme(north, k), extreme.jd);
            WriteEventDate(writer, 2 * north, row, extreme.jd);
            WriteValue(writer, 2 * north + 1, row, extreme.jd,
                       FormatAngle("dms", AngleFromDecimal(extreme.value * DegreesPerRadian)));
        }
    }
    const std::array<double, 6>& e = LargestPredictionErrors;
    WriteDebugOutput(PrintfText("%f %f %f %f %f %f", e[0], e[1], e[2], e[3], e[4], e[5]).c_str());
}
