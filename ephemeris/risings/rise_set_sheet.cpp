#include "ephemeris/risings/rise_set_sheet.h"

#include "ephemeris/positions/body_table_start.h"
#include "ephemeris/risings/rise_set.h"

#include "core/bodies/body_name.h"
#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/text/date_format.h"
#include "core/text/time_text.h"
#include "core/time/instant_arithmetic.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// Middle dots where an event is absent.
const std::string NoTime = "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7";
const std::string NoAzimuth = "\u00b7\u00b7\u00b7\u00b7 ";
const std::string NoTransit = "\u00b7\u00b7\u00b7\u00b7\u00b7 ";

constexpr int RiseSetColumns = 12;
constexpr int BlockDays = 10;

std::string ZoneTimeText(double jd, const char* code)
{
    return FormatTimeOfDay(ConvertToZT(InstantFromJD(TimeScaleTT, jd)), code);
}

std::string DegreesText(double degrees)
{
    return FormatAngle("d.1", AngleFromDecimal(degrees));
}

// One or two events of a kind: the time cell and the azimuth cell.
void AppendCrossings(TextTable& table, const double* first, bool two)
{
    if (first[0] == NoEvent) {
        table.Append(NoTime);
        table.Append(NoAzimuth);
        return;
    }
    std::string time = ZoneTimeText(first[0], "hm.1");
    std::string azimuth = DegreesText(first[1]);
    if (two) {
        time += "/" + ZoneTimeText(first[2], "hm.1");
        azimuth += "/" + DegreesText(first[3]);
    }
    table.Append(time);
    table.Append(azimuth);
}

// A transit or prime-vertical crossing: the time cell and the altitude
// cell, with a second instant of the day joined by '/'.
void AppendTransit(TextTable& table, double t, double altitude, double second, double secondAltitude,
                   const char* code)
{
    if (t == NoEvent) {
        table.Append(NoTransit);
        table.Append(NoTransit);
        return;
    }
    std::string time = ZoneTimeText(t, code);
    std::string height = DegreesText(altitude);
    if (second != NoEvent) {
        time += "/" + ZoneTimeText(second, code);
        height += "/" + DegreesText(secondAltitude);
    }
    table.Append(time);
    table.Append(height);
}

std::vector<HeaderCellDescription> RiseSetHeadings()
{
    std::vector<HeaderCellDescription> cells;
    for (const char* text : {"Rising", " ", "Setting", " ", "Lower Trn.", " ", "East Trn.", " ", "Upper Trn.", " ",
                             "West Trn.", " ", "ZT", "Zn", "ZT", "Zn", "ZT", "Alt.", "ZT", "Alt.", "ZT", "Alt.", "ZT",
                             "Alt."})
        cells.push_back({text, {}});
    return cells;
}

std::vector<std::uint16_t> RiseSetJoins()
{
    std::vector<std::uint16_t> joins(2 * RiseSetColumns, 0);
    for (int i = 0; i < RiseSetColumns; i += 2) {
        joins[static_cast<std::size_t>(i)] = 1;
        joins[static_cast<std::size_t>(i + 1)] = 2;
    }
    return joins;
}

std::string StationLine(const char* format, const StationLines& station)
{
    char line[512];
    std::snprintf(line, sizeof line, format, station.latitudeText.c_str(), station.longitudeText.c_str(),
                  station.altitude);
    return line;
}

}  // namespace

std::vector<Instant> ZoneMidnights(const Instant& first, int days)
{
    Instant day = ConvertToZT(first);
    SetTimeOfDay(day, 0, 0, 0.0);
    std::vector<Instant> midnights;
    midnights.reserve(static_cast<std::size_t>(std::max(0, days)) + 1);
    for (int d = 0; d <= std::max(0, days); ++d) {
        midnights.push_back(day);
        NextDay(day);
    }
    return midnights;
}

std::optional<JdSpan> ZoneDaysSpan(const std::vector<Instant>& dates)
{
    if (dates.empty())
        return std::nullopt;
    const std::vector<Instant> midnights = ZoneMidnights(dates.front(), static_cast<int>(dates.size()));
    return JdSpan {InstantToTTJD(midnights.front()), InstantToTTJD(midnights.back())};
}

void WriteRiseSetRows(WorksheetWriter& writer, RiseSetComputation& computation,
                      const std::vector<Instant>& midnights, int first, int last)
{
    TextTable& table = writer.textTable;
    for (int d = first; d < last; ++d) {
        double items[DayResultCount];
        computation.DayEvents(items, InstantToTTJD(midnights[static_cast<std::size_t>(d)]),
                              InstantToTTJD(midnights[static_cast<std::size_t>(d + 1)]));
        const int bits = computation.RisingSetting(items);
        AppendCrossings(table, items, (bits & TwoRisings) != 0);
        AppendCrossings(table, items + 4, (bits & TwoSettings) != 0);
        for (int e = 0; e < 4; ++e)
            AppendTransit(table, items[8 + 2 * e], items[9 + 2 * e], items[SecondEventSlot + 2 * e],
                          items[SecondEventSlot + 1 + 2 * e], e == 2 ? "hms" : "hm.1");
    }
}

void WriteRiseSetTransitSheet(WorksheetWriter& writer, const RiseSetSheetRequest& request, std::string& runTitle)
{
    const int days = static_cast<int>(request.dates.size());
    StartBodyTable(writer, KindJoinedBodyMajor, request.bodies, days, 2, 0);
    writer.sheetDates.clear();

    const std::vector<Instant> midnights =
        days > 0 ? ZoneMidnights(request.dates.front(), days) : std::vector<Instant>{};
    if (days > 0)
        writer.sheetDates.assign(midnights.begin(), midnights.end() - 1);

    RiseSetComputation computation;
    const int blocks = (days + BlockDays - 1) / BlockDays;
    const std::int64_t steps =
        static_cast<std::int64_t>(blocks) * static_cast<std::int64_t>(request.bodies.size());
    std::int64_t step = 0;
    bool cancelled = false;
    for (BodyId body : request.bodies) {
        for (int first = 0; first < days; first += BlockDays) {
            const int last = std::min(first + BlockDays, days);
            // Cancelled: the days not computed are blank.
            if (cancelled || !RunGoesOn(writer, step++, steps)) {
                cancelled = true;
                AppendVoidCells(writer.textTable, (last - first) * RiseSetColumns);
                continue;
            }
            // A body without a place in the block gets rows of blank cells:
            // dots would say that its events are absent.
            if (computation.FitPiece(body, InstantToTTJD(midnights[static_cast<std::size_t>(first)]),
                                     InstantToTTJD(midnights[static_cast<std::size_t>(last)]))) {
                AppendVoidCells(writer.textTable, (last - first) * RiseSetColumns);
                continue;
            }
            WriteRiseSetRows(writer, computation, midnights, first, last);
        }
    }

    writer.groupCount = static_cast<int>(request.bodies.size());
    StartSheet(writer, RiseSetColumns + 1, days + 5);
    runTitle = (request.bodies.size() == 1 ? BodyName(request.bodies.front()) : std::string("Planetary"))
               + " Rising, Setting, Transits";
    SetFirstTitleLine(writer, " Rising, Setting, Transits (Zone Time)");
    char line[512];
    std::snprintf(line, sizeof line, "%s - Latitude: %s - Longitude: %s - Altitude: %dm",
                  request.station.name.c_str(), request.station.latitudeText.c_str(),
                  request.station.longitudeText.c_str(), request.station.altitude);
    AddLastTitleLine(writer, line);
    writer.headerDescription = RiseSetHeadings();
    writer.headerJoins = RiseSetJoins();
    (void)writer.textTable.SetColumns(RiseSetColumns);
}

void WriteTwilightSheet(WorksheetWriter& writer, const std::vector<Instant>& dates, const StationLines& station)
{
    const int days = static_cast<int>(dates.size());
    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, 7, days + 5);
    SetFirstTitleLine(writer, "<<>>     SUN - Zone Time Twilight");
    AddTitleLine(writer, station.name);
    AddLastTitleLine(writer, StationLine("Lat. %s - Long. %s - Alt. %dm", station));

    const int top = writer.titleLineCount;
    const char* const dawnDusk[] = {" ", "Dawn", " ", " ", "Dusk", " ", " "};
    const char* const depths[] = {"Date", "Astron.", "Nautic. ", "Civil", "Civil", "Nautic.", "Astron."};
    for (int c = 0; c < 7; ++c) {
        writer.WriteStyledCell(c, top, PresetStyle::Title, dawnDusk[c]);
        writer.WriteStyledCell(c, top + 1, PresetStyle::Title, depths[c]);
    }
    writer.MergeCellRange(1, top, 3, top);
    writer.MergeCellRange(4, top, 6, top);
    if (days == 0)
        return;

    const std::vector<Instant> midnights = ZoneMidnights(dates.front(), days);
    RiseSetComputation computation;
    for (int first = 0; first < days; first += BlockDays) {
        // Cancelled: the sheet keeps the days computed so far.
        if (!RunGoesOn(writer, first, days)) {
            writer.SetRowCount(top + 2 + first);
            return;
        }
        const int last = std::min(first + BlockDays, days);
        // Days without a place for the Sun get blank cells, not the dots of
        // absent twilight.
        const bool noPiece =
            computation.FitPiece(SunId, InstantToTTJD(midnights[static_cast<std::size_t>(first)]),
                                 InstantToTTJD(midnights[static_cast<std::size_t>(last)]));
        for (int d = first; d < last; ++d) {
            const int row = top + 2 + d;
            const Instant& day = midnights[static_cast<std::size_t>(d)];
            char jd[32];
            std::snprintf(jd, sizeof jd, "%.1f", InstantToJD(day));
            writer.WriteStyledCell(0, row, PresetStyle::Plain, FormatDate("%Y/%M/%D", day), jd);
            if (noPiece) {
                for (int c = 1; c <= 6; ++c)
                    writer.WriteStyledCell(c, row, PresetStyle::Number, VoidCell);
                continue;
            }
            double items[DayResultCount];
            computation.DayEvents(items, InstantToTTJD(day), InstantToTTJD(midnights[static_cast<std::size_t>(d + 1)]));
            double twilight[TwilightResultCount];
            computation.TwilightTimes(twilight);
            const int slots[6] = {0, 1, 2, 7, 8, 9};
            for (int c = 0; c < 6; ++c) {
                const double t = twilight[slots[c]];
                writer.WriteStyledCell(c + 1, row, PresetStyle::Number, t == NoEvent ? NoTime : ZoneTimeText(t, "hm.1"));
            }
        }
    }
}
