#include "ephemeris/eclipses/eclipse_map_curves.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/eclipse_map_penumbra_limits.h"
#include "ephemeris/eclipses/eclipse_mollweide.h"
#include "ephemeris/eclipses/eclipse_root.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace eclipse;

namespace {

constexpr double Step = EclipseRootStep;  // 0.00347 day
constexpr double Minute = 1.0 / 1440.0;
constexpr double Tolerance = 1.1574e-05;
constexpr double OutlineAngleStep = 0.08;

double RowTime(const SolarEclipse& e, int row)
{
    const std::size_t i = static_cast<std::size_t>(row * 3);
    return i < e.circumstances.data.size() ? e.circumstances.data[i] : DBL_MAX;
}

// The instant between `outside` (no point) and `inside` (a point) where
// the point begins to exist, to a second; the instant returned has one.
double Boundary(SolarEclipse& e, const EclipsePointFunction& f, double outside, double inside)
{
    for (int i = 0; i < 100 && std::fabs(inside - outside) > Tolerance; ++i) {
        const double middle = 0.5 * (outside + inside);
        if (PointExists(f(e, middle)))
            inside = middle;
        else
            outside = middle;
    }
    return inside;
}

// The point of the plane (zeta = 0) as a place, with the elements at t.
EclipseGeoPoint LimbPlace(const SolarEclipse& e, double xi, double eta, double t)
{
    return FundamentalToGeographic(xi, eta, 0.0, AxisHourAngle(e, t), e.elements[ElementD]);
}

// The direction Q of the line through the axis on which the limb points
// that see the maximum lie, from the elements and rates evaluated.
double HorizonMaximumDirection(const BesselianElements& el, const BesselianElements& r)
{
    const double x = el[ElementX];
    const double y = el[ElementY];
    const double d = el[ElementD];
    const double muRate = SiderealRatePerHour - r[ElementA];
    double q = std::atan2(muRate * x * std::sin(d) - r[ElementY],
                          muRate * (std::cos(d) * el[ElementTanF1] * el[ElementL1] + std::sin(d) * y) + r[ElementX]);
    if (q <= 0.0)
        q += TwoPi;
    return q;
}

// Whether that line meets the limb at t (where it touches it, the two limb
// points are one).
bool HorizonLineMeetsLimb(SolarEclipse& e, double t)
{
    if (EvaluateElements(e, ElementCount, t) || EvaluateElementRates(e, 6, t))
        return false;
    const double q = HorizonMaximumDirection(e.elements, e.rates);
    return std::fabs(e.elements[ElementX] * std::cos(q) - e.elements[ElementY] * std::sin(q)) <= 1.0;
}

void Append(SolarEclipse& e, int curve, double longitude, double latitude)
{
    MapCurveLatitudes(e, curve).push_back(latitude);
    MapCurveLongitudes(e, curve).push_back(longitude);
}

// Whether the limb point of one slot of the horizon maximum exists and lies
// inside the penumbra at t, and where.
bool HorizonMaximumSlot(SolarEclipse& e, int slot, double t, EclipseGeoPoint& place)
{
    const EclipsePoint p = HorizonMaximumPoints(e, t);
    if (!(static_cast<int>(p[0]) & (1 << slot)))
        return false;
    place = LimbPlace(e, p[1 + 2 * slot], p[2 + 2 * slot], t);
    return true;
}

// The instant between `outside` and `inside` where the slot's point
// begins to count; the ends of two slots that meet where the line of the
// maximum touches the limb are found to a ten-thousandth of a second, for there
// the points run fast.
double SlotBoundary(SolarEclipse& e, int slot, double outside, double inside)
{
    constexpr double FineTolerance = 1e-9;
    EclipseGeoPoint place;
    for (int i = 0; i < 100 && std::fabs(inside - outside) > FineTolerance; ++i) {
        const double middle = 0.5 * (outside + inside);
        (HorizonMaximumSlot(e, slot, middle, place) ? inside : outside) = middle;
    }
    return inside;
}

// One run of a slot's counting limb point, in time order.
struct HorizonArc {
    double start = 0.0;
    std::vector<EclipseGeoPoint> points;
};

// The instants at which the curves of maximum at sunrise and sunset are
// sampled: every step, and where the line of the maximum touches the limb
// that instant and a few more close to it on the side where it meets the
// limb (the two limb points part fast there, and a run of one of them may
// last less than a step).
std::vector<double> HorizonSampleInstants(SolarEclipse& e, double begins, double ends)
{
    constexpr double TouchTolerance = 1e-10;
    constexpr int CloseSamples = 10;
    std::vector<double> instants;
    for (double t = begins;; t += Step) {
        const bool last = t >= ends;
        instants.push_back(last ? ends : t);
        if (last)
            break;
    }
    const std::size_t regular = instants.size();
    bool meetsAtPrevious = HorizonLineMeetsLimb(e, instants[0]);
    for (std::size_t i = 1; i < regular; ++i) {
        const bool before = meetsAtPrevious;
        meetsAtPrevious = HorizonLineMeetsLimb(e, instants[i]);
        if (before == meetsAtPrevious)
            continue;
        double meets = before ? instants[i - 1] : instants[i];
        double misses = before ? instants[i] : instants[i - 1];
        for (int k = 0; k < 100 && std::fabs(meets - misses) > TouchTolerance; ++k) {
            const double middle = 0.5 * (meets + misses);
            (HorizonLineMeetsLimb(e, middle) ? meets : misses) = middle;
        }
        const double inwards = before ? -1.0 : 1.0;
        instants.push_back(meets);
        for (int k = 1; k < CloseSamples; ++k) {
            const double t = meets + inwards * Step * (k * k) / double(CloseSamples * CloseSamples);
            if (t > begins && t < ends)
                instants.push_back(t);
        }
    }
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    return instants;
}

std::vector<HorizonArc> HorizonArcsOfSlot(SolarEclipse& e, int slot, const std::vector<double>& instants)
{
    std::vector<HorizonArc> arcs;
    bool inRun = false;
    const double begins = instants.front();
    double previous = begins;
    EclipseGeoPoint place;
    for (std::size_t i = 0; i < instants.size(); ++i) {
        const double t = instants[i];
        const bool last = i + 1 == instants.size();
        if (HorizonMaximumSlot(e, slot, t, place)) {
            if (!inRun) {
                arcs.emplace_back();
                arcs.back().start = t;
                EclipseGeoPoint start;
                if (t > begins && HorizonMaximumSlot(e, slot, SlotBoundary(e, slot, previous, t), start))
                    arcs.back().points.push_back(start);
            }
            inRun = true;
            arcs.back().points.push_back(place);
        } else if (inRun) {
            EclipseGeoPoint end;
            if (HorizonMaximumSlot(e, slot, SlotBoundary(e, slot, t, previous), end))
                arcs.back().points.push_back(end);
            inRun = false;
        }
        previous = t;
        if (last)
            break;
    }
    return arcs;
}

// Curves 5 and 6: the limb points that see the maximum lie where the line
// of the maximum through the axis meets the limb, one in each slot; where
// that line touches the limb the two slots meet, and a curve goes on from
// one slot into the other, back in time. The runs of the slots inside the
// penumbra are joined where they meet; the first curve is curve 5, the
// next curve 6.
void BuildHorizonMaximumCurves(SolarEclipse& e, double begins, double ends)
{
    constexpr double Meeting = 2e-3;  // radians, about 13 km
    const std::vector<double> instants = HorizonSampleInstants(e, begins, ends);
    std::vector<HorizonArc> first = HorizonArcsOfSlot(e, 0, instants);
    std::vector<HorizonArc> second = HorizonArcsOfSlot(e, 1, instants);
    std::vector<HorizonArc> curves;
    for (HorizonArc& arc : first) {
        for (auto other = second.begin(); other != second.end();) {
            if (other->points.empty() || arc.points.empty()) {
                ++other;
                continue;
            }
            if (PlaceSeparation(other->points.front(), arc.points.front()) < Meeting) {
                std::vector<EclipseGeoPoint> joined(other->points.rbegin(), other->points.rend());
                joined.insert(joined.end(), arc.points.begin() + 1, arc.points.end());
                arc.points = std::move(joined);
                arc.start = std::min(arc.start, other->start);
                other = second.erase(other);
            } else if (PlaceSeparation(other->points.back(), arc.points.back()) < Meeting) {
                arc.points.insert(arc.points.end(), other->points.rbegin() + 1, other->points.rend());
                other = second.erase(other);
            } else {
                ++other;
            }
        }
        curves.push_back(std::move(arc));
    }
    for (HorizonArc& arc : second)
        curves.push_back(std::move(arc));
    std::stable_sort(curves.begin(), curves.end(),
                     [](const HorizonArc& a, const HorizonArc& b) { return a.start < b.start; });
    int curve = FirstHorizonMaximumCurve;
    for (const HorizonArc& arc : curves) {
        if (curve > SecondHorizonMaximumCurve || arc.points.empty())
            continue;
        for (const EclipseGeoPoint& p : arc.points)
            Append(e, curve, p.longitude, p.latitude);
        ++curve;
    }
}

// The limb points of the outline at t as places.
bool OutlinePlaces(SolarEclipse& e, double t, EclipseGeoPoint& first, EclipseGeoPoint& second)
{
    const EclipsePoint p = OutlineLimbPoints(e, t);
    if (!PointExists(p))
        return false;
    first = LimbPlace(e, p[1], p[2], t);
    second = LimbPlace(e, p[3], p[4], t);
    return true;
}

// One outline from `from` towards `to` (either direction) while the limb
// points exist; returns the last instant reached with points.
double TraceOutline(SolarEclipse& e, std::deque<EclipseGeoPoint>& queue, double from, double to)
{
    const EclipsePointFunction f = OutlineLimbPoints;
    const double direction = to >= from ? 1.0 : -1.0;
    double previous = from;
    EclipseGeoPoint a, b;
    for (double t = from;; t += direction * Step) {
        const bool last = direction * (t - to) >= 0.0;
        if (last)
            t = to;
        if (!OutlinePlaces(e, t, a, b)) {
            const double edge = Boundary(e, f, t, previous);
            if (OutlinePlaces(e, edge, a, b)) {
                queue.push_back(a);
                queue.push_front(b);
            }
            return edge;
        }
        queue.push_back(a);
        queue.push_front(b);
        previous = t;
        if (last)
            return to;
    }
}

void Close(std::deque<EclipseGeoPoint>& queue)
{
    if (!queue.empty())
        queue.push_back(queue.front());
}

// Curves 7 and 8: where the eclipse begins or ends at sunrise or sunset.
void BuildHorizonOutlines(SolarEclipse& e, double start, double stop)
{
    const EclipsePointFunction f = OutlineLimbPoints;
    double begins = FindEclipseRoot(false, start, f, e);
    double ends = FindEclipseRoot(true, stop, f, e);
    if (!IsPresent(begins))
        begins = RowTime(e, EclipseBeginsRow);
    if (!IsPresent(ends))
        ends = RowTime(e, EclipseEndsRow);
    if (!IsPresent(begins) || !IsPresent(ends) || ends <= begins)
        return;
    std::deque<EclipseGeoPoint>& first = e.horizonOutlines[0];
    const double reached = TraceOutline(e, first, begins, ends);
    Close(first);
    if (reached < ends - Tolerance) {
        std::deque<EclipseGeoPoint>& second = e.horizonOutlines[1];
        TraceOutline(e, second, ends, reached + Tolerance);
        Close(second);
    }
}

// The projected point of the penumbra's edge at angle q, or false when it
// is off the Earth.
bool EdgePoint(const SolarEclipse& e, double mu, double q, EclipseMapPoint& out)
{
    const double x = e.elements[ElementX];
    const double y = e.elements[ElementY];
    const double l1 = e.elements[ElementL1];
    const double d = e.elements[ElementD];
    const double xi = x - l1 * std::sin(q);
    const double eta = y - l1 * std::cos(q);
    double zeta2 = 1.0 - xi * xi - eta * eta;
    if (zeta2 < -0.1)
        return false;
    const double zeta = zeta2 > 0.0 ? std::sqrt(zeta2) : 0.0;
    const double latitude = std::asin(std::clamp(std::sin(d) * zeta + std::cos(d) * eta, -1.0, 1.0));
    double longitude = -(mu - std::atan2(xi, std::cos(d) * zeta - eta * std::sin(d)));
    longitude = std::fmod(longitude, TwoPi);
    if (longitude > Pi)
        longitude -= TwoPi;
    if (longitude <= -Pi)
        longitude += TwoPi;
    out = MollweideProject(latitude, longitude);
    return true;
}

void AddArc(SolarEclipse& e, int list, double mu, double from, double to)
{
    std::vector<EclipseMapPoint> line;
    EclipseMapPoint p;
    for (double q = from; q < to; q += OutlineAngleStep)
        if (EdgePoint(e, mu, q, p))
            line.push_back(p);
    if (EdgePoint(e, mu, to, p))
        line.push_back(p);
    if (!line.empty())
        e.hourOutlines[static_cast<std::size_t>(list)].push_back(std::move(line));
}

double IntoTurn(double a)
{
    a = std::fmod(a, TwoPi);
    return a < 0.0 ? a + TwoPi : a;
}

// The hour of the day (TT) of a JD and its minutes.
int HourOfDay(double jd, int* minutes = nullptr)
{
    const double dayFraction = jd + 0.5 - std::floor(jd + 0.5);
    const int totalMinutes = static_cast<int>(std::floor(dayFraction * 1440.0 + 1e-7));
    if (minutes)
        *minutes = totalMinutes % 60;
    return totalMinutes / 60;
}

void BuildHourOutlines(SolarEclipse& e)
{
    const double first = RowTime(e, EclipseBeginsRow);
    const double last = RowTime(e, EclipseEndsRow);
    if (!IsPresent(first) || !IsPresent(last))
        return;
    int firstMinutes = 0;
    const int referenceHour = HourOfDay(first, &firstMinutes) + (firstMinutes > 30 ? 1 : 0);
    const double start = (std::floor((first + 0.5) * 24.0) + 1.0) / 24.0 - 0.5;
    int hour = HourOfDay(start + 1e-6);
    for (double t = start; t <= last; t += 1.0 / 24.0, ++hour) {
        if (EvaluateElements(e, ElementCount, t))
            continue;
        const double mu = AxisHourAngle(e, t);
        const double x = e.elements[ElementX];
        const double y = e.elements[ElementY];
        const double l1 = e.elements[ElementL1];
        const double m = std::sqrt(x * x + y * y);
        const double c = (x * x + y * y + l1 * l1 - 1.0) / (2.0 * l1 * m);
        const double b = 1.0 - x * x - (y - l1) * (y - l1);
        const bool before = hour < referenceHour;
        double labelAngle;
        if (!(std::fabs(c) <= 1.0)) {
            AddArc(e, 0, mu, 0.0, TwoPi);
            labelAngle = before ? 1.5 * Pi : 0.5 * Pi;
        } else {
            const double a = std::atan2(x, y);
            const double chi = std::acos(c);
            const double q1 = IntoTurn(a + chi);
            const double q2 = IntoTurn(a - chi);
            const double lower = std::min(q1, q2);
            const double upper = std::max(q1, q2);
            if (b > 0.0) {
                AddArc(e, 0, mu, 0.0, lower);
                AddArc(e, 1, mu, upper, TwoPi);
                labelAngle = before ? upper : 0.0;
            } else {
                AddArc(e, 0, mu, lower, upper);
                labelAngle = lower;
            }
        }
        EclipseMapPoint at;
        if (EdgePoint(e, mu, labelAngle, at))
            e.hourLabels.push_back({hour, at.x, at.y});
    }
}

// Curves 1 and 2, central eclipses only: the limits of the umbra from
// their beginnings to their ends, every minute where only one exists and
// every step where both do.
void BuildUmbraLimits(SolarEclipse& e)
{
    double tn0 = RowTime(e, NorthernUmbraBeginsRow);
    double ts0 = RowTime(e, SouthernUmbraBeginsRow);
    double tn1 = RowTime(e, NorthernUmbraEndsRow);
    double ts1 = RowTime(e, SouthernUmbraEndsRow);
    const double c0 = RowTime(e, CentreLineBeginsRow);
    const double c1 = RowTime(e, CentreLineEndsRow);
    if (!IsPresent(tn0) && !IsPresent(ts0) && !IsPresent(c0))
        return;
    const double earliest = std::min({tn0, ts0, IsPresent(c0) ? c0 : DBL_MAX});
    double latest = -DBL_MAX;
    for (double t : {tn1, ts1, c1})
        if (IsPresent(t))
            latest = std::max(latest, t);
    if (!(latest > earliest))
        return;
    double bothFrom = std::max(IsPresent(tn0) ? tn0 : earliest, IsPresent(ts0) ? ts0 : earliest);
    double bothTo = std::min(IsPresent(tn1) ? tn1 : latest, IsPresent(ts1) ? ts1 : latest);
    if (bothTo < bothFrom)
        bothFrom = bothTo = earliest;
    auto sample = [&e](double t) {
        const EclipsePoint p = LimitPoint(e, BothLimits, Umbra, t);
        const int flags = static_cast<int>(p[0]);
        for (int slot = 0; slot < 2; ++slot)
            if (flags & (1 << slot))
                Append(e, NorthernUmbraCurve + slot, p[1 + 2 * slot], p[2 + 2 * slot]);
    };
    for (double t = earliest; t < bothFrom; t += Minute)
        sample(t);
    for (double t = bothFrom; t < bothTo; t += Step)
        sample(t);
    for (double t = bothTo; t < latest; t += Minute)
        sample(t);
    sample(latest);
}

} // namespace

double PlaceSeparation(const EclipseGeoPoint& a, const EclipseGeoPoint& b)
{
    const double c = std::sin(a.latitude) * std::sin(b.latitude) +
                     std::cos(a.latitude) * std::cos(b.latitude) * std::cos(b.longitude - a.longitude);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

std::vector<double>& MapCurveLatitudes(SolarEclipse& e, int curve)
{
    return e.mapCurves[static_cast<std::size_t>(2 * (curve - 1))];
}
std::vector<double>& MapCurveLongitudes(SolarEclipse& e, int curve)
{
    return e.mapCurves[static_cast<std::size_t>(2 * (curve - 1) + 1)];
}
const std::vector<double>& MapCurveLatitudes(const SolarEclipse& e, int curve)
{
    return e.mapCurves[static_cast<std::size_t>(2 * (curve - 1))];
}
const std::vector<double>& MapCurveLongitudes(const SolarEclipse& e, int curve)
{
    return e.mapCurves[static_cast<std::size_t>(2 * (curve - 1) + 1)];
}

EclipsePoint OutlineLimbPoints(SolarEclipse& e, double t)
{
    if (EvaluateElements(e, ElementCount, t))
        return {};
    const double x = e.elements[ElementX];
    const double y = e.elements[ElementY];
    const double l1 = e.elements[ElementL1];
    const double m2 = x * x + y * y;
    const double m = std::sqrt(m2);
    if (m == 0.0)
        return {};
    const double c = (m2 + 1.0 - l1 * l1) / (2.0 * m);
    if (std::fabs(c) > 1.0)
        return {};
    const double a = std::atan2(x, y);
    const double chi = std::acos(c);
    return {1.0, std::sin(a + chi), std::cos(a + chi), std::sin(a - chi), std::cos(a - chi)};
}

EclipsePoint HorizonMaximumPoints(SolarEclipse& e, double t)
{
    if (EvaluateElements(e, ElementCount, t) || EvaluateElementRates(e, 6, t))
        return {};
    const BesselianElements& el = e.elements;
    const BesselianElements& r = e.rates;
    const double x = el[ElementX];
    const double y = el[ElementY];
    const double d = el[ElementD];
    const double l1 = el[ElementL1];
    const double rho1 = Rho1(d);
    const double q = HorizonMaximumDirection(el, r);
    const double q2 = IntoTurn(q + Pi);
    EclipsePoint point{};
    const double angles[2] = {q, q2};
    for (int slot = 0; slot < 2; ++slot) {
        const double s = x * std::cos(angles[slot]) - y * std::sin(angles[slot]);
        if (std::fabs(s) > 1.0)
            continue;
        const double g = std::asin(s) + angles[slot];
        const double px = std::sin(g);
        const double py = std::cos(g);
        point[1 + 2 * slot] = px;
        point[2 + 2 * slot] = py;
        // The limb point is a place of the ellipsoid (eta1 = eta / rho1):
        // inside the penumbra by its own distance from the axis.
        const double eta = py * rho1;
        if ((px - x) * (px - x) + (eta - y) * (eta - y) < l1 * l1)
            point[0] = static_cast<double>(static_cast<int>(point[0]) | (1 << slot));
    }
    return point;
}

void BuildMapCurves(SolarEclipse& e)
{
    for (auto& c : e.mapCurves)
        c.clear();
    for (auto& q : e.horizonOutlines)
        q.clear();
    for (auto& list : e.hourOutlines)
        list.clear();
    e.hourLabels.clear();
    e.horizonCurveContinues = 0;
    const double begins = RowTime(e, EclipseBeginsRow);
    const double ends = RowTime(e, EclipseEndsRow);
    const bool central = e.type >= AnnularEclipse;
    const double start = central ? RowTime(e, CentreLineBeginsRow) : RowTime(e, LocalNoonRow);
    const double stop = central ? RowTime(e, CentreLineEndsRow) : RowTime(e, LocalNoonRow);

    if (IsPresent(begins) && IsPresent(ends)) {
        BuildHorizonMaximumCurves(e, begins, ends);
        e.horizonCurveContinues = MapCurveLatitudes(e, SecondHorizonMaximumCurve).empty() ? 0 : 1;
        BuildPenumbraLimits(e, begins, ends);
    }
    if (IsPresent(start) && IsPresent(stop))
        BuildHorizonOutlines(e, start, stop);
    BuildHourOutlines(e);
    if (central)
        BuildUmbraLimits(e);
}
