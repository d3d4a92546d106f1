// The worksheets of rising, setting and transits (one row per body and zone
// day) and of the Sun's twilight (one row per zone day) at the current
// station.
#pragma once

#include "ephemeris/positions/ephemeris_run.h"
#include "ephemeris/positions/jpl_coverage.h"
#include "shell/worksheet/worksheet_writer.h"

#include <optional>
#include <string>
#include <vector>

class RiseSetComputation;

// The zone midnights of `days` consecutive days from the zone day of
// `first`, and the midnight that ends the last: days + 1 Instants in zone
// time. Across a change of daylight-saving time a day is 23 or 25 hours.
std::vector<Instant> ZoneMidnights(const Instant& first, int days);

// The TT span of the zone days of a sheet with one row per date from the
// first date: from the first day's midnight to the midnight that ends the
// last. Nothing for no dates.
std::optional<JdSpan> ZoneDaysSpan(const std::vector<Instant>& dates);

// The twelve cells of each day from midnights[first] to midnights[last]
// appended to the writer's text table, with the piece of the body fitted.
void WriteRiseSetRows(WorksheetWriter& writer, RiseSetComputation& computation,
                      const std::vector<Instant>& midnights, int first, int last);

struct RiseSetSheetRequest {
    std::vector<Instant> dates;  // the first is the first day; one row per date
    std::vector<BodyId> bodies;  // RunBodies
    StationLines station;
};

// " Rising, Setting, Transits": rows body after body, one per zone day.
// `runTitle` receives the Run's title.
void WriteRiseSetTransitSheet(WorksheetWriter& writer, const RiseSetSheetRequest& request, std::string& runTitle);

// "SUN - Zone Time Twilight": dawn and dusk at 18, 12 and 6 degrees, one row
// per zone day from the first date.
void WriteTwilightSheet(WorksheetWriter& writer, const std::vector<Instant>& dates, const StationLines& station);
