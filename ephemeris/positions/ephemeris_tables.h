// The tables the "3-Ephemeris" page hands a fresh worksheet to, beside its
// general ephemeris: the special tables a frame code selects, the
// phenomena, the planet, Sun and Moon buttons, and the satellite events.
// Each dispatch calls the writer of its table; a table whose writer is not
// part of the program yet answers NotAvailable, and the page then closes
// the worksheet it opened and says so.
#pragma once

#include "ephemeris/positions/ephemeris_run.h"
#include "ephemeris/positions/frame_code.h"

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

#include <functional>
#include <string>
#include <vector>

class WorksheetWriter;

enum class TableOutcome {
    Written,               // the worksheet is complete: the computation ending follows
    WrittenWithoutFooter,  // the same, without a timing footer
    Failed,                // nothing to show: the worksheet is closed
    NotAvailable,          // the table is not part of the program yet
};

// What the page passes to the tables of a Run.
struct EphemerisTableRequest {
    FrameCode code = MakeFrameCode("0000");
    BodyId centre = SunId;
    std::vector<BodyId> bodies;  // RunBodies
    std::vector<Instant> dates;  // the dates the table computes
    std::string frameText;
    std::string titleLine;
    std::string subtitleLine;
    std::string suffix;  // " [set]" when a loaded minor planet was chosen
    int satelliteIndex = 0;
    StationLines station;  // the current station, for the topocentric tables
};

// Orbital elements, rising and setting, satellite data and navigation data
// (never FrameTable::General).
TableOutcome WriteRunTable(FrameTable table, const EphemerisTableRequest& request, WorksheetWriter& writer);

enum class PhenomenaCentre { Geocentric = 1, Heliocentric = 2 };

struct PhenomenaRequest {
    PhenomenaCentre centre = PhenomenaCentre::Geocentric;
    BodyId body = MercuryId;  // PhenomenaBody
    int fromYear = 0;
    int years = 1;
};

// The geocentric phenomena of Mercury, Venus or an outer body, the
// heliocentric phenomena and apsides (Neptune's and Pluto's of their own).
TableOutcome WritePhenomenaTable(const PhenomenaRequest& request, WorksheetWriter& writer);

// The buttons of the planet, Sun and Moon tables, by their kind.
enum class PlanetButton {
    Illumination = 0,
    Rotations = 1,
    SaturnRings = 2,
    SunPhysical = 10,
    Seasons = 11,
    DawnDusk = 12,
    MoonGeocentric = 20,     // "Geo I"
    MoonData = 21,           // "Geo II"
    MoonTopocentric = 22,    // "Topocent."
    MoonOrbitalEvents = 23,  // "Orb Events"
    MoonPhases = 24,         // "Phases and Eclipses"
    MoonDeclination = 25,    // "max Decl."
};

struct PlanetButtonRequest {
    std::vector<Instant> dates;      // the dates the table computes
    std::vector<BodyId> planets;     // PlanetSelection
    int moonFromYear = 0;
    int moonYears = 1;
    StationLines station;            // the current station, for the topocentric Moon table
};

TableOutcome WritePlanetButtonTable(PlanetButton button, const PlanetButtonRequest& request,
                                    WorksheetWriter& writer);

struct SatelliteEventsRequest {
    double firstJdTT = 0.0;
    double lastJdTT = 0.0;
    int satellite = 0;  // index of the satellite combo: Io .. Iapetus
    int dateCount = 1;
    // Asked once when the window has no event: true to go on with the next.
    std::function<bool()> askContinue;
    // Asked as the search goes, with the days searched and the days to
    // search: false stops it, and the worksheet keeps the events seen so
    // far, its title marked as cancelled.
    std::function<bool(double done, double days)> goesOn;
};

// Looks for the events first; only when there are some, takes a worksheet
// from `openWorksheet`, writes them and gives the worksheet's title.
TableOutcome WriteSatelliteEventsTable(const SatelliteEventsRequest& request,
                                       const std::function<WorksheetWriter&()>& openWorksheet,
                                       std::string& documentTitle);

// The name of a table in the message that says it is not available yet.
std::string TableName(FrameTable table);
std::string TableName(PlanetButton button);
