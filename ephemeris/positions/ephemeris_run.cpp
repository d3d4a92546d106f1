/*
 * Filters a Run's chosen bodies against the centre's window, body validity and unsafe minor-planet
 * dates, then computes one 8-value state row per date and accepted body. It also builds the
 * sheet's title lines and run title. SelectRunBodies comes first, and its bodies feed
 * ComputeEphemerisRows, whose bodyIds list runs parallel to the matrix rows. The frame code's
 * letters choose the branches: kind 'O' skips the centre checks, 'T' adds station lines, and the
 * plane letter sets the sheet kind.
 */
#include "ephemeris/positions/ephemeris_run.h"

#include "ephemeris/positions/body_validity.h"

#include "core/bodies/body_name.h"
#include "core/engine/minor_planet_states.h"
#include "core/engine/position_engine.h"

#include <algorithm>
#include <cstdio>

bool RunDatesAreUnsafe(double first, double last)
{
    return !IsSafeMinorPlanetDate(first) || !IsSafeMinorPlanetDate(last);
}

RunSelection SelectRunBodies(const RunRequest& request, bool unsafe, const std::function<bool()>& skipMinorPlanets)
{
    RunSelection selection;
    bool askOnce = true;
    bool skip = false;
    // Calls skipMinorPlanets at most once, at the first loaded minor planet met while dates are
    // unsafe. The stored answer then applies to that body and to every later loaded minor planet;
    // other bodies always get false.
    auto asks = [&](BodyId id) {
        if (IsLoadedMinorPlanet(id) && unsafe && askOnce) {
            askOnce = false;
            skip = skipMinorPlanets();
        }
        return skip && IsLoadedMinorPlanet(id);
    };

    // Orbital elements are heliocentric: their centre is not used.
    if (request.code[0] != 'O') {
        // The centre is checked over the whole range from first to last date, and a failure stops
        // the Run before any target is looked at.
        if (IsOutsideWindow(request.centre, request.firstJdTT, request.lastJdTT)) {
            selection.stop = WindowMessage(request.centre);
            return selection;
        }
        if (asks(request.centre)) {
            selection.stop = NoBodyMessage;
            return selection;
        }
    }
    // asks runs before IsBodyValid for every body, so the question can come up on a body that is
    // refused anyway. Accepted bodies keep the request's order, and a refusal only sets removed.
    for (BodyId id : request.selected) {
        const bool skipped = asks(id);
        if (IsBodyValid(id, request.centre, request.code, request.firstJdTT, request.lastJdTT) && !skipped)
            selection.bodies.push_back(id);
        else
            selection.removed = true;
    }
    if (selection.bodies.empty())
        selection.stop = NoBodyMessage;
    return selection;
}

int TableDateCount(bool singleDate, int stepCount, std::size_t listSize)
{
    // Worked example: stepCount 10 with a list of 6 gives 6; a negative stepCount gives 0;
    // singleDate gives 1 unless the list is empty.
    const long long wanted = singleDate ? 1 : stepCount;
    return static_cast<int>(std::clamp<long long>(wanted, 0, static_cast<long long>(listSize)));
}

void AppendResultRow(const double values[8], Matrix& matrix)
{
    // Rows are stored one after another, so row r starts at data[r*8]; columns is reset to 8 on
    // every append.
    matrix.columns = 8;
    matrix.data.insert(matrix.data.end(), values, values + 8);
    ++matrix.rows;
}

EphemerisRows ComputeEphemerisRows(const std::vector<Instant>& dates, int dateCount,
                                   const std::vector<BodyId>& bodies, BodyId centre, const FrameCode& code,
                                   const std::function<bool(int done, int dates)>& goesOn)
{
    EphemerisRows rows;
    rows.results.columns = 8;
    // count never exceeds the date list, and the reserve assumes every body yields a row on every
    // date.
    const int count = std::min<int>(dateCount, static_cast<int>(dates.size()));
    rows.results.data.reserve(static_cast<std::size_t>(std::max(0, count)) * bodies.size() * 8);
    for (int i = 0; i < count; ++i) {
        // Asked before each date, so a false answer leaves datesDone at the number of dates fully
        // processed.
        if (goesOn && !goesOn(i, count))
            break;
        for (BodyId body : bodies) {
            double state[8];
            // A true return means a void state: that body is dropped for this date only. A date
            // can therefore hold fewer rows than bodies, while results rows and bodyIds stay
            // paired.
            if (ComputeBodyState(dates[static_cast<std::size_t>(i)], body, centre, code.data(), state))
                continue;
            AppendResultRow(state, rows.results);
            rows.bodyIds.push_back(body);
        }
        rows.datesDone = i + 1;
    }
    return rows;
}

std::vector<std::string> EphemerisTitleLines(const FrameCode& code, const std::string& titleLine,
                                             const std::string& subtitleLine, const std::string& suffix,
                                             const StationLines& station)
{
    std::vector<std::string> lines{titleLine + suffix};
    // Topocentric codes add the station lines after the subtitle; for example, altitude 250 gives
    // "<name> - Altitude: 250m". Other kinds get only the subtitle.
    if (code[0] == 'T') {
        lines.push_back(subtitleLine);
        char altitude[64];
        std::snprintf(altitude, sizeof altitude, " - Altitude: %dm", station.altitude);
        lines.push_back(station.name + altitude);
        lines.push_back("Latitude: " + station.latitudeText + " - Longitude: " + station.longitudeText);
    } else {
        lines.push_back(subtitleLine);
    }
    return lines;
}

std::string GeneralRunTitle(const std::vector<BodyId>& bodyIds, const std::string& frameText)
{
    return (bodyIds.size() == 1 ? BodyName(bodyIds.front()) : std::string("Planetary")) + frameText;
}

int EphemerisKind(const FrameCode& code)
{
    // Plane letter 'E' or 'H' gives 1; '0', 'D' and any other letter give 2.
    return code[1] == 'E' || code[1] == 'H' ? 1 : 2;
}
