#include "ephemeris/moon/moon_phase_series.h"

#include "ephemeris/moon/moon_series_terms.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"

#include <cmath>

using moon_series::CosDegrees;
using moon_series::SinDegrees;

namespace {

// A periodic term of the quarters: coefficient (days), power of E, and the
// multipliers of the Sun's anomaly M, the Moon's anomaly M', the argument
// of latitude F and the node Omega.
struct PhaseTerm {
    double coefficient;
    int ePower;
    int m, mp, f, node;
};

// A term of the new and the full Moon, which share their arguments:
// the two coefficients (days), the power of E and the multipliers.
struct SyzygyTerm {
    double newMoon, fullMoon;
    int ePower;
    int m, mp, f, node;
};

// Meeus, ch. 49: new and full Moon.
constexpr SyzygyTerm SyzygyTerms[] = {
    {-0.40720, -0.40614, 0, 0, 1, 0, 0}, {0.17241, 0.17302, 1, 1, 0, 0, 0},
    {0.01608, 0.01614, 0, 0, 2, 0, 0},   {0.01039, 0.01043, 0, 0, 0, 2, 0},
    {0.00739, 0.00734, 1, -1, 1, 0, 0},  {-0.00514, -0.00515, 1, 1, 1, 0, 0},
    {0.00208, 0.00209, 2, 2, 0, 0, 0},   {-0.00111, -0.00111, 0, 0, 1, -2, 0},
    {-0.00057, -0.00057, 0, 0, 1, 2, 0}, {0.00056, 0.00056, 1, 1, 2, 0, 0},
    {-0.00042, -0.00042, 0, 0, 3, 0, 0}, {0.00042, 0.00042, 1, 1, 0, 2, 0},
    {0.00038, 0.00038, 1, 1, 0, -2, 0},  {-0.00024, -0.00024, 1, -1, 2, 0, 0},
    {-0.00017, -0.00017, 0, 0, 0, 0, 1}, {-0.00007, -0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0.00004, 0, 0, 2, -2, 0},  {0.00004, 0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0.00003, 0, 1, 1, -2, 0},  {0.00003, 0.00003, 0, 0, 2, 2, 0},
    {-0.00003, -0.00003, 0, 1, 1, 2, 0}, {0.00003, 0.00003, 0, -1, 1, 2, 0},
    {-0.00002, -0.00002, 0, -1, 1, -2, 0}, {-0.00002, -0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0.00002, 0, 0, 4, 0, 0},
};

// First and last quarters.
constexpr PhaseTerm QuarterTerms[] = {
    {-0.62801, 0, 0, 1, 0, 0},  {0.17172, 1, 1, 0, 0, 0},   {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},   {0.00804, 0, 0, 0, 2, 0},   {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},   {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0},  {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},  {-0.00028, 2, 2, 1, 0, 0},  {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},  {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0},  {0.00004, 0, -2, 1, 0, 0},  {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},   {0.00002, 0, 0, 2, -2, 0},  {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The fourteen planetary arguments A1..A14: a + b k (A1 also - 0.009173 T^2)
// and their coefficients.
struct PlanetaryTerm {
    double a, b, coefficient;
};
constexpr PlanetaryTerm PlanetaryTerms[] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056},  {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040},  {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

constexpr double LunationsPerCentury = 1236.85;

double MeanNewMoonAtT(double k, double t)
{
    return 2451550.09765 + 29.530588853 * k + t * t * (0.0001337 + t * (-0.00000015 + t * 0.00000000073));
}

struct Arguments {
    double m, mp, f, node, e;
};

template <class Term>
double TermValue(const Term& term, double coefficient, const Arguments& a)
{
    const double factor = term.ePower == 0 ? 1.0 : term.ePower == 1 ? a.e : a.e * a.e;
    return coefficient * factor * SinDegrees(term.m * a.m + term.mp * a.mp + term.f * a.f + term.node * a.node);
}

double SyzygySum(bool full, const Arguments& a)
{
    double sum = 0.0;
    for (const SyzygyTerm& term : SyzygyTerms)
        sum += TermValue(term, full ? term.fullMoon : term.newMoon, a);
    return sum;
}

double QuarterSum(const Arguments& a)
{
    double sum = 0.0;
    for (const PhaseTerm& term : QuarterTerms)
        sum += TermValue(term, term.coefficient, a);
    return sum;
}

} // namespace

double MeanNewMoon(double k)
{
    return MeanNewMoonAtT(k, k / LunationsPerCentury);
}

double MoonPhaseInstant(int phase, double k)
{
    const double t = k / LunationsPerCentury;
    const double t2 = t * t;
    double jde = MeanNewMoonAtT(k, t);
    for (int i = 0; i < 14; ++i) {
        const PlanetaryTerm& term = PlanetaryTerms[i];
        const double argument = term.a + term.b * k - (i == 0 ? 0.009173 * t2 : 0.0);
        jde += term.coefficient * SinDegrees(argument);
    }
    if (phase > 3 || phase < 0)
        return jde;

    const double m = 2.5534 + 29.10535669 * k - 0.0000218 * t2 - 0.00000011 * t2 * t;
    const double mp = 201.5643 + 385.81693528 * k + 0.0107438 * t2 + 0.00001239 * t2 * t - 0.000000058 * t2 * t2;
    const double f = 160.7108 + 390.67050274 * k - 0.0016341 * t2 - 0.00000227 * t2 * t + 0.000000011 * t2 * t2;
    const double node = 124.7746 - 1.5637558 * k + 0.0020691 * t2 + 0.00000215 * t2 * t;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

    const Arguments arguments{m, mp, f, node, e};
    switch (phase) {
    case 0:
        return jde + SyzygySum(false, arguments);
    case 2:
        return jde + SyzygySum(true, arguments);
    default: {
        const double w = 0.00306 - 0.00038 * e * CosDegrees(m) + 0.00026 * CosDegrees(mp) - 0.00002 * CosDegrees(mp - m)
                         + 0.00002 * CosDegrees(mp + m) + 0.00002 * CosDegrees(2.0 * f);
        const double quarter = QuarterSum(arguments);
        return jde + quarter + (phase == 1 ? w : -w);
    }
    }
}

int FirstLunationIndex(int year, double jd0)
{
    int k = static_cast<int>(std::floor((year - 2000) * 12.3685));
    while (MeanNewMoon(k) > jd0)
        --k;
    return k;
}

int LastNewMoonIndex(double jdTT)
{
    const double year = DecimalYear(InstantFromJD(TimeScaleTT, jdTT));
    int k = static_cast<int>(std::floor((year - 2000.0) * 12.3685));
    while (jdTT < MeanNewMoon(k))
        --k;
    // The true new Moon differs from the mean one by up to about 0.6 day
    // either way: take the neighbour when it is the last one at or before
    // the instant.
    if (MoonPhaseInstant(0, k) > jdTT)
        --k;
    else if (MoonPhaseInstant(0, k + 1) <= jdTT)
        ++k;
    return k;
}

double LastNewMoon(double jdTT)
{
    return MoonPhaseInstant(0, LastNewMoonIndex(jdTT));
}

int BrownLunationNumber(double newMoonJde)
{
    return static_cast<int>(std::rint((newMoonJde - 2423420.0) * 0.0338631919931529));
}
