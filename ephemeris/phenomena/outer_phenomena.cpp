#include "ephemeris/phenomena/outer_phenomena.h"
#include "ephemeris/moon/moon_report_text.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/event_magnitude.h"
#include "ephemeris/phenomena/new_year.h"

#include "core/bodies/body_id.h"
#include "core/engine/minor_planet_states.h"
#include "core/engine/position_engine.h"
#include "core/math/interpolation.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int ChebyshevOrder = 10;
constexpr int MaxNewtonSteps = 20;
const char* const KindTexts[4] = {"Inf Cnj", "Sup Cnj", "Oppos.", "Stat."};

Instant TT(double jd)
{
    return InstantFromJD(TimeScaleTT, jd);
}

// The right ascension of the body ("00NA"), continuous about `around`.
double RightAscensionNear(double jd, double around)
{
    double state[8];
    if (ComputeBodyState(TT(jd), PhenomenaBody, EarthId, "00NA", state))
        return around;
    const double ra = std::atan2(state[1], state[0]);
    return around + std::remainder(ra - around, TwoPi);
}

struct Refined {
    double jd = DBL_MAX;
    double distance = 0.0;
    double body[8] = {};
    double sun[8] = {};
    int kind = 0;
};

// A conjunction or an opposition by Newton steps on the geocentric
// longitudes of the Sun and the body; jd DBL_MAX when a step exceeds two
// days or the steps do not settle.
Refined RefineConjunction(double T, bool falling)
{
    Refined out;
    for (int i = 0; i < MaxNewtonSteps; ++i) {
        if (ComputeBodyState(TT(T), PhenomenaBody, EarthId, "0EN0", out.body)
            || ComputeBodyState(TT(T), SunId, EarthId, "0EN0", out.sun))
            return Refined{};
        double b[6], s[6];
        CartesianToSphericalRates(out.body, b, SphericalRadians);
        CartesianToSphericalRates(out.sun, s, SphericalRadians);
        out.distance = b[2];
        const double psi = s[0] - b[0];
        double h = 0.0;
        if (falling) {
            h = std::asin(std::sin(psi)) / (b[3] - s[3]);
            out.kind = b[2] < 1.0 ? 0 : 1;
            T += h;
        } else {
            h = std::asin(std::sin(psi)) / (s[3] - b[3]);
            if (std::cos(psi) > 0.0 && b[2] > s[2]) {
                out.kind = 1;
                T -= h;
            } else {
                out.kind = 2;
                T += h;
            }
        }
        if (!std::isfinite(h) || std::fabs(h) > 2.0)
            return Refined{};
        if (std::fabs(h) <= 0.02) {
            out.jd = T;
            return out;
        }
    }
    return Refined{};
}

// A station: the extremum of the right ascension within two days of T.
Refined RefineStation(double T)
{
    Refined out;
    const double around = RightAscensionNear(T, Pi);
    double value = 0.0;
    const double jd = Interpolate5Extremum([around](double t) { return RightAscensionNear(t, around); }, value,
                                           T - 2.0, T + 2.0);
    if (jd == DBL_MAX)
        return out;
    if (ComputeBodyState(TT(jd), PhenomenaBody, EarthId, "00NA", out.body)
        || ComputeBodyState(TT(jd), SunId, EarthId, "00NA", out.sun))
        return out;
    out.distance = std::sqrt(out.body[0] * out.body[0] + out.body[1] * out.body[1] + out.body[2] * out.body[2]);
    out.kind = 3;
    out.jd = jd;
    return out;
}

double WindowDays()
{
    double v = 380.0;
    if (IsLoadedMinorPlanet(PhenomenaBody)) {
        if (const std::optional<double> period = LoadedMinorPlanetPeriodDays(LoadedMinorPlanetIndex(PhenomenaBody)))
            v = std::min(v, std::max(2.0, std::floor(*period)));
    }
    return v;
}

int YearOf(double jd)
{
    const DecomposedDateFields f = CalendarFieldsOf(TT(jd));
    return f.sign * f.year;
}

}  // namespace

ValuePair OuterPhenomenaPairFunction(double jd)
{
    double earth[8], body[8];
    if (ComputeBodyState(TT(jd), EarthId, SunId, "0EN0", earth)
        || ComputeBodyState(TT(jd), PhenomenaBody, SunId, "0EN0", body))
        return {0.0, 0.0};
    const double lambdaE = std::atan2(earth[1], earth[0]);
    const double lambdaP = std::atan2(body[1], body[0]);
    const double x = body[0] - earth[0], y = body[1] - earth[1];
    const double vx = body[3] - earth[3], vy = body[4] - earth[4];
    return {std::sin(lambdaE - lambdaP), x * vy - y * vx};
}

OuterEventList FindOuterPhenomena(int firstYear, int yearCount,
                                  const std::function<bool(double done, double days)>& goesOn)
{
    OuterEventList list;
    const double JDs = NewYearJdTT(firstYear);
    const double JDe = NewYearJdTT(firstYear + yearCount);
    for (int y = 0; y < yearCount; ++y)
        list.yearCounts.push_back({firstYear + y, 0});

    const auto keep = [&](const Refined& r, double compared) {
        if (!list.events.empty() && std::fabs(compared - list.events.back().jd) <= 1.0)
            return;
        list.events.push_back({r.jd, r.distance, EventMagnitude(r.body, r.sun, r.jd), r.kind});
        const int year = std::clamp(YearOf(r.jd), firstYear, firstYear + yearCount - 1);
        ++list.yearCounts[static_cast<std::size_t>(year - firstYear)].second;
    };

    ChebyshevPair pair;
    ChebyshevPairInit(ChebyshevOrder, pair, OuterPhenomenaPairFunction);
    const double v = WindowDays();
    double u = JDs;
    bool ended = false;
    while (!ended && u <= JDe) {
        if (goesOn && !goesOn(u - JDs, JDe - JDs))
            break;
        pair.a = u - 10.0;
        pair.b = u + v + 10.0;
        PairFit(pair);
        for (double F = -2.0; F < v; F += 2.0) {
            const double t = u + F;
            if (t > JDe) {
                ended = true;
                break;
            }
            double p0[2], p1[2];
            PairEvaluate(t, pair, 0, p0);
            PairEvaluate(t + 2.0, pair, 0, p1);
            const bool falling = p0[0] > 0.0 && p1[0] < 0.0;
            const bool rising = p0[0] < 0.0 && p1[0] > 0.0;
            if (falling || rising) {
                const double T = PairRoot(true, t, t + 2.0, pair);
                if (T >= JDs && T <= JDe) {
                    const Refined r = RefineConjunction(T, falling);
                    if (r.jd >= JDs && r.jd <= JDe)
                        keep(r, r.jd);
                }
            }
            if ((p0[1] > 0.0) != (p1[1] > 0.0)) {
                const double T = PairRoot(false, t, t + 2.0, pair);
                if (T >= JDs && T <= JDe) {
                    const Refined r = RefineStation(T);
                    if (r.jd != DBL_MAX && r.jd >= JDs && r.jd <= JDe)
                        keep(r, T);
                }
            }
        }
        u += v;
    }
    return list;
}

bool WriteOuterPhenomena(WorksheetWriter& writer, int firstYear, int yearCount)
{
    if (PhenomenaBody == PlutoId && !(firstYear >= 1700 && firstYear + yearCount < 2100))
        return false;
    double reached = 0.0;
    OuterEventList list =
        FindOuterPhenomena(firstYear, yearCount, [&writer, &reached](double done, double days) {
            reached = done;
            return RunGoesOn(writer, static_cast<std::int64_t>(done), static_cast<std::int64_t>(days));
        });
    // Cancelled: the years searched to their end, the last ones left out.
    if (writer.RunCancelled())
        for (auto& [year, count] : list.yearCounts)
            if (NewYearJdTT(year + 1) > NewYearJdTT(firstYear) + reached)
                count = 0;
    int maxCount = 0;
    int years = 0;
    for (const auto& [year, count] : list.yearCounts) {
        maxCount = std::max(maxCount, count);
        years += count > 0 ? 1 : 0;
    }
    if (maxCount == 0)
        return false;

    const int columns = 4 * maxCount + 1;
    writer.kind = KindTextReport;
    writer.headingRowCount = 1;
    StartSheet(writer, columns, 2 + years);
    SetTitleLine(writer, "<<>>" + PhenomenaTitle, 0);
    writer.WriteStyledCell(0, 1, PresetStyle::Heading, "    ");
    for (int g = 0; g < maxCount; ++g) {
        const char* const headings[4] = {"          ", " ", "Dist", "Mag."};
        for (int k = 0; k < 4; ++k)
            writer.WriteStyledCell(1 + 4 * g + k, 1, PresetStyle::Heading, headings[k]);
    }
    std::size_t next = 0;
    int row = 2;
    for (const auto& [year, count] : list.yearCounts) {
        if (count == 0)
            continue;
        writer.WriteStyledCell(0, row, PresetStyle::Number, std::to_string(year));
        int col = 1;
        for (int i = 0; i < count && next < list.events.size(); ++i, ++next) {
            const OuterEvent& e = list.events[next];
            WriteJdCell(writer, col, row, e.jd);
            writer.WriteStyledCell(col + 1, row, PresetStyle::Plain, KindTexts[e.kind]);
            writer.WriteStyledCell(col + 2, row, PresetStyle::Number, PrintfText("%.2f", e.distance));
            writer.WriteStyledCell(col + 3, row, PresetStyle::Number, PrintfText("%.2f", e.magnitude));
            col += 4;
        }
        for (; col < columns; ++col)
            writer.WriteStyledCell(col, row, PresetStyle::Plain, " ");
        ++row;
    }
    return true;
}
