// The library's own IAU 2000A series with rates against ERFA's eraNut00a:
// the angles to rounding, the rates against differences of eraNut00a, and
// the obliquity record of the IERS model carrying them.
#include "ephemlib/ephemlib.h"
#include "ephemlib/nutation_2000a.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using ephemlib::Nutation2000aWithRates;
using ephemlib::NutationWithRates;

// From 1600 to 2400 (the span of the satellites and the planetary tables),
// J2000 itself, fractions of a day that are not round, and two dates far out.
constexpr double kDates[][2] = {
    {2305447.5, 0.0}, {2378496.5, 0.3},  {2415020.0, 0.5},       {2440000.5, 0.123456789},
    {2451545.0, 0.0}, {2451544.5, 0.5},  {2460310.5, 0.7390625}, {2469807.5, 0.99},
    {2524593.5, 0.0}, {1355807.5, 0.25}, {3182029.5, 0.0625},
};

// Radians: rounding alone (the two sums differ by at most 1.4e-19 over
// 1800-2200; a sum in other lanes or another order stays far below this).
constexpr double kRounding = 1e-15;

struct Pair {
    double psi, eps;
};

Pair Erfa(double whole, double fraction)
{
    Pair p {};
    eraNut00a(whole, fraction, &p.psi, &p.eps);
    return p;
}

TEST(Nutation2000a, AnglesAgreeWithErfasSeriesToRounding)
{
    for (const auto& d : kDates) {
        const NutationWithRates n = Nutation2000aWithRates(d[0], d[1]);
        const Pair erfa = Erfa(d[0], d[1]);
        EXPECT_NEAR(n.longitude, erfa.psi, 1e-15) << d[0] << " " << d[1];
        EXPECT_NEAR(n.obliquity, erfa.eps, 1e-15) << d[0] << " " << d[1];
    }
}

// What the IERS model hands out, every 37.3 days from 1800 to 2200 at
// varying hours, against eraNut00a: the same series summed in another order,
// so they differ by rounding alone.
TEST(Nutation2000a, IersNutationIsErfasSeriesToRoundingFrom1800To2200)
{
    double worstPsi = 0.0, worstEps = 0.0;
    for (double jd = 2378496.5; jd <= 2524593.5; jd += 37.3) {
        const double whole = std::floor(jd);
        std::vector<double> date {whole, jd - whole};
        double nutation[2];
        IERSnutation(date, nutation);
        const Pair erfa = Erfa(date[0], date[1]);
        worstPsi = std::max(worstPsi, std::fabs(nutation[0] - erfa.psi));
        worstEps = std::max(worstEps, std::fabs(nutation[1] - erfa.eps));
    }
    EXPECT_LT(worstPsi, kRounding);
    EXPECT_LT(worstEps, kRounding);
}

// ERFA's t_erfa_c.c test of eraNut00a (MJD 53736, TT).
TEST(Nutation2000a, GivesErfasPublishedTestValue)
{
    const NutationWithRates n = Nutation2000aWithRates(2400000.5, 53736.0);
    EXPECT_NEAR(n.longitude, -0.9630909107115518431e-5, 1e-13);
    EXPECT_NEAR(n.obliquity, 0.4063239174001678710e-4, 1e-13);
}

// A five-point difference of eraNut00a with step h errs by about
// h^4 w^5 A / 30: for the fortnightly term (A 1.1e-6 rad, w 0.46 rad/day)
// and h = 1/32 day, 8e-16 rad/day; the rounding of the series adds less.
TEST(Nutation2000a, RatesAreTheDerivativesOfErfasSeries)
{
    const double h = 1.0 / 32.0;
    for (const auto& d : kDates) {
        const NutationWithRates n = Nutation2000aWithRates(d[0], d[1]);
        const Pair m2 = Erfa(d[0], d[1] - 2 * h), m1 = Erfa(d[0], d[1] - h);
        const Pair p1 = Erfa(d[0], d[1] + h), p2 = Erfa(d[0], d[1] + 2 * h);
        const double psiRate = (8.0 * (p1.psi - m1.psi) - (p2.psi - m2.psi)) / (12.0 * h);
        const double epsRate = (8.0 * (p1.eps - m1.eps) - (p2.eps - m2.eps)) / (12.0 * h);
        EXPECT_NEAR(n.longitudeRate, psiRate, 1e-14) << d[0] << " " << d[1];
        EXPECT_NEAR(n.obliquityRate, epsRate, 1e-14) << d[0] << " " << d[1];
        // The central difference of half-step k = 1/128 day the rates used
        // to come from falls short by (w k)^2 / 6 = 2.2e-6 of the
        // fortnightly term's rate (5.1e-7 rad/day in longitude, 2.2e-7 in
        // obliquity): 1.1e-12 rad/day, up to 2e-12 with the shorter terms.
        const double k = 1.0 / 128.0;
        const Pair before = Erfa(d[0], d[1] - k), after = Erfa(d[0], d[1] + k);
        EXPECT_NEAR(n.longitudeRate, (after.psi - before.psi) / (2.0 * k), 2e-12);
        EXPECT_NEAR(n.obliquityRate, (after.eps - before.eps) / (2.0 * k), 2e-12);
    }
}

// The IERS obliquity record: the angles and the rates come from the one
// pass of the series, and the true obliquity's rate carries them.
TEST(Nutation2000a, IersObliquityRecordCarriesTheSeriesRates)
{
    for (const auto& d : kDates) {
        std::vector<double> date {d[0], d[1]};
        double record[8];
        IERSobliquity(date, record);
        const NutationWithRates n = Nutation2000aWithRates(d[0], d[1]);
        EXPECT_EQ(record[4], n.longitude);
        EXPECT_EQ(record[5], n.obliquity);
        EXPECT_EQ(record[6], n.longitudeRate);
        EXPECT_EQ(record[7], n.obliquityRate);
        EXPECT_EQ(record[3], record[2] + n.obliquityRate);
    }
}

} // namespace
