/*
 * Computes the Sun's physical ephemeris at a date and writes it as a worksheet. SunPhysicalDataAt
 * takes two position requests for the Sun from the Earth in TT. From them it derives light time,
 * parallax, semi-diameter, L0, B0, P, the Carrington number and the parallactic angle at the
 * current station, returning nothing when either position is void. SunPhysicalRowTexts turns one
 * record into eight cell texts. WriteSunPhysicalSheet runs over the dates, appending those texts
 * or void cells for each, then sizes the sheet and sets its headings.
 */
#include "ephemeris/physical/sun_physical.h"
#include "ephemeris/moon/moon_report_text.h"

#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/sidereal_time.h"
#include "core/engine/station.h"
#include "core/math/angle.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/text/angle_text.h"
#include "core/text/show_units.h"
#include "core/time/time_scales.h"
#include "ephemeris/positions/body_table_start.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// This count matches the eight texts of SunPhysicalRowTexts and the eight entries of headerJoins.
constexpr int ValueColumns = 8;

// The Sun's equator: inclination I = 7.25 degrees on the ecliptic, and the
// longitude of its ascending node K = 73.6667 degrees + 1.3958333 degrees
// per century from JD 2396758 (radians).
constexpr double SinI = 0.12619896913583;
constexpr double CosI = 0.992004949679715;
constexpr double TanI = 0.12721606800104718;

std::string AngleText(const char* code, double radians)
{
    return FormatAngle(code, AngleFromDecimal(radians * DegreesPerRadian));
}

// The Sun's longitude, latitude and distance from the Earth in the frame of
// the code; false when the position is void.
bool SunSpherical(Instant tt, const char* code, double out[3])
{
    double state[8];
    // A true result from ComputeBodyState marks a void position; out is then left untouched.
    if (ComputeBodyState(tt, SunId, EarthId, code, state))
        return false;
    CartesianToSpherical(state, out, SphericalRadians);
    return true;
}

int RowCount(const WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    // The count never exceeds the number of dates, and a negative count gives 0.
    return std::clamp(writer.dateCount, 0, static_cast<int>(dates.size()));
}

}  // namespace

int CarringtonRotationNumber(double jd, double L0)
{
    const double C = 1750.0 + (jd - 2445871.91) * 0.03666320810403552;
    // L0 falls from 2 pi to 0 over a rotation: the part of the turn gone
    // since it last wrapped, taken from the mean count, leaves the number
    // of the rotation begun then (the mean count strays far less than half
    // a rotation from the true one).
    const double elapsed = (TwoPi - L0) / TwoPi;
    // For example, with C = 2000.4 and L0 = pi/2, elapsed is 0.75 and lround(1999.65) gives 2000.
    // With L0 just under 2 pi, elapsed is near 0 and lround(2000.4) also gives 2000.
    return static_cast<int>(std::lround(C - elapsed));
}

std::optional<SunPhysicalData> SunPhysicalDataAt(Instant t)
{
    // Everything below is computed in TT.
    const Instant tt = ConvertToTT(t);
    double sun[3];
    if (!SunSpherical(tt, "0ENA", sun))
        return std::nullopt;
    const double lambda = sun[0];
    const double R = sun[2];
    const double jd = InstantToTTJD(tt);

    SunPhysicalData d;
    // Each of the three values is a constant scaled by the distance R: light time grows with R,
    // while parallax and semi-diameter shrink as 1/R.
    d.lightTimeSeconds = R * 499.004782;
    d.parallax = 4.2635212465663845e-05 / R;
    d.semiDiameter = 0.004652472638342832 / R;

    const double K = 1.2857258823083073 + 6.66992127855891e-07 * (jd - 2396758.0);
    double nutation[2];
    NutationByModel(tt, nutation);
    const double epsilon = TrueObliquityByModel(tt);
    // The longitude without nutation and aberration.
    const double lambda0 = lambda - nutation[0] - 9.9337353632e-05 / R;
    // s and c are shared by L0, B0 and P.
    const double s = std::sin(lambda0 - K);
    const double c = std::cos(lambda0 - K);
    // atan2 gives the longitude on the solar equator, which is wrapped. The rotation since JD
    // 2398220 is then subtracted at a fixed daily rate and the result wrapped again. This makes L0
    // fall with time, as CarringtonRotationNumber assumes.
    d.L0 = RadiansInFullTurn(RadiansInFullTurn(std::atan2(-s * CosI, -c)) + (jd - 2398220.0) * -0.247564432906997);
    d.B0 = std::asin(s * SinI);
    // P is the sum of two arctangents, one from the true obliquity and one from the inclination I.
    d.P = std::atan(-std::cos(lambda0) * std::tan(epsilon)) + std::atan(-c * TanI);
    // This must come after L0 is set, since the rotation number is chosen from it.
    d.carringtonRotation = CarringtonRotationNumber(jd, d.L0);

    double equatorial[3];
    // A void second request voids the whole record, even though the first part has already been
    // computed.
    if (!SunSpherical(tt, "T0NA", equatorial))
        return std::nullopt;
    const double alpha = equatorial[0];
    const double delta = equatorial[1];
    const StationRecord& station = CurrentStationRecord();
    const double H = LocalSiderealAngle(tt) - alpha;
    // Uses the hour angle H, with sinLatitude / cosLatitude as the tangent of the station
    // latitude; atan2 keeps the quadrant before the result is wrapped into a full turn.
    d.parallacticAngle = RadiansInFullTurn(std::atan2(
        std::sin(H),
        station.sinLatitude / station.cosLatitude * std::cos(delta) - std::sin(delta) * std::cos(H)));
    return d;
}

std::vector<std::string> SunPhysicalRowTexts(const SunPhysicalData& d)
{
    std::string lightTime = PrintfText("%.3f", d.lightTimeSeconds);
    if (ShowUnitsFlag)
        PlaceUnitSymbol('s', lightTime);
    char rotation[32];
    // The trailing space is part of the cell text.
    std::snprintf(rotation, sizeof rotation, "%d ", d.carringtonRotation);
    return {lightTime,
            AngleText("s.2", d.parallax),
            AngleText("ms.2", d.semiDiameter),
            FormatRadiansOnCircle("d.2", d.L0),
            AngleText("d.2", d.B0),
            AngleText("d.2", d.P),
            rotation,
            FormatRadiansOnCircle("d.3", d.parallacticAngle)};
}

void WriteSunPhysicalSheet(WorksheetWriter& writer, const std::vector<Instant>& dates)
{
    int rows = RowCount(writer, dates);
    writer.kind = KindJoinedDateMajor;
    writer.headingRowCount = 2;
    writer.groupLabels = {"Sun"};
    writer.groupsAreBodies = 0;
    writer.textTable.Clear();
    writer.textTable.columns = ValueColumns;
    for (int i = 0; i < rows; ++i) {
        // When RunGoesOn stops the run, rows shrinks to i, so the counts and dates below cover
        // only the rows written.
        if (!RunGoesOn(writer, i, rows)) {
            rows = i;
            break;
        }
        const std::optional<SunPhysicalData> data = SunPhysicalDataAt(dates[static_cast<std::size_t>(i)]);
        if (!data) {
            // Void cells keep each later date on its own row.
            AppendVoidCells(writer.textTable, ValueColumns);
            continue;
        }
        for (std::string& text : SunPhysicalRowTexts(*data))
            writer.textTable.Append(std::move(text));
    }
    writer.textTable.PadToWholeRows();
    writer.dateCount = rows;
    writer.sheetDates.assign(dates.begin(), dates.begin() + rows);
    writer.groupCount = 1;
    // One column is added for the dates, and three rows beyond the data rows.
    StartSheet(writer, ValueColumns + 1, rows + 3);
    writer.headingRowCount = 2;
    writer.headerDescription.clear();
    // These sixteen texts form two heading rows of eight, one text per value column in each row.
    for (const char* text : {"Light", "H.", "  Semi  ", "Heliocentric", " ", "Axis", "Rot.", "Parall", " Time", "P.",
                             "Diameter", "Long.", "Lat.", "P.A.", "num.", "Angle"})
        writer.headerDescription.push_back({text, {}});
    // Columns 3 and 4, marked 1 and 2, sit under the shared "Heliocentric" heading over "Long."
    // and "Lat.".
    writer.headerJoins = {0, 0, 0, 1, 2, 0, 0, 0};
    SetTitleLine(writer, "SUN - Illumination and Rotation Physical Data", 0);
}
