// The navigation table (hour angle, zenith distance, computed and refracted
// altitude, azimuth and elongation of each body at the current station)
// and the satellite data table (offsets, separation, position angle, in
// front or behind, magnitude of planetary satellites against their planet).
// Both are written date after date, one row per body.
#pragma once

#include "ephemeris/positions/ephemeris_run.h"
#include "shell/worksheet/worksheet_writer.h"

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

#include <string>
#include <vector>

// The refraction search of NavigationData gives up after this many rounds
// (conditions where the refraction is not finite); the table is written
// with the value reached.
inline constexpr int NavigationRefractionRounds = 20;

// Degrees: [0] hour angle, [1] geometric zenith distance, [2] geometric
// altitude, [3] apparent (refracted) altitude, [2] again below the horizon,
// [4] azimuth from the north through the east, [5] signed elongation from
// the Sun (0 for the Sun). The result is the topocentric distance (AU),
// 0 with out all 0 when the body has no place at t.
double NavigationData(BodyId id, double out[6], Instant t);

struct NavigationSheetRequest {
    std::vector<Instant> dates;
    std::vector<BodyId> bodies;  // RunBodies
    StationLines station;
    std::string suffix;          // " [set]" when a loaded minor planet was chosen
};

// " Topocentric Data for Navigation"; `runTitle` receives the Run's title.
// A body the engine has no place for at a date gets a row of blank cells.
void WriteNavigationSheet(WorksheetWriter& writer, const NavigationSheetRequest& request, std::string& runTitle);

inline constexpr const char* NoSatelliteMessage = "No planet selected or invalid selection";

struct SatelliteSheetRequest {
    std::vector<Instant> dates;
    std::vector<BodyId> bodies;  // RunBodies: planets among them are skipped
    std::string frameCode;       // the page's frame code
    std::string frameText;
    std::string titleLine;
    std::string subtitleLine;
};

// The satellite data sheet. True, with nothing written, when no satellite
// is among the bodies (the caller tells the user NoSatelliteMessage). A
// satellite or planet without a place at a date gives a row of blank cells.
[[nodiscard]] bool WriteSatelliteDataSheet(WorksheetWriter& writer, const SatelliteSheetRequest& request,
                                           std::string& runTitle);

// The satellites among the bodies, in their order.
std::vector<BodyId> SatellitesAmong(const std::vector<BodyId>& bodies);
