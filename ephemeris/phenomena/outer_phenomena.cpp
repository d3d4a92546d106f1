#include "ephemeris/phenomena/outer_phenomena.h"
#include "ephemeris/moon/moon_report_text.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/event_magnitude.h"
#include "ephemeris/phenomena/new_year.h"
#include "ephemeris/positions/body_validity.h"
#include "ephemeris/positions/theory_coverage.h"

#include "core/bodies/body_id.h"
#include "core/engine/minor_planet_states.h"
#include "core/engine/position_engine.h"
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
// Days either side of the fitted root within which a station is sought.
constexpr double StationReach = 3.0;
const char* const KindTexts[4] = {"Inf Cnj", "Sup Cnj", "Oppos.", "Stat."};

Instant TT(double jd)
{
    return InstantFromJD(TimeScaleTT, jd);
}

// x vy - y vx of the body's apparent geocentric state, equator and true
// equinox of date: zero within hours of a station in right ascension, what
// the sweep's fit looks for. False when the position is void.
bool StationValue(double jd, double& value)
{
    double state[8];
    if (ComputeBodyState(TT(jd), PhenomenaBody, EarthId, "00NA", state))
        return false;
    value = state[0] * state[4] - state[1] * state[3];
    return std::isfinite(value);
}

struct Refined {
    double jd = DBL_MAX;
    double distance = 0.0;
    double body[8] = {};
    double sun[8] = {};
    int kind = 0;
};

// A conjunction or an opposition by Newton steps on the geocentric
// longitudes of the Sun and the body, whatever the size of the first
// steps (a near-Earth orbit's root in heliocentric longitude lies days from
// its geocentric event); jd DBL_MAX when the steps do not settle.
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
        if (!std::isfinite(h))
            return Refined{};
        if (std::fabs(h) <= 0.02) {
            out.jd = T;
            return out;
        }
    }
    return Refined{};
}

// The rate of the body's apparent right ascension of date ("00NA"), from
// its positions 0.02 day either side (the state's velocity leaves out the
// rate of the aberration, which moves a slow planet's station by hours).
// False when a position is void.
bool RightAscensionRate(double jd, double& rate)
{
    constexpr double h = 0.02;
    double before[8], after[8];
    if (ComputeBodyState(TT(jd - h), PhenomenaBody, EarthId, "00NA", before)
        || ComputeBodyState(TT(jd + h), PhenomenaBody, EarthId, "00NA", after))
        return false;
    const double change = std::atan2(after[1], after[0]) - std::atan2(before[1], before[0]);
    rate = std::remainder(change, TwoPi) / (2.0 * h);
    return std::isfinite(rate);
}

// The root of RightAscensionRate between a and b, whose values fa and fb
// differ in sign, by regula falsi (Illinois) to a second.
double StationRootBetween(double a, double fa, double b, double fb)
{
    constexpr double Second = 1.0 / 86400.0;
    int side = 0;
    for (int i = 0; i < 100 && b - a > Second; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b))
            c = (a + b) / 2.0;
        double fc = 0.0;
        if (!RightAscensionRate(c, fc))
            return DBL_MAX;
        if ((fc > 0.0) == (fb > 0.0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2.0;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2.0;
            side = 1;
        }
    }
    return (a + b) / 2.0;
}

// A station in right ascension of date: the root of its rate nearest T,
// sought in quarter days out to StationReach days either side of it.
Refined RefineStation(double T)
{
    Refined out;
    double f0 = 0.0;
    if (!RightAscensionRate(T, f0))
        return out;
    double jd = f0 == 0.0 ? T : DBL_MAX;
    double upper = T, fUpper = f0, lower = T, fLower = f0;
    for (double step = 0.25; step <= StationReach && jd == DBL_MAX; step += 0.25) {
        double f = 0.0;
        if (RightAscensionRate(T + step, f)) {
            if ((f > 0.0) != (fUpper > 0.0)) {
                jd = StationRootBetween(upper, fUpper, T + step, f);
                break;
            }
            upper = T + step;
            fUpper = f;
        }
        if (RightAscensionRate(T - step, f)) {
            if ((f > 0.0) != (fLower > 0.0)) {
                jd = StationRootBetween(T - step, f, lower, fLower);
                break;
            }
            lower = T - step;
            fLower = f;
        }
    }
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

// The days the body has positions on: those of the theory in use (the
// Earth's), within the body's own window.
JdSpan PositionDays()
{
    JdSpan days = TheorySpan();
    if (const std::optional<JdSpan> window = BodyWindow(PhenomenaBody)) {
        days.first = std::max(days.first, window->first);
        days.last = std::min(days.last, window->last);
    }
    return days;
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
    double station = 0.0;
    if (ComputeBodyState(TT(jd), EarthId, SunId, "0EN0", earth)
        || ComputeBodyState(TT(jd), PhenomenaBody, SunId, "0EN0", body) || !StationValue(jd, station))
        return {0.0, 0.0};
    const double lambdaE = std::atan2(earth[1], earth[0]);
    const double lambdaP = std::atan2(body[1], body[0]);
    return {std::sin(lambdaE - lambdaP), station};
}

OuterEventList FindOuterPhenomena(int firstYear, int yearCount,
                                  const std::function<bool(double done, double days)>& goesOn)
{
    OuterEventList list;
    const double JDs = NewYearJdTT(firstYear);
    const double JDe = NewYearJdTT(firstYear + yearCount);
    for (int y = 0; y < yearCount; ++y)
        list.yearCounts.push_back({firstYear + y, 0});

    // A refined event found again from a neighbouring step or window is
    // the one already listed: the same kind within a day.
    const auto keep = [&](const Refined& r) {
        for (const OuterEvent& e : list.events) {
            if (e.kind == r.kind && std::fabs(r.jd - e.jd) <= 1.0)
                return;
        }
        list.events.push_back({r.jd, r.distance, EventMagnitude(r.body, r.sun, r.jd), r.kind});
        const int year = std::clamp(YearOf(r.jd), firstYear, firstYear + yearCount - 1);
        ++list.yearCounts[static_cast<std::size_t>(year - firstYear)].second;
    };

    ChebyshevPair pair;
    ChebyshevPairInit(ChebyshevOrder, pair, OuterPhenomenaPairFunction);
    const double v = WindowDays();
    const JdSpan days = PositionDays();
    double u = JDs;
    bool ended = false;
    while (!ended && u <= JDe) {
        if (goesOn && !goesOn(u - JDs, JDe - JDs))
            break;
        // Each window's fit reaches ten days either side of it, within the
        // days the body has positions on.
        pair.a = std::max(u - 10.0, days.first);
        pair.b = std::min(u + v + 10.0, days.last);
        if (pair.b <= pair.a)
            break;
        PairFit(pair);
        for (double F = -2.0; F < v; F += 2.0) {
            const double t = u + F;
            if (t > JDe) {
                ended = true;
                break;
            }
            if (t < pair.a || t + 2.0 > pair.b)
                continue;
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
                        keep(r);
                }
            }
            if ((p0[1] > 0.0) != (p1[1] > 0.0)) {
                const double T = PairRoot(false, t, t + 2.0, pair);
                if (T >= JDs - 1.0 && T <= JDe + 1.0) {
                    const Refined r = RefineStation(T);
                    if (r.jd != DBL_MAX && r.jd >= JDs && r.jd <= JDe)
                        keep(r);
                }
            }
        }
        u += v;
    }
    // A refinement may settle on an event ahead of the sweep.
    std::stable_sort(list.events.begin(), list.events.end(),
                     [](const OuterEvent& a, const OuterEvent& b) { return a.jd < b.jd; });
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
    if (writer.RunCancelled()) {
        const int ended = YearsEndedBy(firstYear, yearCount, NewYearJdTT(firstYear) + reached);
        for (auto& [year, count] : list.yearCounts)
            if (year >= firstYear + ended)
                count = 0;
    }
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
