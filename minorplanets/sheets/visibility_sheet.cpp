// The Visibility worksheet: light time, elongation, phase angle and
// magnitude of the built-in minor planets and of the set's bodies.
#include "minorplanets/sheets/minor_planet_phenomena_sheets.h"
#include "minorplanets/sheets/minor_planet_sheet_text.h"
#include "minorplanets/sheets/minor_planet_sheets.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/engine_results.h"
#include "core/engine/position_engine.h"
#include "core/text/angle_text.h"
#include "core/text/date_parse.h"
#include "core/text/decimal_text.h"
#include "core/text/show_units.h"
#include "core/time/date_range.h"
#include "core/time/julian_day.h"
#include "ephemeris/physical/hg_magnitude.h"
#include "ephemeris/moon/moon_report_text.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace {

// Minutes of light time per AU.
constexpr double LightMinutesPerAu = 8.3167464;
// The titles sit on rows 0 and 1 and the two heading rows on rows 2 and 3, so the first body sits
// on row 4.
constexpr int FirstBodyRow = 4;

struct BuiltInBody {
    BodyId id;
    const char* name;
    double H;
    double G;
};

// These fixed H and G values of the four built-in bodies feed the magnitude in place of a record's
// values.
constexpr std::array<BuiltInBody, 4> BuiltInBodies = {{
    {CeresId, "Ceres", 3.34, 0.12},
    {PallasId, "Pallas", 4.13, 0.11},
    {JunoId, "Juno", 5.33, 0.32},
    {VestaId, "Vesta", 3.20, 0.32},
}};

double Norm(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

std::string DegreesD2(double radians)
{
    // Converts radians to decimal degrees, then formats them with the "d.2" pattern of
    // FormatAngle.
    return FormatAngle("d.2", AngleFromDecimal(radians * 180.0 / std::numbers::pi));
}

// The body's number and name, then its values when the engine has them.
void WriteVisibilityRow(WorksheetWriter& writer, int row, int number, const std::string& name, const double* v)
{
    writer.WriteStyledCell(0, row, PresetStyle::Plain, PrintfText("%6d", number));
    writer.WriteStyledCell(1, row, PresetStyle::Label, name);
    // Without values, only the number and name are written, and the remaining cells of the row
    // stay empty.
    if (v == nullptr)
        return;
    std::string lightTime = PrintfText("%.2f", v[0]);
    if (ShowUnitsFlag)
        PlaceUnitSymbol('m', lightTime);
    const std::string elongation =
        PrintfText("%s %c", DegreesD2(std::fabs(v[1])).c_str(), v[1] > 0.0 ? 'E' : 'W');
    writer.WriteStyledCell(2, row, PresetStyle::Number, lightTime);
    writer.WriteStyledCell(3, row, PresetStyle::Number, elongation);
    writer.WriteStyledCell(4, row, PresetStyle::Number, PrintfText("%5s", DegreesD2(v[2]).c_str()));
    writer.WriteStyledCell(5, row, PresetStyle::Number, PrintfText("%5.2f", v[3]));
}

// The Julian day the text begins with as typed: infinite (with its sign) for
// a number too large for a double, 0 for none, for a number too small and
// for "nan".
double TypedJulianDay(std::string_view text)
{
    std::size_t length = 0;
    // For an out-of-range number, its sign and exponent decide the result. "1e-400" has a negative
    // exponent and gives 0, "-1e400" gives minus infinity, and "1e400" gives plus infinity.
    if (LeadingNumberOutOfRange(text, length)) {
        std::string_view number = text.substr(0, length);
        // Leading whitespace is dropped so that a blank before the minus sign does not hide it.
        number.remove_prefix(std::min(number.find_first_not_of(" \t\r\n\v\f"), number.size()));
        const std::size_t exponent = number.find_first_of("eE");
        if (exponent != std::string_view::npos && number.substr(exponent + 1).starts_with('-'))
            return 0.0;
        const double huge = std::numeric_limits<double>::infinity();
        return number.starts_with('-') ? -huge : huge;
    }
    const double jd = LeadingNumber(text);
    return std::isnan(jd) ? 0.0 : jd;
}

} // namespace

std::optional<double> VisibilityDateJd(const std::string& text)
{
    Instant t;
    // A '/' after the first character marks a date, so "2000/1/1" is parsed as a date while "/5"
    // or "2451545" is read as a Julian day.
    if (text.size() > 1 && text.find('/', 1) != std::string::npos) {
        t = ParseDate(TimeScaleTT, text);
    } else {
        const double jd = TypedJulianDay(text);
        // Infinite and other too-late days end here, before any Instant is built. Minus infinity
        // and other negative days are raised to JD 0 below.
        if (jd >= DatesEndJD())
            return std::nullopt;
        t = InstantFromJD(TimeScaleTT, std::max(jd, 0.0));
    }
    // A parsed date can still lie past the last computable date, so both paths are checked here.
    if (IsPastLastDate(t))
        return std::nullopt;
    return InstantToJD(t);
}

bool BuiltInMinorPlanetsListed(double jd)
{
    return UseAnalyticTheory && jd >= BuiltInMinorPlanetsFirstJd && jd <= BuiltInMinorPlanetsLastJd;
}

bool MinorPlanetVisibility(const Instant& t, double out[4], BodyId id, double H, double G)
{
    for (int k = 0; k < 4; ++k)
        out[k] = 0.0;
    double sun[8], body[8];
    // If either computation fails, the function returns true with all four outputs left at 0.
    if (ComputeBodyState(t, SunId, EarthId, "00NA", sun) || ComputeBodyState(t, id, EarthId, "00NA", body))
        return true;
    // LastElongation is read after the body's computation, which is the last engine call made
    // here.
    const double elongation = LastElongation;
    const double delta = Norm(body);
    const double toSun[3] = {sun[0] - body[0], sun[1] - body[1], sun[2] - body[2]};
    const double r = Norm(toSun);
    // Both states are geocentric, so toSun runs from the body to the Sun and -body from the body
    // to the Earth; the angle between them is the phase angle.
    const double cosPhase = -(toSun[0] * body[0] + toSun[1] * body[1] + toSun[2] * body[2]) / (r * delta);
    // For example, a body 2 AU away gives 16.63 minutes of light time.
    out[0] = delta * LightMinutesPerAu;
    out[1] = elongation;
    // The clamp keeps rounding past ±1 out of acos.
    out[2] = std::acos(std::clamp(cosPhase, -1.0, 1.0));
    out[3] = HgMagnitude(cosPhase, r, delta, H, G);
    return false;
}

void WriteVisibilitySheet(const MinorPlanetSet& set, double jd, bool withSet, WorksheetWriter& writer)
{
    const bool builtIn = BuiltInMinorPlanetsListed(jd);
    const int setBodies = withSet ? static_cast<int>(set.records.size()) : 0;
    const int listed = (builtIn ? static_cast<int>(BuiltInBodies.size()) : 0) + setBodies;
    writer.kind = KindTextReport;
    // The headings, then a row per listed body, or one empty row for none.
    StartSheet(writer, 6, FirstBodyRow + std::max(listed, 1));
    SetTitleLine(writer, JdAndDateText(jd) + ", Visibility", 0);
    SetTitleLine(writer, MinorPlanetSortLine, 1);
    WriteHeadingRow(writer, 2, PresetStyle::Heading, {"  N", " Name", "Light", "  Elong", "Phase", " Mag."});
    WriteHeadingRow(writer, 3, PresetStyle::Heading, {"  <>", " <>", "<time>", "  ation", "Angle", " <>"});
    // Sorting starts from the second heading row, so the rows below row 3 are the ones sorted.
    SetSortRow(writer, 3, {1, 1, 1, 0, 0, 2});

    const Instant t = InstantFromJD(TimeScaleTT, jd);
    int row = FirstBodyRow;
    double values[4];
    if (builtIn) {
        int number = 1;
        for (const BuiltInBody& body : BuiltInBodies) {
            const bool none = MinorPlanetVisibility(t, values, body.id, body.H, body.G);
            WriteVisibilityRow(writer, row++, number++, body.name, none ? nullptr : values);
        }
    }
    // A cancelled run stops here, and SetRowCount below keeps only the rows written.
    for (int index = 0; index < setBodies && RunGoesOn(writer, index, setBodies); ++index) {
        const MinorPlanetRecord& record = set.records[static_cast<std::size_t>(index)];
        const bool none = MinorPlanetVisibility(t, values, LoadedMinorPlanetId(index), record.H, record.G);
        WriteVisibilityRow(writer, row++, record.number, record.name, none ? nullptr : values);
    }
    // When no body was written, one blank row fills the row reserved by StartSheet.
    if (row == FirstBodyRow) {
        for (int col = 0; col < 6; ++col)
            writer.WriteStyledCell(col, row, PresetStyle::Plain, "");
        ++row;
    }
    writer.SetRowCount(row);
}
