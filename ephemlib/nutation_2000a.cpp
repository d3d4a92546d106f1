// Each term's argument and its rate are built from the fundamental
// arguments in the order eraNut00a adds them, its sine and cosine come from
// the branch-free CosSin of the series kernels, and the sums run in fixed
// lanes added in a fixed order. Like the series kernels, this file is
// compiled at -O3 without contraction into fused multiply-adds, with one
// clone of each sum per vector width chosen at run time.
#include "ephemlib/nutation_2000a.h"

#include "ephemlib/analytic/branch_free_cos_sin.h"
#include "ephemlib/nutation_2000a_terms.h"
#include "ephemlib/vector_level.h"

#include <cmath>

namespace ephemlib {

namespace {

using analytic::AddLanes;
using analytic::CosSin;
using analytic::kCosSinLanes;
using namespace nutation2000a;

constexpr double kJ2000Jd = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;
constexpr double kArcsecondsPerTurn = 1296000.0;
constexpr double kTwoPi = 6.283185307179586476925287;
constexpr double kRadiansPerArcsecond = 4.848136811095359935899141e-6;
// The series' unit, 0.1 microarcsecond, in radians.
constexpr double kRadiansPerUnit = kRadiansPerArcsecond / 1e7;

static_assert(kLuniSolarColumnLength % kCosSinLanes == 0 && kPlanetaryColumnLength % kCosSinLanes == 0);

// A fundamental argument (radians) and its rate (radians per century).
struct Argument {
    double value = 0.0;
    double rate = 0.0;
};

// c0 + c1 t + ... + c4 t^4 in arc seconds, reduced to one turn.
Argument ArcsecondPolynomial(double t, double c0, double c1, double c2, double c3, double c4)
{
    return {std::fmod(c0 + t * (c1 + t * (c2 + t * (c3 + t * c4))), kArcsecondsPerTurn)
                * kRadiansPerArcsecond,
            (c1 + t * (2.0 * c2 + t * (3.0 * c3 + t * 4.0 * c4))) * kRadiansPerArcsecond};
}

// a + b t in radians, reduced to one turn.
Argument Linear(double t, double a, double b)
{
    return {std::fmod(a + b * t, kTwoPi), b};
}

// The four sums of one series, in the series' units, per century for the
// rates.
struct Sums {
    double psi = 0.0, eps = 0.0, psiRate = 0.0, epsRate = 0.0;
};

// Arguments l, l', F, D, Om.
KELVANE_VECTOR_CLONES Sums SumLuniSolar(const Argument a[5], double t)
{
    double psi[kCosSinLanes] = {}, eps[kCosSinLanes] = {};
    double psiRate[kCosSinLanes] = {}, epsRate[kCosSinLanes] = {};
    for (int i = 0; i < kLuniSolarColumnLength; i += kCosSinLanes) {
        for (int j = 0; j < kCosSinLanes; ++j) {
            const int k = i + j;
            const double arg = kLuniSolarL[k] * a[0].value + kLuniSolarLPrime[k] * a[1].value
                + kLuniSolarF[k] * a[2].value + kLuniSolarD[k] * a[3].value + kLuniSolarOmega[k] * a[4].value;
            const double argRate = kLuniSolarL[k] * a[0].rate + kLuniSolarLPrime[k] * a[1].rate
                + kLuniSolarF[k] * a[2].rate + kLuniSolarD[k] * a[3].rate + kLuniSolarOmega[k] * a[4].rate;
            double c, s;
            CosSin(arg, c, s);
            const double ps = kLuniSolarSinPsi[k] + kLuniSolarSinPsiRate[k] * t;
            const double ec = kLuniSolarCosEps[k] + kLuniSolarCosEpsRate[k] * t;
            psi[j] += ps * s + kLuniSolarCosPsi[k] * c;
            eps[j] += ec * c + kLuniSolarSinEps[k] * s;
            psiRate[j] += kLuniSolarSinPsiRate[k] * s + (ps * c - kLuniSolarCosPsi[k] * s) * argRate;
            epsRate[j] += kLuniSolarCosEpsRate[k] * c + (kLuniSolarSinEps[k] * c - ec * s) * argRate;
        }
    }
    return {AddLanes(psi), AddLanes(eps), AddLanes(psiRate), AddLanes(epsRate)};
}

// Arguments l, F, D, Om, Mercury to Neptune, pA.
KELVANE_VECTOR_CLONES Sums SumPlanetary(const Argument a[13])
{
    const double* const n[13] = {kPlanetaryL,         kPlanetaryF,      kPlanetaryD,      kPlanetaryOmega,
                                 kPlanetaryMercury,   kPlanetaryVenus,  kPlanetaryEarth,  kPlanetaryMars,
                                 kPlanetaryJupiter,   kPlanetarySaturn, kPlanetaryUranus, kPlanetaryNeptune,
                                 kPlanetaryPrecession};
    double psi[kCosSinLanes] = {}, eps[kCosSinLanes] = {};
    double psiRate[kCosSinLanes] = {}, epsRate[kCosSinLanes] = {};
    for (int i = 0; i < kPlanetaryColumnLength; i += kCosSinLanes) {
        for (int j = 0; j < kCosSinLanes; ++j) {
            const int k = i + j;
            double arg = n[0][k] * a[0].value;
            double argRate = n[0][k] * a[0].rate;
            for (int m = 1; m < 13; ++m) {
                arg += n[m][k] * a[m].value;
                argRate += n[m][k] * a[m].rate;
            }
            double c, s;
            CosSin(arg, c, s);
            psi[j] += kPlanetarySinPsi[k] * s + kPlanetaryCosPsi[k] * c;
            eps[j] += kPlanetarySinEps[k] * s + kPlanetaryCosEps[k] * c;
            psiRate[j] += (kPlanetarySinPsi[k] * c - kPlanetaryCosPsi[k] * s) * argRate;
            epsRate[j] += (kPlanetarySinEps[k] * c - kPlanetaryCosEps[k] * s) * argRate;
        }
    }
    return {AddLanes(psi), AddLanes(eps), AddLanes(psiRate), AddLanes(epsRate)};
}

} // namespace

NutationWithRates Nutation2000aWithRates(double whole, double fraction)
{
    const double t = ((whole - kJ2000Jd) + fraction) / kDaysPerJulianCentury;

    // Luni-solar: the mean anomalies of the Moon and the Sun, F, D and the
    // Moon's node (IERS Conventions 2003; l' and D as MHB2000 has them).
    const Argument luniSolar[5] = {
        ArcsecondPolynomial(t, 485868.249036, 1717915923.2178, 31.8792, 0.051635, -0.00024470),
        ArcsecondPolynomial(t, 1287104.79305, 129596581.0481, -0.5532, 0.000136, -0.00001149),
        ArcsecondPolynomial(t, 335779.526232, 1739527262.8478, -12.7512, -0.001037, 0.00000417),
        ArcsecondPolynomial(t, 1072260.70369, 1602961601.2090, -6.3706, 0.006593, -0.00003169),
        ArcsecondPolynomial(t, 450160.398036, -6962890.5431, 7.4722, 0.007702, -0.00005939),
    };
    // Planetary: the MHB2000 linear arguments of the Moon and Neptune, the
    // IERS 2003 mean longitudes of the planets and the general precession.
    const Argument planetary[13] = {
        Linear(t, 2.35555598, 8328.6914269554),
        Linear(t, 1.627905234, 8433.466158131),
        Linear(t, 5.198466741, 7771.3771468121),
        Linear(t, 2.18243920, -33.757045),
        Linear(t, 4.402608842, 2608.7903141574),
        Linear(t, 3.176146697, 1021.3285546211),
        Linear(t, 1.753470314, 628.3075849991),
        Linear(t, 6.203480913, 334.0612426700),
        Linear(t, 0.599546497, 52.9690962641),
        Linear(t, 0.874016757, 21.3299104960),
        Linear(t, 5.481293872, 7.4781598567),
        Linear(t, 5.321159000, 3.8127774000),
        {(0.024381750 + 0.00000538691 * t) * t, 0.024381750 + 2.0 * 0.00000538691 * t},
    };

    const Sums ls = SumLuniSolar(luniSolar, t);
    const Sums pl = SumPlanetary(planetary);
    constexpr double kRatePerDay = kRadiansPerUnit / kDaysPerJulianCentury;
    NutationWithRates n;
    n.longitude = ls.psi * kRadiansPerUnit + pl.psi * kRadiansPerUnit;
    n.obliquity = ls.eps * kRadiansPerUnit + pl.eps * kRadiansPerUnit;
    n.longitudeRate = (ls.psiRate + pl.psiRate) * kRatePerDay;
    n.obliquityRate = (ls.epsRate + pl.epsRate) * kRatePerDay;
    return n;
}

} // namespace ephemlib
