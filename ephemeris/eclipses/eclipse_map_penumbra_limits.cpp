#include "ephemeris/eclipses/eclipse_map_penumbra_limits.h"

#include "ephemeris/eclipses/eclipse_map_curves.h"
#include "ephemeris/eclipses/eclipse_root.h"
#include "ephemeris/eclipses/shadow_edge.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double Step = EclipseRootStep;  // 0.00347 day
// The heights between the last point found by time and the horizon are
// taken this far apart (about 60 km of the Earth's surface).
constexpr double HeightStep = 0.01;
constexpr int Halvings = 24;  // a bracket of a few steps to a thousandth of a second

std::optional<double> HeightAt(SolarEclipse& e, double v, double t)
{
    const std::optional<ShadowEdge> edge = ShadowEdge::At(e, Penumbra, t);
    if (!edge)
        return std::nullopt;
    return edge->LimitHeight(v);
}

// The mismatch of the limit point of height zeta at t, and for height 0
// how far inside the limb that point lies: positive on the inner side of
// the instant at which the limit reaches that height.
std::optional<double> MismatchAt(SolarEclipse& e, double v, double zeta, double t)
{
    const std::optional<ShadowEdge> edge = ShadowEdge::At(e, Penumbra, t);
    if (!edge)
        return std::nullopt;
    return zeta > 0.0 ? edge->Mismatch(v, zeta) : edge->InsideLimb(v);
}

// The instant between `inner` (positive) and `outer` (not) where the
// function of t changes sign.
template <typename F>
double Crossing(F f, double inner, double outer)
{
    for (int i = 0; i < Halvings; ++i) {
        const double middle = 0.5 * (inner + outer);
        const std::optional<double> value = f(middle);
        (value && *value > 0.0 ? inner : outer) = middle;
    }
    return inner;
}

// From the last instant `inside` at which the limit of side v was found by
// time to the horizon, beyond which it is not found at `outside`: the
// limit by height, from the height at `inside` down to 0, each height at
// the instant where the limit reaches it (near the horizon the limit may
// turn back in time, so time cannot lead there). The places in order from
// `inside` to the horizon; `reached` tells whether the horizon was.
std::vector<EclipseGeoPoint> TowardsTheHorizon(SolarEclipse& e, double v, double inside, double outside,
                                               double earliest, double latest, bool& reached)
{
    std::vector<EclipseGeoPoint> places;
    reached = false;
    const std::optional<double> top = HeightAt(e, v, inside);
    if (!top)
        return places;
    const double direction = outside > inside ? 1.0 : -1.0;
    // An inner instant at which the point of height 0 is on the Earth,
    // and an outer one at which it is not: the horizon lies between.
    double inner = inside;
    for (int i = 0; i < 30; ++i) {
        const std::optional<double> m = MismatchAt(e, v, 0.0, inner);
        if (m && *m > 0.0)
            break;
        inner -= direction * Step;
        if (inner < earliest || inner > latest)
            return places;
    }
    double outer = outside;
    for (int i = 0; i < 30; ++i) {
        const std::optional<double> m = MismatchAt(e, v, 0.0, outer);
        if (m && *m <= 0.0)
            break;
        outer += direction * Step;
        if (outer < earliest || outer > latest)
            return places;
    }
    const int heights = static_cast<int>(std::ceil(*top / HeightStep));
    for (int k = heights - 1; k >= 0; --k) {
        const double zeta = *top * k / heights;
        auto mismatch = [&](double t) { return MismatchAt(e, v, zeta, t); };
        const std::optional<double> atInner = mismatch(inner);
        const std::optional<double> atOuter = mismatch(outer);
        if (!atInner || !atOuter || !(*atInner > 0.0) || *atOuter > 0.0)
            continue;
        const double t = Crossing(mismatch, inner, outer);
        const std::optional<ShadowEdge> edge = ShadowEdge::At(e, Penumbra, t);
        if (edge)
            places.push_back(edge->PlaceFor(v, zeta));
        reached = k == 0 && edge;
    }
    return places;
}

// The end of the curves of maximum at sunrise and sunset nearest a place.
std::optional<EclipseGeoPoint> NearestHorizonEnd(SolarEclipse& e, const EclipseGeoPoint& place)
{
    std::optional<EclipseGeoPoint> best;
    double bestSeparation = DBL_MAX;
    for (int curve : {FirstHorizonMaximumCurve, SecondHorizonMaximumCurve}) {
        const std::vector<double>& latitudes = MapCurveLatitudes(e, curve);
        const std::vector<double>& longitudes = MapCurveLongitudes(e, curve);
        if (latitudes.empty())
            continue;
        for (std::size_t i : {std::size_t{0}, latitudes.size() - 1}) {
            const EclipseGeoPoint end{longitudes[i], latitudes[i]};
            const double s = PlaceSeparation(place, end);
            if (s < bestSeparation) {
                bestSeparation = s;
                best = end;
            }
        }
    }
    return best;
}

// The place of the limit of side v at t, or empty when it does not exist.
std::optional<EclipseGeoPoint> LimitPlaceAt(SolarEclipse& e, double v, double t)
{
    const std::optional<ShadowEdge> edge = ShadowEdge::At(e, Penumbra, t);
    return edge ? edge->SolvedLimitPlace(v) : std::nullopt;
}

// The places between two of a limit (at t0 and t1) where the limit runs
// fast (near the horizon): halved in time until no piece is longer than
// about 250 km.
void Refine(SolarEclipse& e, double v, double t0, const EclipseGeoPoint& p0, double t1, const EclipseGeoPoint& p1,
            std::vector<EclipseGeoPoint>& line, int depth)
{
    constexpr double LongestPiece = 0.04;  // radians
    constexpr int DeepestHalving = 8;
    if (depth >= DeepestHalving || PlaceSeparation(p0, p1) <= LongestPiece)
        return;
    const double middle = 0.5 * (t0 + t1);
    const std::optional<EclipseGeoPoint> pm = LimitPlaceAt(e, v, middle);
    if (!pm)
        return;
    Refine(e, v, t0, p0, middle, *pm, line, depth + 1);
    line.push_back(*pm);
    Refine(e, v, middle, *pm, t1, p1, line, depth + 1);
}

void TraceLimit(SolarEclipse& e, int slot, double begins, double ends)
{
    const double v = LimitSide(e, slot);
    std::vector<EclipseGeoPoint> line;
    double first = DBL_MAX;
    double last = DBL_MAX;
    for (double t = begins; t <= ends + 1e-9; t += Step) {
        const std::optional<EclipseGeoPoint> place = LimitPlaceAt(e, v, t);
        if (!place) {
            if (IsPresent(first))
                break;
            continue;
        }
        if (!IsPresent(first))
            first = t;
        if (IsPresent(last))
            Refine(e, v, last, line.back(), t, *place, line, 0);
        last = t;
        line.push_back(*place);
    }
    if (line.empty())
        return;
    bool headOnHorizon = false;
    bool tailOnHorizon = false;
    if (first - Step >= begins - 1e-9) {
        const std::vector<EclipseGeoPoint> head =
            TowardsTheHorizon(e, v, first, first - Step, begins, ends, headOnHorizon);
        line.insert(line.begin(), head.rbegin(), head.rend());
    }
    if (last + Step <= ends + 1e-9) {
        const std::vector<EclipseGeoPoint> tail = TowardsTheHorizon(e, v, last, last + Step, begins, ends, tailOnHorizon);
        line.insert(line.end(), tail.begin(), tail.end());
    }
    // The ends on the horizon are closed by the ends of the curves of
    // maximum at sunrise and sunset.
    if (headOnHorizon)
        if (const std::optional<EclipseGeoPoint> end = NearestHorizonEnd(e, line.front()))
            line.insert(line.begin(), *end);
    if (tailOnHorizon)
        if (const std::optional<EclipseGeoPoint> end = NearestHorizonEnd(e, line.back()))
            line.push_back(*end);
    const int curve = slot == 0 ? FirstPenumbraCurve : SecondPenumbraCurve;
    for (const EclipseGeoPoint& p : line) {
        MapCurveLatitudes(e, curve).push_back(p.latitude);
        MapCurveLongitudes(e, curve).push_back(p.longitude);
    }
}

} // namespace

void BuildPenumbraLimits(SolarEclipse& e, double begins, double ends)
{
    for (int slot = 0; slot < 2; ++slot)
        TraceLimit(e, slot, begins, ends);
}
