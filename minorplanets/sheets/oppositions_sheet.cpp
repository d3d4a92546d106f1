// The Oppositions worksheet: the oppositions in longitude and in right
// ascension of every body of the set during a year, found on Chebyshev
// series of the heliocentric angle between the Earth and the body and
// refined on the apparent geocentric places.
#include "minorplanets/sheets/minor_planet_phenomena_sheets.h"
#include "minorplanets/sheets/minor_planet_sheet_text.h"
#include "minorplanets/sheets/minor_planet_sheets.h"

#include "core/chebyshev/chebyshev_series.h"
#include "core/engine/body_state.h"
#include "core/engine/position_engine.h"
#include "core/time/calendar.h"
#include "core/time/date_range.h"
#include "core/time/julian_day.h"
#include "ephemeris/physical/hg_magnitude.h"
#include "ephemeris/moon/moon_report_text.h"
#include "ephemlib/ephemlib.h"
#include "shell/worksheet/worksheet_writer.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int SeriesTerms = 10;
constexpr int FirstBodyRow = 3;
// The refinement stops once its step is this small, and gives up on a
// step larger than the second (days).
constexpr double SettledStep = 0.02;
constexpr double LargestStep = 2.0;

enum class OppositionAngle { Longitude, RightAscension };

struct Heliocentric {
    double longitude = 0.0;
    double rightAscension = 0.0;
};

// Heliocentric longitude (J2000 ecliptic) and right ascension (J2000
// equator) of the body at the TT JD.
Heliocentric HeliocentricAngles(BodyId id, double jd)
{
    double state[8] = {};
    (void)BodyState(id, state, InstantFromJD(TimeScaleTT, jd));
    double ecliptic[6];
    EquaToEcli2000Ex(state, ecliptic);
    return {std::atan2(ecliptic[1], ecliptic[0]), std::atan2(state[1], state[0])};
}

double Norm(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// The angle of a state's direction in its plane and its rate (radians per day).
void PlaneAngleAndRate(const double s[8], double& angle, double& rate)
{
    angle = std::atan2(s[1], s[0]);
    rate = (s[0] * s[4] - s[1] * s[3]) / (s[0] * s[0] + s[1] * s[1]);
}

// Refines an opposition from t on the apparent geocentric places: the
// difference of the body's angle and the Sun's is carried to 180 degrees.
std::optional<double> RefineOpposition(BodyId id, double t, OppositionAngle angle)
{
    const char* code = angle == OppositionAngle::Longitude ? "0ENA" : "00NA";
    for (int step = 0; step < OppositionRefinementSteps; ++step) {
        const Instant at = InstantFromJD(TimeScaleTT, t);
        double sun[8], body[8];
        if (ComputeBodyState(at, SunId, EarthId, code, sun) || ComputeBodyState(at, id, EarthId, code, body))
            return std::nullopt;
        double sunAngle = 0, sunRate = 0, bodyAngle = 0, bodyRate = 0;
        PlaneAngleAndRate(sun, sunAngle, sunRate);
        PlaneAngleAndRate(body, bodyAngle, bodyRate);
        const double d = bodyAngle - sunAngle;
        if (std::cos(d) > 0.0)
            return std::nullopt;
        const double dt = std::asin(std::sin(d)) / (bodyRate - sunRate);
        if (!std::isfinite(dt) || std::fabs(dt) > LargestStep)
            return std::nullopt;
        t += dt;
        if (std::fabs(dt) <= SettledStep)
            return t;
    }
    return std::nullopt;
}

// The first opposition of the year on the series: a passage of
// sin(earth - body) from negative to positive, refined.
std::optional<double> FindOpposition(ChebyshevSeries& series, BodyId id, OppositionAngle angle, double jd0, double jd1)
{
    for (int i = -2; i <= 366; i += 2) {
        const double x0 = jd0 + i;
        const double x1 = x0 + 2.0;
        if (!(SeriesEvaluate(x0, 0, false, series) < 0.0 && SeriesEvaluate(x1, 0, false, series) >= 0.0))
            continue;
        const double root = SeriesRoot(x0, x1, false, series);
        if (root == DBL_MAX || root < jd0 || root > jd1)
            continue;
        const std::optional<double> refined = RefineOpposition(id, root, angle);
        if (refined && *refined >= jd0 && *refined <= jd1)
            return refined;
    }
    return std::nullopt;
}

struct OppositionRow {
    std::optional<double> longitude;
    std::optional<double> rightAscension;
    double distance = 0.0;
    double magnitude = 0.0;
};

// Distance and magnitude at t ("0ENA"); nothing when the body is nearer
// the Sun than the Earth is.
bool DistanceAndMagnitude(BodyId id, double t, const MinorPlanetRecord& record, OppositionRow& row)
{
    const Instant at = InstantFromJD(TimeScaleTT, t);
    double sun[8], body[8];
    if (ComputeBodyState(at, SunId, EarthId, "0ENA", sun) || ComputeBodyState(at, id, EarthId, "0ENA", body))
        return false;
    const double toSun[3] = {sun[0] - body[0], sun[1] - body[1], sun[2] - body[2]};
    const double R = Norm(sun);
    const double r = Norm(toSun);
    const double delta = Norm(body);
    if (r < R)
        return false;
    const double cosPhase = -(toSun[0] * body[0] + toSun[1] * body[1] + toSun[2] * body[2]) / (r * delta);
    row.distance = delta;
    row.magnitude = HgMagnitude(cosPhase, r, delta, record.H, record.G);
    return true;
}

void WriteDateCell(WorksheetWriter& writer, int col, int row, double jd)
{
    writer.WriteStyledCell(col, row, PresetStyle::Plain, JdDateText(nullptr, jd), PrintfText("%.3f", jd));
}

} // namespace

double NewYearJd(int year)
{
    return InstantToJD(InstantFromCalendar(year, 1, 1, 0, 0, 0.0, TimeScaleTT));
}

void WriteOppositionsSheet(const MinorPlanetSet& set, int year, WorksheetWriter& writer)
{
    // The page refuses other years; past the last one the year after would
    // not even be an int.
    if (!YearsAreDatable(year, 1))
        return;
    const double jd0 = NewYearJd(year);
    const double jd1 = NewYearJd(year + 1);
    const int count = static_cast<int>(set.records.size());
    writer.kind = KindTextReport;
    StartSheet(writer, 6, count + 4);
    WriteHeadingRow(writer, 2, PresetStyle::Heading,
                    {" <n> ", "<Name>", "<in Long.>", "<Dist.>", "<Mag>", "<in R.A.>"});
    SetSortRow(writer, 2, {});

    ChebyshevSeries longitude, rightAscension;
    ChebyshevSeriesInitRange(longitude, SeriesTerms, jd0 - 10.0, jd0 + 370.0);
    ChebyshevSeriesInitRange(rightAscension, SeriesTerms, jd0 - 10.0, jd0 + 370.0);
    const std::vector<double> nodes = SeriesNodes(longitude);
    std::vector<Heliocentric> earth;
    earth.reserve(nodes.size());
    for (double node : nodes)
        earth.push_back(HeliocentricAngles(EarthId, node));

    int row = FirstBodyRow;
    for (int index = 0; index < count && RunGoesOn(writer, index, count); ++index) {
        const BodyId id = LoadedMinorPlanetId(index);
        const MinorPlanetRecord& record = set.records[static_cast<std::size_t>(index)];
        std::vector<double> longitudeValues, rightAscensionValues;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const Heliocentric body = HeliocentricAngles(id, nodes[k]);
            longitudeValues.push_back(std::sin(earth[k].longitude - body.longitude));
            rightAscensionValues.push_back(std::sin(earth[k].rightAscension - body.rightAscension));
        }
        const auto valueAt = [&nodes](const std::vector<double>& values) {
            return [&nodes, &values](double x) {
                for (std::size_t k = 0; k < nodes.size(); ++k)
                    if (nodes[k] == x)
                        return values[k];
                return 0.0;
            };
        };
        (void)SeriesCoefficientsAt(longitude, valueAt(longitudeValues), nodes);
        (void)SeriesCoefficientsAt(rightAscension, valueAt(rightAscensionValues), nodes);

        OppositionRow found;
        found.rightAscension = FindOpposition(rightAscension, id, OppositionAngle::RightAscension, jd0, jd1);
        found.longitude = FindOpposition(longitude, id, OppositionAngle::Longitude, jd0, jd1);
        const std::optional<double> at = found.longitude ? found.longitude : found.rightAscension;
        if (!at || !DistanceAndMagnitude(id, *at, record, found))
            continue;
        writer.WriteStyledCell(0, row, PresetStyle::Plain, PrintfText("%6d", record.number));
        writer.WriteStyledCell(1, row, PresetStyle::Label, record.name);
        if (found.longitude)
            WriteDateCell(writer, 2, row, *found.longitude);
        writer.WriteStyledCell(3, row, PresetStyle::Number, PrintfText("%.6f", found.distance));
        writer.WriteStyledCell(4, row, PresetStyle::Number, PrintfText("%5.2f", found.magnitude));
        if (found.rightAscension)
            WriteDateCell(writer, 5, row, *found.rightAscension);
        ++row;
    }
    const int kept = row - FirstBodyRow;
    writer.SetRowCount(row);
    SetTitleLine(writer, PrintfText("<<>> Oppositions of %d minor planets - %d", kept, year), 0);
    SetTitleLine(writer, MinorPlanetSortLine, 1);
}
