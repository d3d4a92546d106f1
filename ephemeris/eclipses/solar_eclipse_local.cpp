#include "ephemeris/eclipses/solar_eclipse_local.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/eclipse_time.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace eclipse;

namespace {

enum StateIndex { U = 0, V = 1, RateU = 2, RateV = 3, StateL1 = 4, StateL2 = 5, ObserverAngle = 6 };

double Clamped(double c) { return std::clamp(c, -1.0, 1.0); }

int FirstSlotOf(int k)
{
    switch (k) {
    case FirstContact: return FirstContactSlot;
    case SecondContact: return SecondContactSlot;
    case ThirdContact: return ThirdContactSlot;
    default: return FourthContactSlot;
    }
}

// The next estimate of contact k from the state at t; empty when the
// observer's path misses that edge of the shadow.
std::optional<double> NextContactEstimate(int k, const LocalEclipseState& s, double t)
{
    const double L = (k == SecondContact || k == ThirdContact) ? s[StateL2] : s[StateL1];
    const double n2 = s[RateU] * s[RateU] + s[RateV] * s[RateV];
    if (!(n2 > 0.0))
        return std::nullopt;
    const double tau = (s[RateU] * s[U] + s[RateV] * s[V]) / n2;
    const double delta = tau * tau - (s[U] * s[U] + s[V] * s[V] - L * L) / n2;
    if (!(delta >= 0.0))
        return std::nullopt;
    // The observer enters the shadow's edge before its least distance from
    // the axis (at t - tau) and leaves it after.
    const double root = std::sqrt(delta);
    const bool entering = k == FirstContact || k == SecondContact;
    return t + ((entering ? -root : root) - tau) / 24.0;
}

bool ContactPresent(const LocalEclipseCircumstances& lc, int slot) { return IsPresent(lc[slot]); }

void ClearContact(LocalEclipseCircumstances& lc, int slot)
{
    for (int i = 0; i < 3; ++i)
        lc[slot + i] = DBL_MAX;
}

} // namespace

namespace {

// The observer on the fundamental plane and the rates of its place, from
// the elements and rates evaluated at t.
struct PlaneObserver {
    double xi, eta, zeta, xiRate, etaRate;
};

std::optional<PlaneObserver> ObserverOnPlane(SolarEclipse& e, double t)
{
    if (EvaluateElements(e, ElementCount, t) || EvaluateElementRates(e, 4, t))
        return std::nullopt;
    const BesselianElements& el = e.elements;
    const BesselianElements& r = e.rates;
    const double d = el[ElementD];
    double H = std::fmod(AxisHourAngleDegrees(t, el[ElementA], HourAnglePerDeltaTSecond) * RadiansPerDegree, TwoPi);
    if (H <= 0.0)
        H += TwoPi;
    H += e.observerLongitude;
    const double muRate = SiderealRatePerHour - r[ElementA];
    const double phi = e.observerLatitude;
    const double h = e.observerAltitude * EarthRadiiPerMetre;
    const double u = std::atan(AxisRatioObserver * std::tan(phi));
    const double rhoCos = std::cos(u) + h * std::cos(phi);
    const double rhoSin = AxisRatioObserver * std::sin(u) + h * std::sin(phi);
    PlaneObserver o {};
    o.xi = rhoCos * std::sin(H);
    o.eta = rhoSin * std::cos(d) - rhoCos * std::cos(H) * std::sin(d);
    o.zeta = rhoCos * std::cos(H) * std::cos(d) + rhoSin * std::sin(d);
    o.xiRate = muRate * rhoCos * std::cos(H);
    o.etaRate = muRate * o.xi * std::sin(d) - o.zeta * r[ElementD];
    return o;
}

// Whether the Sun stays below the observer's horizon (the observer on the
// far side of the fundamental plane, zeta < 0) at every contact found and
// at the maximum: the Moon's shadow then falls on the other side of the
// Earth and the observer sees nothing.
bool BelowTheHorizonThroughout(SolarEclipse& e, const LocalEclipseCircumstances& lc)
{
    for (const int slot :
         {FirstContactSlot, SecondContactSlot, MaximumSlot, ThirdContactSlot, FourthContactSlot}) {
        if (!ContactPresent(lc, slot))
            continue;
        const std::optional<double> zeta = ObserverZetaAt(e, lc[static_cast<std::size_t>(slot)]);
        if (!zeta || *zeta >= 0.0)
            return false;
    }
    return true;
}

} // namespace

std::optional<LocalEclipseState> LocalStateAt(SolarEclipse& e, double t)
{
    const std::optional<PlaneObserver> o = ObserverOnPlane(e, t);
    if (!o)
        return std::nullopt;
    const BesselianElements& el = e.elements;
    const BesselianElements& r = e.rates;
    return LocalEclipseState {el[ElementX] - o->xi,
                              el[ElementY] - o->eta,
                              r[ElementX] - o->xiRate,
                              r[ElementY] - o->etaRate,
                              el[ElementL1] - o->zeta * el[ElementTanF1],
                              el[ElementL2] - o->zeta * el[ElementTanF2],
                              std::atan2(o->xi, o->eta)};
}

std::optional<double> ObserverZetaAt(SolarEclipse& e, double t)
{
    const std::optional<PlaneObserver> o = ObserverOnPlane(e, t);
    if (!o)
        return std::nullopt;
    return o->zeta;
}

namespace {

// The maximum and the contacts are followed on until their step falls
// below a tenth of a second.
constexpr double SettledStep = 0.1 / 86400.0; // days
constexpr int SettlingStepLimit = 50;

} // namespace

void ContactTime(int k, SolarEclipse& e, LocalEclipseCircumstances& lc, double t)
{
    // The angles are those of the state the last step was taken from.
    std::optional<LocalEclipseState> state = LocalStateAt(e, t);
    if (!state)
        return;
    std::optional<double> next = NextContactEstimate(k, *state, t);
    if (!next)
        return;
    for (int round = 1; round < SettlingStepLimit; ++round) {
        const std::optional<LocalEclipseState> there = LocalStateAt(e, *next);
        if (!there)
            return;
        const std::optional<double> further = NextContactEstimate(k, *there, *next);
        if (!further) {
            // Past the second step, a step that misses the edge keeps the
            // estimate it was taken from.
            if (round == 1)
                return;
            break;
        }
        state = there;
        const bool settled = std::fabs(*further - *next) < SettledStep;
        next = further;
        if (settled)
            break;
    }
    const LocalEclipseState& s = *state;
    const double pole = DegreesIntoTurn(std::atan2(s[U], s[V]) * DegreesPerRadian);
    const int slot = FirstSlotOf(k);
    lc[slot + ContactTimeOffset] = *next;
    lc[slot + ContactPoleAngleOffset] = pole;
    lc[slot + ContactZenithAngleOffset] = DegreesIntoTurn(pole - s[ObserverAngle] * DegreesPerRadian);
}

namespace {

// One step from t toward the observer's least distance from the shadow's
// axis; empty when the state cannot be had.
std::optional<double> StepTowardMaximum(SolarEclipse& e, double t)
{
    const std::optional<LocalEclipseState> s = LocalStateAt(e, t);
    if (!s)
        return std::nullopt;
    const double n2 = (*s)[RateU] * (*s)[RateU] + (*s)[RateV] * (*s)[RateV];
    if (!(n2 > 0.0))
        return std::nullopt;
    return t - ((*s)[U] * (*s)[RateU] + (*s)[V] * (*s)[RateV]) / n2 / 24.0;
}

// An outer contact from start (an hour before or after the maximum), or,
// where that misses the penumbra or lands on the wrong side of the
// maximum, from the maximum itself, where the observer is inside it.
void OuterContact(int k, SolarEclipse& e, LocalEclipseCircumstances& lc, double start, double maximum)
{
    const int slot = FirstSlotOf(k);
    ContactTime(k, e, lc, start);
    if (ContactPresent(lc, slot) && (k == FirstContact ? lc[slot] < maximum : lc[slot] > maximum))
        return;
    ClearContact(lc, slot);
    ContactTime(k, e, lc, maximum);
}

// The maximum followed on from an estimate until its step falls below a
// tenth of a second; empty when a state cannot be had.
std::optional<double> SettledMaximum(SolarEclipse& e, double estimate)
{
    double t = estimate;
    for (int round = 0; round < SettlingStepLimit; ++round) {
        const std::optional<double> next = StepTowardMaximum(e, t);
        if (!next)
            return std::nullopt;
        const bool settled = std::fabs(*next - t) < SettledStep;
        t = *next;
        if (settled)
            break;
    }
    return t;
}

// The circumstances by the shadow alone, wherever the Sun stands.
void ShadowCircumstances(SolarEclipse& e, LocalEclipseCircumstances& lc, int& type)
{
    lc.fill(DBL_MAX);
    type = NoEclipse;
    // The maximum is followed on from greatest eclipse until it settles,
    // and the contacts' iterations start from it.
    const std::optional<double> maximum = SettledMaximum(e, e.tGreatest);
    if (!maximum)
        return;
    const double t = *maximum;
    lc[MaximumSlot] = t;
    OuterContact(FirstContact, e, lc, t - 1.0 / 24.0, t);
    OuterContact(FourthContact, e, lc, t + 1.0 / 24.0, t);
    if (!ContactPresent(lc, FirstContactSlot) && !ContactPresent(lc, FourthContactSlot))
        return;
    ContactTime(SecondContact, e, lc, t);
    ContactTime(ThirdContact, e, lc, t);
    const std::optional<LocalEclipseState> atMaximum = LocalStateAt(e, t);
    if (!atMaximum)
        return;
    const double m = std::hypot((*atMaximum)[U], (*atMaximum)[V]);
    const double L1 = (*atMaximum)[StateL1];
    const double L2 = (*atMaximum)[StateL2];
    const bool second = ContactPresent(lc, SecondContactSlot);
    const bool third = ContactPresent(lc, ThirdContactSlot);
    if (second != third) {
        // A grazing pass that meets one edge of the umbra only: partial.
        ClearContact(lc, SecondContactSlot);
        ClearContact(lc, ThirdContactSlot);
    }
    if (!(second && third)) {
        const double magnitude = (L1 - m) / (L1 + L2);
        lc[MagnitudeSlot] = magnitude;
        if (magnitude > 0.0) {
            type = PartialEclipse;
            lc[DurationSlot] = PartialObscuration(L1, L2, m);
        }
        return;
    }
    lc[MagnitudeSlot] = (L1 - L2) / (L1 + L2);
    type = m < L2 ? AnnularEclipse : TotalEclipse;
    lc[DurationSlot] = (lc[ThirdContactSlot] - lc[SecondContactSlot]) * 1440.0;
}

} // namespace

void LocalCircumstances(SolarEclipse& e, LocalEclipseCircumstances& lc, int& type)
{
    ShadowCircumstances(e, lc, type);
    if (type != NoEclipse && BelowTheHorizonThroughout(e, lc))
        type = NoEclipse;
}

double PartialObscuration(double L1, double L2, double m)
{
    const double s = L1 + L2;
    const double q = (L1 - L2) / s;
    if (!(m > 0.0))
        return std::min(1.0, q * q);
    const double B = std::acos(Clamped((L1 * L2 + m * m) / (s * m)));
    const double C = std::acos(Clamped((L1 * L1 + L2 * L2 - 2.0 * m * m) / (L1 * L1 - L2 * L2)));
    return (B + q * q * (Pi - B - C) - q * std::sin(C)) / Pi;
}
