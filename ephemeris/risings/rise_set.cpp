#include "ephemeris/risings/rise_set.h"

#include "ephemeris/positions/theory_coverage.h"

#include "core/engine/observer_state.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/sidereal_time.h"
#include "core/engine/station.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/time/julian_day.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Sidereal days per solar day.
constexpr double SiderealRate = 1.002737909350795;
// 34' of horizon refraction, radians.
constexpr double HorizonRefraction = 0.0098902;
// Radii of the Moon and the Sun in AU.
constexpr double MoonRadiusAU = 1.1617812473e-05;
constexpr double SunRadiusAU = 0.00465247265887;
// Convergence of the crossing searches, days (about 6 s).
constexpr double CrossingTolerance = 6.9e-05;
constexpr int CrossingSteps = 100;
// The piece reaches this far beyond its first and last day.
constexpr double PieceMargin = 0.15;
// The twilight depths, radians (18, 12 and 6 degrees).
constexpr double TwilightDepths[3] = {0.314159265, 0.20943951, 0.104719755};

// Terms of the equation of the equinoxes over a block.
constexpr int EquinoxEquationCoefficients = 12;

// Two instants of one event in a day lie nearly a day apart; estimates
// closer than this are the same event.
constexpr double RepeatedEventGap = 0.5;

constexpr int LowerTransit = 0;
constexpr int EastCrossing = 1;
constexpr int UpperTransit = 2;
constexpr int WestCrossing = 3;

double ReduceHours(double hours)
{
    const double reduced = std::fmod(hours, 24.0);
    return reduced < 0.0 ? reduced + 24.0 : reduced;
}

// fmod into (0, 2 pi].
double ReduceHourAngle(double h)
{
    return h > 0.0 ? std::fmod(h, TwoPi) : std::fmod(h, TwoPi) + TwoPi;
}

// Hours of time for an hour-angle span at the hour-angle rate of the state.
double HoursForHourAngle(double span, double raRatePerDay)
{
    return span * HoursPerRadian / (SiderealRate - raRatePerDay / TwoPi);
}

// The crossing of zero by f between (t0, f0) and (t1, f1) of opposite signs,
// by the Illinois form of false position; the state at the crossing is left
// in `state`. Nothing when f cannot be evaluated on the way.
template <typename Evaluate>
std::optional<double> FindCrossing(double t0, double f0, double t1, double f1, Evaluate&& evaluate,
                                   double state[TopocentricValueCount])
{
    if (f0 == 0.0 && f1 == 0.0)
        return std::nullopt;
    int sameSide0 = 0;
    int sameSide1 = 0;
    double t = t0;
    for (int step = 0; step < CrossingSteps; ++step) {
        t = t0 - (t0 - t1) * f0 / (f0 - f1);
        if (std::fabs(t - t0) < CrossingTolerance)
            break;
        const std::optional<double> f = evaluate(t, state);
        if (!f)
            return std::nullopt;
        if (f0 * *f >= 0.0) {
            t0 = t;
            f0 = *f;
            sameSide1 = 0;
            if (++sameSide0 >= 2)
                f1 /= 2.0;
        } else {
            t1 = t;
            f1 = *f;
            sameSide0 = 0;
            if (++sameSide1 >= 2)
                f0 /= 2.0;
        }
    }
    if (!evaluate(t, state))
        return std::nullopt;
    return t;
}

}  // namespace

int RiseSetCoefficients(BodyId body)
{
    if (body == MercuryId)
        return 8;
    if (body == MoonId)
        return 10;
    return 5;
}

bool RiseSetComputation::FitPiece(BodyId body, double firstJd, double lastJd)
{
    body_ = body;
    // The apparent geocentric place, true equator and equinox of the date.
    const char frame[4] = {'0', '0', 'N', 'A'};
    double from = firstJd - PieceMargin;
    double to = lastJd + PieceMargin;
    // The margins stop at the ends of the span the theory serves (the JPL
    // file's or the analytic theories'), so that days it holds up to its
    // first or last instant are fitted too.
    if (const JdSpan served = TheorySpan(); served.first <= firstJd && lastJd <= served.last) {
        from = std::max(from, served.first);
        to = std::min(to, served.last);
    }
    ChebyshevPieceSetup(piece_, body, frame, EarthId, RiseSetCoefficients(body), ChebyshevUnitCartesian,
                        false, from, to);
    ChebyshevSeriesSetUp(
        piece_.t0, piece_.t1,
        [](double jd) {
            double record[ObliquityRecordSize];
            ObliquityAndNutation(InstantFromJD(TimeScaleTT, jd), record);
            return std::cos(record[0]) * record[4] * HoursPerRadian;
        },
        EquinoxEquationCoefficients, equinoxEquation_);
    return piece_.n == 0;
}

bool RiseSetComputation::TopocentricStateAt(double jd, double v[TopocentricValueCount])
{
    double geocentric[6];
    if (!ChebyshevDerivatives(piece_, geocentric, 0, false, jd))
        return true;
    const Instant t = InstantFromJD(TimeScaleTT, jd);
    const double equinoxes = SeriesEvaluate(jd, 0, false, equinoxEquation_);
    const double localSidereal =
        ReduceHours(ReduceHours(GmstHours(t) + equinoxes) + CurrentStationRecord().longitudeDegrees / 15.0)
        * RadiansPerHour;
    // The station on the true equator and equinox of the date, as the piece.
    double observer[6];
    ObserverTrueEquatorState(observer, localSidereal);
    double topocentric[6];
    for (int i = 0; i < 6; ++i)
        topocentric[i] = geocentric[i] - observer[i];
    double spherical[6];
    CartesianToSphericalRates(topocentric, spherical, SphericalRadians);
    std::copy(spherical, spherical + 6, v);

    const StationRecord& station = CurrentStationRecord();
    const double sinPhi = station.sinLatitude;
    const double cosPhi = station.cosLatitude;
    const double delta = v[1];
    const double h = ReduceHourAngle(localSidereal - v[0]);
    v[6] = h;
    v[7] = std::asin(std::sin(delta) * sinPhi + std::cos(delta) * cosPhi * std::cos(h));
    double a = std::atan2(-std::cos(delta) * std::sin(h),
                          std::sin(delta) * cosPhi - std::cos(delta) * sinPhi * std::cos(h));
    if (a <= 0.0)
        a += TwoPi;
    v[8] = a;
    return false;
}

double RiseSetComputation::RefinedEvent(int e, double estimate, double cotPhi,
                                        double v[TopocentricValueCount])
{
    if (TopocentricStateAt(estimate, v))
        return NoEvent;
    // Rates per hour.
    const double hourAngleRate = SiderealRate - v[3] / 24.0 * HoursPerRadian;
    const double h = v[6];
    double t = NoEvent;
    switch (e) {
    case LowerTransit:
        t = estimate + (Pi - h) * HoursPerRadian / hourAngleRate / 24.0;
        break;
    case UpperTransit:
        t = estimate + (h < Pi ? -h : TwoPi - h) * HoursPerRadian / hourAngleRate / 24.0;
        break;
    default: {
        const auto crossing = [&](double delta) {
            const double a = std::acos(std::tan(delta) * cotPhi);
            return e == EastCrossing ? TwoPi - a : a;
        };
        const double hours = (crossing(v[1]) - h) * HoursPerRadian / hourAngleRate;
        const double delta = v[1] + hours * v[4] / 24.0;
        t = estimate + (crossing(delta) - h) * HoursPerRadian / hourAngleRate / 24.0;
        break;
    }
    }
    if (!std::isfinite(t) || TopocentricStateAt(t, v))
        return NoEvent;
    return t;
}

void RiseSetComputation::DayEvents(double out[DayResultCount], double dayStart, double dayEnd)
{
    std::fill(out, out + DayResultCount, NoEvent);
    for (int k = 0; k < 9; ++k) {
        records_[static_cast<std::size_t>(k)].jd = NoEvent;
        records_[static_cast<std::size_t>(k)].number = k;
    }
    const double quarter = (dayEnd - dayStart) / 4.0;
    for (int k = 0; k <= 4; ++k) {
        DayRecord& sample = records_[static_cast<std::size_t>(k)];
        const double jd = k == 4 ? dayEnd : dayStart + k * quarter;
        if (TopocentricStateAt(jd, sample.state)) {
            // Outside the piece: the day has nothing.
            for (DayRecord& record : records_)
                record.jd = NoEvent;
            return;
        }
        sample.jd = jd;
    }

    const StationRecord& station = CurrentStationRecord();
    const double cotPhi = station.cosLatitude / station.sinLatitude;
    // The hour angle of the prime-vertical crossing (NaN: none).
    const double primeVertical = std::acos(std::tan(records_[2].state[1]) * cotPhi);
    const double targets[4] = {Pi, TwoPi - primeVertical, TwoPi, primeVertical};

    // A day longer than the body's own day (the 25 hours of the day the
    // clocks go back, or a sidereal day shorter than the zone day) can see
    // an event twice, once near each end: each interval may give an event a
    // second estimate, at least half a day after the first.
    double estimates[4][2] = {{NoEvent, NoEvent}, {NoEvent, NoEvent}, {NoEvent, NoEvent}, {NoEvent, NoEvent}};
    for (int k = 0; k < 4; ++k) {
        const DayRecord& a = records_[static_cast<std::size_t>(k)];
        const DayRecord& b = records_[static_cast<std::size_t>(k + 1)];
        const double h0 = a.state[6];
        const double h1 = b.state[6];
        const double span = h0 < h1 ? h1 - h0 : h1 + TwoPi - h0;
        const double half = span / 2.0;
        for (int e = 0; e < 4; ++e) {
            const double target = targets[e];
            double* found = estimates[e];
            if (found[1] != NoEvent || std::isnan(target))
                continue;
            const double past = target - h0;
            const double before = e == UpperTransit ? h1 : h1 - target;
            const bool inSecondHalf = e == UpperTransit ? h1 < half : before >= 0.0 && before <= half;
            double estimate = NoEvent;
            if (past >= 0.0 && past <= half)
                estimate = a.jd + HoursForHourAngle(past, a.state[3]) / 24.0;
            else if (inSecondHalf)
                estimate = b.jd - HoursForHourAngle(before, b.state[3]) / 24.0;
            if (estimate == NoEvent)
                continue;
            if (found[0] == NoEvent)
                found[0] = estimate;
            else if (estimate - found[0] > RepeatedEventGap)
                found[1] = estimate;
        }
    }

    for (int e = 0; e < 4; ++e) {
        DayRecord& record = records_[static_cast<std::size_t>(5 + e)];
        for (const double estimate : estimates[e]) {
            if (estimate == NoEvent)
                continue;
            double v[TopocentricValueCount];
            const double t = RefinedEvent(e, estimate, cotPhi, v);
            // The shown altitude is the refined instant's; an event refined
            // out of the day belongs to the next or the previous one.
            if (!std::isfinite(t) || t < dayStart || t > dayEnd)
                continue;
            const int slot = out[8 + 2 * e] == NoEvent ? 8 + 2 * e : SecondEventSlot + 2 * e;
            if (slot != 8 + 2 * e && t - out[8 + 2 * e] <= RepeatedEventGap)
                continue;
            if (slot == 8 + 2 * e) {
                record.jd = t;
                std::copy(v, v + TopocentricValueCount, record.state);
            }
            out[slot] = t;
            out[slot + 1] = v[7] * DegreesPerRadian;
        }
    }

    std::stable_sort(records_.begin(), records_.end(),
                     [](const DayRecord& a, const DayRecord& b) { return a.jd < b.jd; });
}

double RiseSetComputation::HorizonAltitude(const double state[TopocentricValueCount]) const
{
    double f = state[7] + HorizonRefraction;
    if (body_ == MoonId)
        f += std::asin(MoonRadiusAU / state[2]);
    else if (body_ == SunId)
        f += std::asin(SunRadiusAU / state[2]);
    return f;
}

void RiseSetComputation::ForEachCrossing(const std::function<double(const double*)>& g,
                                         const std::function<void(double, const double*, bool)>& found)
{
    int n = 8;
    while (n > 0 && records_[static_cast<std::size_t>(n)].jd == NoEvent)
        --n;
    const double first = records_[0].jd;
    const double last = records_[static_cast<std::size_t>(n)].jd;
    const auto evaluate = [this, &g](double t, double v[TopocentricValueCount]) -> std::optional<double> {
        if (TopocentricStateAt(t, v))
            return std::nullopt;
        return g(v);
    };
    for (int i = 0; i < n; ++i) {
        const DayRecord& a = records_[static_cast<std::size_t>(i)];
        const DayRecord& b = records_[static_cast<std::size_t>(i + 1)];
        const double ga = g(a.state);
        const double gb = g(b.state);
        if (ga * gb > 0.0)
            continue;
        double state[TopocentricValueCount];
        const std::optional<double> t = FindCrossing(a.jd, ga, b.jd, gb, evaluate, state);
        if (t && (*t - last) * (*t - first) <= 0.0)
            found(*t, state, ga < 0.0);
    }
}

int RiseSetComputation::RisingSetting(double out[DayResultCount])
{
    int bits = 0;
    int risings = 0;
    int settings = 0;
    ForEachCrossing([this](const double* v) { return HorizonAltitude(v); },
                    [&](double t, const double* state, bool rising) {
                        int& count = rising ? risings : settings;
                        const int slot = (rising ? 0 : 4) + (count == 0 ? 0 : 2);
                        out[slot] = t;
                        out[slot + 1] = state[8] * DegreesPerRadian;
                        if (count > 0)
                            bits |= rising ? TwoRisings : TwoSettings;
                        ++count;
                    });
    return bits;
}

void RiseSetComputation::TwilightTimes(double out[TwilightResultCount])
{
    std::fill(out, out + TwilightResultCount, NoEvent);
    for (int j = 0; j < 3; ++j) {
        const double depth = TwilightDepths[j];
        ForEachCrossing([depth](const double* v) { return v[7] + depth; },
                        [&](double t, const double*, bool dawn) { out[dawn ? j : 9 - j] = t; });
    }
}
