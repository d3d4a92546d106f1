#include "ephemeris/eclipses/eclipse_map_curves.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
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

void Append(SolarEclipse& e, int curve, double longitude, double latitude)
{
    MapCurveLatitudes(e, curve).push_back(latitude);
    MapCurveLongitudes(e, curve).push_back(longitude);
}

// The counting point of the horizon maximum nearest the axis: {found,
// longitude, latitude}.
EclipsePoint HorizonMaximumPlace(SolarEclipse& e, double t)
{
    const EclipsePoint p = HorizonMaximumPoints(e, t);
    const int flags = static_cast<int>(p[0]);
    if (flags == 0)
        return {};
    const double x = e.elements[ElementX];
    const double y = e.elements[ElementY];
    int best = -1;
    double bestDistance = DBL_MAX;
    for (int slot = 0; slot < 2; ++slot) {
        if (!(flags & (1 << slot)))
            continue;
        const double dx = p[1 + 2 * slot] - x;
        const double dy = p[2 + 2 * slot] - y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = slot;
        }
    }
    const EclipseGeoPoint place = LimbPlace(e, p[1 + 2 * best], p[2 + 2 * best], t);
    return {1.0, place.longitude, place.latitude, 0.0, 0.0};
}

// Curves 5 and 6: the runs of instants from the first to the last contact
// at which a limb point sees the maximum, each sampled every step with its
// bisected ends; the first run is curve 5, any later one curve 6.
void BuildHorizonMaximumCurves(SolarEclipse& e, double begins, double ends)
{
    const EclipsePointFunction f = HorizonMaximumPlace;
    int curve = FirstHorizonMaximumCurve;
    bool inRun = false;
    double previous = begins;
    for (double t = begins;; t += Step) {
        const bool last = t >= ends;
        if (last)
            t = ends;
        const EclipsePoint p = f(e, t);
        if (PointExists(p)) {
            if (!inRun && t > begins) {
                const EclipsePoint start = f(e, Boundary(e, f, previous, t));
                Append(e, curve, start[1], start[2]);
            }
            inRun = true;
            Append(e, curve, p[1], p[2]);
        } else if (inRun) {
            const EclipsePoint end = f(e, Boundary(e, f, t, previous));
            Append(e, curve, end[1], end[2]);
            inRun = false;
            curve = SecondHorizonMaximumCurve;
        }
        previous = t;
        if (last)
            break;
    }
}

// Curves 3 and 4: the two limits of the penumbra, each over its first run
// of existence from the first to the last contact.
void BuildPenumbraLimits(SolarEclipse& e, double begins, double ends)
{
    bool done[2] = {false, false};
    bool started[2] = {false, false};
    for (double t = begins; t <= ends + 1e-9; t += Step) {
        const EclipsePoint p = LimitPoint(e, BothLimits, Penumbra, t);
        const int flags = static_cast<int>(p[0]);
        for (int slot = 0; slot < 2; ++slot) {
            if (done[slot])
                continue;
            if (flags & (1 << slot)) {
                started[slot] = true;
                Append(e, FirstPenumbraCurve + slot, p[1 + 2 * slot], p[2 + 2 * slot]);
            } else if (started[slot]) {
                done[slot] = true;
            }
        }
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
    const double muRate = SiderealRatePerHour - r[ElementA];
    double q = std::atan2(muRate * x * std::sin(d) - r[ElementY],
                          muRate * (std::cos(d) * el[ElementTanF1] * l1 + std::sin(d) * y) + r[ElementX]);
    if (q <= 0.0)
        q += TwoPi;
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
        if ((px - x) * (px - x) + (py - y) * (py - y) < l1 * l1)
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
