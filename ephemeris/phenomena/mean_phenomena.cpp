/*
 * Gives the mean date of a Mercury or Venus conjunction or greatest elongation in synodic cycle k,
 * with the elongation's angle. It does so by adding periodic series in the mean anomaly M and in T
 * to the mean date A + B k. Both planets share one evaluator, MeanPhenomenon, which is fed by a
 * PlanetTerms of two mean cycles and six series. Each series has a quadratic in T for its constant
 * plus sin/cos pairs of M, 2M, 3M and on. Elongations are offsets from the inferior cycle, not
 * cycles of their own.
 */
#include "ephemeris/phenomena/mean_phenomena.h"

#include "core/math/units.h"

#include <array>
#include <cmath>
#include <span>

namespace {

// c0 + c1 T + c2 T^2.
using Polynomial = std::array<double, 3>;

// One line of Meeus' Table 36.A: JDE0 = A + B k, M = M0 + M1 k (degrees).
struct MeanCycle {
    // A and B are in days, M0 and M1 in degrees; k counts whole synodic cycles.
    double A, B, M0, M1;
};

// A periodic series: the constant, then the coefficients of sin M, cos M,
// sin 2M, cos 2M, ...
struct PeriodicTerms {
    Polynomial constant;
    // Entries are read in sin/cos pairs, so the count must be even: an unpaired last entry is not
    // summed.
    std::span<const Polynomial> harmonics;
};

double Horner(const Polynomial& p, double T)
{
    return p[0] + T * (p[1] + T * p[2]);
}

double Sum(const PeriodicTerms& terms, double M, double T)
{
    double sum = Horner(terms.constant, T);
    // Entry pair i, i+1 is harmonic i/2 + 1: entries 0 and 1 multiply sin M and cos M, and entries
    // 2 and 3 multiply sin 2M and cos 2M. Ten entries reach 5M, six reach 3M and four reach 2M.
    for (std::size_t i = 0; i + 1 < terms.harmonics.size(); i += 2) {
        const double angle = static_cast<double>(i / 2 + 1) * M;
        sum += std::sin(angle) * Horner(terms.harmonics[i], T) + std::cos(angle) * Horner(terms.harmonics[i + 1], T);
    }
    return sum;
}

struct CycleAngles {
    double jde0;
    double M;  // radians
    double T;  // Julian centuries of jde0 from J2000
};

CycleAngles AnglesOf(const MeanCycle& cycle, double k)
{
    CycleAngles a{};
    a.jde0 = cycle.A + cycle.B * k;
    // fmod keeps the angle below 360 in size before the conversion to radians. For Mercury's
    // inferior cycle at k = 1: jde0 = 2451612.023 + 115.8774771 = 2451727.9004771, M = 63.5867 +
    // 114.2088742 = 177.7955742 degrees, and T = 182.9004771 / 36525 ≈ 0.0050075.
    a.M = std::fmod(cycle.M0 + cycle.M1 * k, 360.0) * RadiansPerDegree;
    a.T = (a.jde0 - 2451545.0) / 36525.0;
    return a;
}

// ---- Mercury: Table 36.A, and the terms up to 5M of Tables 36.B and 36.C ----

constexpr MeanCycle MercuryInferior{2451612.023, 115.8774771, 63.5867, 114.2088742};
// The superior cycle shares B and M1 with the inferior one, so both run at the same rate and
// differ only in A and M0.
constexpr MeanCycle MercurySuperior{2451554.084, 115.8774771, 6.4822, 114.2088742};

constexpr Polynomial MercuryInferiorTerms[] = {
    {-6.2008, 0.0074, 0.00003}, {-3.2750, -0.0197, 0.00001},  // M
    {0.4737, -0.0052, -0.00001}, {0.8111, 0.0033, -0.00002},  // 2M
    {0.0037, 0.0018, 0.0},       {-0.1768, 0.0, 0.00001},     // 3M
    {-0.0211, -0.0004, 0.0},     {0.0326, -0.0003, 0.0},      // 4M
    {0.0083, 0.0001, 0.0},       {-0.0040, 0.0001, 0.0},      // 5M
};
constexpr Polynomial MercurySuperiorTerms[] = {
    {7.3894, -0.0100, -0.00003}, {3.2200, 0.0197, -0.00001},
    {0.8383, -0.0064, -0.00001}, {0.9666, 0.0039, -0.00003},
    {0.0770, -0.0026, 0.0},      {0.2758, 0.0002, -0.00002},
    {-0.0128, -0.0008, 0.0},     {0.0734, -0.0004, -0.00001},
    {-0.0122, -0.0002, 0.0},     {0.0173, -0.0002, 0.0},
};
constexpr Polynomial MercuryEastTimeTerms[] = {
    {-1.9803, -0.0060, 0.00001}, {1.4151, -0.0072, -0.00001},
    {0.5528, -0.0005, -0.00001}, {0.2905, 0.0034, 0.00001},
    {-0.1121, -0.0001, 0.00001}, {-0.0098, -0.0015, 0.0},
    {0.0192, 0.0, 0.0},          {0.0111, 0.0004, 0.0},
    {-0.0061, 0.0, 0.0},         {-0.0032, -0.0001, 0.0},
};
constexpr Polynomial MercuryEastAngleTerms[] = {
    {-4.2666, 0.0054, 0.00002}, {-1.8537, -0.0137, 0.0},
    {0.3598, 0.0008, -0.00001}, {-0.0680, 0.0026, 0.0},
    {-0.0524, -0.0003, 0.0},    {0.0052, -0.0006, 0.0},
    {0.0107, 0.0001, 0.0},      {-0.0013, 0.0001, 0.0},
    {-0.0021, 0.0, 0.0},        {0.0003, 0.0, 0.0},
};
constexpr Polynomial MercuryWestTimeTerms[] = {
    {0.1306, 0.0065, 0.0},      {-2.7661, -0.0011, 0.00001},
    {0.2438, -0.0024, -0.00001}, {0.5767, 0.0023, 0.0},
    {0.1041, 0.0, 0.0},          {-0.0184, 0.0007, 0.0},
    {-0.0051, -0.0001, 0.0},     {0.0048, 0.0001, 0.0},
    {0.0026, 0.0, 0.0},          {0.0037, 0.0, 0.0},
};
constexpr Polynomial MercuryWestAngleTerms[] = {
    {4.3651, -0.0048, -0.00002}, {2.3787, 0.0121, -0.00001},
    {0.2674, 0.0022, 0.0},       {-0.3873, 0.0008, 0.00001},
    {-0.0369, -0.0001, 0.0},     {0.0017, -0.0001, 0.0},
    {0.0059, 0.0, 0.0},          {0.0061, 0.0001, 0.0},
    {0.0007, 0.0, 0.0},          {-0.0011, 0.0, 0.0},
};

// ---- Venus: Table 36.A, and the terms up to 3M ----

constexpr MeanCycle VenusInferior{2451996.706, 583.921361, 82.7311, 215.513058};
constexpr MeanCycle VenusSuperior{2451704.746, 583.921361, 154.9745, 215.513058};

constexpr Polynomial VenusInferiorTerms[] = {
    {2.0009, -0.0033, -0.00001}, {0.5980, -0.0104, 0.00001},
    {0.0967, -0.0018, -0.00003}, {0.0913, 0.0009, -0.00002},
    {0.0046, -0.0002, 0.0},      {0.0079, 0.0001, 0.0},
};
constexpr Polynomial VenusSuperiorTerms[] = {
    {4.1991, -0.0121, -0.00003}, {-0.6095, 0.0102, -0.00002},
    {0.2500, -0.0028, -0.00003}, {0.0063, 0.0025, -0.00002},
    {0.0232, -0.0005, -0.00001}, {0.0031, 0.0004, 0.0},
};
constexpr Polynomial VenusEastTimeTerms[] = {
    {1.0282, -0.0010, -0.00001}, {0.2761, -0.0060, 0.0},
    {-0.0438, -0.0023, 0.00002}, {0.1660, -0.0037, -0.00004},
    {0.0036, 0.0001, 0.0},       {-0.0011, 0.0, 0.00001},
};
constexpr Polynomial VenusEastAngleTerms[] = {
    {0.6916, -0.0024, 0.0}, {0.6676, -0.0045, 0.0},
    {0.0309, -0.0002, 0.0}, {0.0036, -0.0001, 0.0},
};
constexpr Polynomial VenusWestTimeTerms[] = {
    {1.1218, -0.0025, -0.00001}, {0.4538, -0.0066, 0.0},
    {0.1320, 0.0020, -0.00003},  {-0.0702, 0.0022, 0.00004},
    {0.0062, -0.0001, 0.0},      {0.0015, 0.0, -0.00001},
};
constexpr Polynomial VenusWestAngleTerms[] = {
    {-0.5366, -0.0003, 0.00001}, {0.3097, 0.0016, -0.00001},
    {-0.0163, 0.0, 0.0},         {-0.0075, 0.0001, 0.0},
};

// The terms of one planet's three kinds of phenomena.
struct PlanetTerms {
    MeanCycle inferior, superior;
    PeriodicTerms inferiorTime, superiorTime, eastTime, eastAngle, westTime, westAngle;
};

// The constant holds each series' harmonic-free part. Before the periodic terms, Mercury's eastern
// elongation falls about 21.61 days before the inferior cycle's mean date and the western one
// about 21.62 days after, with both angles near 22.4 degrees.
const PlanetTerms Mercury{
    MercuryInferior,
    MercurySuperior,
    {{0.0545, 0.0002, 0.0}, MercuryInferiorTerms},
    {{-0.0548, -0.0002, 0.0}, MercurySuperiorTerms},
    {{-21.6101, 0.0002, 0.0}, MercuryEastTimeTerms},
    {{22.4697, 0.0, 0.0}, MercuryEastAngleTerms},
    {{21.6249, -0.0002, 0.0}, MercuryWestTimeTerms},
    {{22.4143, -0.0001, 0.0}, MercuryWestAngleTerms},
};

// Before the periodic terms, Venus' elongations fall about 70.76 days either side of the inferior
// cycle's mean date, with angles near 46.3 degrees.
const PlanetTerms Venus{
    VenusInferior,
    VenusSuperior,
    {{-0.0096, 0.0002, -0.00001}, VenusInferiorTerms},
    {{0.0099, -0.0002, -0.00001}, VenusSuperiorTerms},
    {{-70.7600, 0.0002, -0.00001}, VenusEastTimeTerms},
    {{46.3173, 0.0001, 0.0}, VenusEastAngleTerms},
    {{70.7462, 0.0, -0.00001}, VenusWestTimeTerms},
    {{46.3245, 0.0, 0.0}, VenusWestAngleTerms},
};

double MeanPhenomenon(const PlanetTerms& planet, int inferior, double& selector, double k)
{
    // The superior conjunction needs no selector and leaves it untouched.
    if (inferior == 0) {
        const CycleAngles a = AnglesOf(planet.superior, k);
        return a.jde0 + Sum(planet.superiorTime, a.M, a.T);
    }
    const CycleAngles a = AnglesOf(planet.inferior, k);
    // Only an exact 0.0 selector means the inferior conjunction.
    if (selector == 0.0)
        return a.jde0 + Sum(planet.inferiorTime, a.M, a.T);
    // The sign alone picks the side. Both the angle and the date come from the inferior cycle's
    // jde0, M and T. The angle overwrites selector, so the caller's variable no longer holds the
    // choice.
    const bool east = selector < 0.0;
    selector = Sum(east ? planet.eastAngle : planet.westAngle, a.M, a.T);
    return a.jde0 + Sum(east ? planet.eastTime : planet.westTime, a.M, a.T);
}

}  // namespace

double MercuryMeanPhenomena(int inferior, double& selector, double k)
{
    return MeanPhenomenon(Mercury, inferior, selector, k);
}

double VenusMeanPhenomena(int inferior, double& selector, double k)
{
    return MeanPhenomenon(Venus, inferior, selector, k);
}
