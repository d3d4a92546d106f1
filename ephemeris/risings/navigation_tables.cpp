#include "ephemeris/risings/navigation_tables.h"
#include "ephemeris/moon/moon_report_text.h"

#include "ephemeris/positions/body_table_start.h"
#include "ephemeris/risings/refraction.h"

#include "core/bodies/body_name.h"
#include "core/engine/engine_results.h"
#include "core/engine/position_engine.h"
#include "core/engine/sidereal_time.h"
#include "core/engine/station.h"
#include "core/math/angle.h"
#include "core/math/units.h"
#include "core/satellites/satellite_apparent_data.h"
#include "core/text/angle_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int NavigationColumns = 6;
constexpr int SatelliteColumns = 8;

std::string Degrees(const char* code, double degrees)
{
    return FormatAngle(code, AngleFromDecimal(degrees));
}

std::vector<HeaderCellDescription> NavigationHeadings()
{
    std::vector<HeaderCellDescription> cells;
    for (const char* text : {"Hour ", "Zenith", "Computed", "Apparent", "North", "Elong", "Angle", "Distance",
                             "Altitude", "Altitude", "Azimuth", "ation"})
        cells.push_back({text, {}});
    return cells;
}

std::vector<HeaderCellDescription> SatelliteHeadings()
{
    return {{"X(\")", {}},
            {"Y(\")", {}},
            {"\u0394\u03B1", "dA"},
            {"\u0394\u03B4", "dd"},
            {"\u03C1", "d(\")"},
            {"P(\u00B0)", {}},
            {"Z", {}},
            {"mag.", {}}};
}

}  // namespace

double NavigationData(BodyId id, double out[6], Instant t)
{
    std::fill(out, out + 6, 0.0);
    double state[8];
    if (ComputeBodyState(t, id, EarthId, "T0NA", state))
        return 0.0;
    const double elongation = id == SunId ? 0.0 : LastElongation;
    const double rho = std::sqrt(state[0] * state[0] + state[1] * state[1] + state[2] * state[2]);
    double alpha = std::atan2(state[1], state[0]);
    if (alpha <= 0.0)
        alpha += TwoPi;
    const double delta = std::asin(state[2] / rho);

    double h = LocalSiderealAngle(t) - alpha;
    h = h > 0.0 ? std::fmod(h, TwoPi) : std::fmod(h, TwoPi) + TwoPi;
    out[0] = h * DegreesPerRadian;

    const StationRecord& station = CurrentStationRecord();
    const double sinPhi = station.sinLatitude;
    const double cosPhi = station.cosLatitude;
    const double altitude =
        std::asin(std::sin(delta) * sinPhi + std::cos(delta) * std::cos(h) * cosPhi) * DegreesPerRadian;
    out[2] = out[3] = altitude;
    const double z0 = 90.0 - altitude;
    out[1] = z0;

    // The observed zenith distance z with z + R(z) = z0, from Saemundsson's
    // formula (a standard atmosphere) as the first guess, wherever that
    // lies: cold or dense air lifts a body the standard atmosphere leaves
    // below the horizon. The settled z decides whether the body is above
    // it. Conditions the model does not take, a search that does not
    // settle and a refraction that would lower the body leave the first
    // guess.
    const double r0 = 1.02 / std::tan((altitude + 10.3 / (altitude + 5.11)) * RadiansPerDegree) + 0.0019279204;
    const double guess = z0 - r0 / 60.0;
    double observed = guess;
    const RefractionConditionValues& c = RefractionConditions;
    if (IsValidRefractionTemperature(c.temperature) && IsValidRefractionPressure(c.pressure)) {
        double z = guess;
        for (int round = 0; round < NavigationRefractionRounds; ++round) {
            const double r = RefractionAngle(z, c.temperature, c.pressure, 590.0, 0.0,
                                             station.latitudeDegrees, station.altitude);
            const double u = r / 3600.0 + z - z0;
            if (!std::isfinite(u))
                break;
            if (std::fabs(u * 3600.0) < 0.5) {
                if (z <= z0)
                    observed = z;
                break;
            }
            z -= u;
        }
    }
    if (observed < 90.0)
        out[3] = 90.0 - observed;

    double azimuth = std::atan2(-std::sin(h) * std::cos(delta),
                                std::sin(delta) * cosPhi - std::cos(h) * sinPhi * std::cos(delta));
    if (azimuth <= 0.0)
        azimuth += TwoPi;
    out[4] = azimuth * DegreesPerRadian;
    out[5] = elongation * DegreesPerRadian;
    return rho;
}

void WriteNavigationSheet(WorksheetWriter& writer, const NavigationSheetRequest& request, std::string& runTitle)
{
    int dates = static_cast<int>(request.dates.size());
    const int bodies = static_cast<int>(request.bodies.size());
    StartBodyTable(writer, KindJoinedDateMajor, request.bodies, dates, 2, NavigationColumns);
    for (int d = 0; d < dates; ++d) {
        // Cancelled: the dates computed so far.
        if (!RunGoesOn(writer, d, dates)) {
            dates = writer.dateCount = d;
            break;
        }
        const Instant& date = request.dates[static_cast<std::size_t>(d)];
        for (BodyId id : request.bodies) {
            double v[6];
            TextTable& t = writer.textTable;
            if (NavigationData(id, v, date) == 0.0) {
                AppendVoidCells(t, NavigationColumns); // no place for the body at the date
                continue;
            }
            t.Append(Degrees("dms.2", v[0]));
            t.Append(Degrees("dms.1", v[1]));
            t.Append(Degrees("dms.1", v[2]));
            t.Append(v[3] < 0.0 ? std::string(8, ' ') : Degrees("dms", v[3]));
            t.Append(Degrees("dms.1", v[4]));
            t.Append(id < 1 ? std::string("-------")
                            : Degrees("d.2", std::fabs(v[5])) + (v[5] > 0.0 ? " E" : " W"));
        }
    }
    writer.textTable.PadToWholeRows();

    writer.groupCount = bodies;
    StartSheet(writer, NavigationColumns + 1, bodies * dates + 5);
    runTitle = (bodies == 1 ? BodyName(request.bodies.front()) : std::string("Planetary"))
               + " Topocentric Data for Navigation" + request.suffix;
    SetFirstTitleLine(writer, runTitle);
    const RefractionConditionValues& c = RefractionConditions;
    char line[512];
    std::snprintf(line, sizeof line, "%s - Altitude: %dm, T: %s, P: %.2fmb", request.station.name.c_str(),
                  request.station.altitude, Degrees("d.1", c.temperature).c_str(), c.pressure);
    AddTitleLine(writer, line);
    AddLastTitleLine(writer, "Latitude: " + request.station.latitudeText + " - Longitude: "
                                 + request.station.longitudeText);
    writer.headerDescription = NavigationHeadings();
    writer.headerJoins.clear();
}

std::vector<BodyId> SatellitesAmong(const std::vector<BodyId>& bodies)
{
    std::vector<BodyId> satellites;
    for (BodyId id : bodies)
        if (IsSatellite(id))
            satellites.push_back(id);
    return satellites;
}

bool WriteSatelliteDataSheet(WorksheetWriter& writer, const SatelliteSheetRequest& request, std::string& runTitle)
{
    const std::vector<BodyId> satellites = SatellitesAmong(request.bodies);
    if (satellites.empty())
        return true;
    int dates = static_cast<int>(request.dates.size());
    const int count = static_cast<int>(satellites.size());
    StartBodyTable(writer, KindJoinedDateMajor, satellites, dates, 1, SatelliteColumns);
    char code[4] = {'0', '0', '0', '0'};
    std::copy_n(request.frameCode.begin(), std::min<std::size_t>(4, request.frameCode.size()), code);
    for (int d = 0; d < dates; ++d) {
        // Cancelled: the dates computed so far.
        if (!RunGoesOn(writer, d, dates)) {
            dates = writer.dateCount = d;
            break;
        }
        const Instant& date = request.dates[static_cast<std::size_t>(d)];
        for (BodyId id : satellites) {
            double v[8];
            TextTable& t = writer.textTable;
            if (SatelliteApparentData(id, code, v, date)) {
                AppendVoidCells(t, SatelliteColumns); // no place for the satellite or its planet
                continue;
            }
            for (int k = 0; k < 5; ++k)
                t.Append(PrintfText("%.3f", v[k]));
            t.Append(PrintfText("%5.1f", v[7]));
            t.Append(v[6] > 0.0 ? "+" : "-");
            t.Append(PrintfText("%.2f", v[5]));
        }
    }
    writer.textTable.PadToWholeRows();

    writer.groupCount = count;
    StartSheet(writer, SatelliteColumns + 1, count * dates + 5);
    runTitle = (count == 1 ? BodyName(satellites.front()) : std::string()) + request.frameText;
    SetFirstTitleLine(writer, runTitle);
    AddTitleLine(writer, request.titleLine);
    AddLastTitleLine(writer, request.subtitleLine);
    writer.headerJoins.clear();
    writer.headerDescription = SatelliteHeadings();
    return false;
}
