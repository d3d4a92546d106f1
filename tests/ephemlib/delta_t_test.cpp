// TT - UT: observed table, the 2016/2021 spline before it, the long-term
// parabola far outside, and smooth joins between them.
#include "ephemlib/ephemlib.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double JdOfYear(double year) { return 2451545.0 + (year - 2000.0) * 365.25; }

// IERS/USNO values at 0h UT on the first of the month, as the astronomia
// package (data/deltat.txt) lists them.
TEST(DeltaT, ObservedMonthsGiveTheTabulatedValues)
{
    EXPECT_NEAR(newDT(2451544.5), 63.8285221, 1e-9); // 2000 January 1
    EXPECT_NEAR(newDT(2457023.5), 67.6439167, 1e-9); // 2015 January 1
    EXPECT_NEAR(newDT(2458849.5), 69.3611554, 1e-9); // 2020 January 1
    EXPECT_NEAR(newDT(2451545.0), 63.83, 0.01);      // J2000
}

// HM Nautical Almanac Office, Table S15.2020 (Stephenson et al. 2016,
// Morrison et al. 2021): 1900-1905 starts at a0 = -1.977 s; 1650-1720 has
// a0..a3 = 43.952, -68.089, 38.333, -2.127.
TEST(DeltaT, BeforeTheObservationsTheSplineHolds)
{
    EXPECT_NEAR(newDT(JdOfYear(1900.0)), -1.977, 1e-9);
    const double t = 50.0 / 70.0;
    EXPECT_NEAR(newDT(JdOfYear(1700.0)), 43.952 + t * (-68.089 + t * (38.333 - 2.127 * t)), 1e-9);
    EXPECT_NEAR(newDT(JdOfYear(-720.0)), 20371.848, 1e-6);
}

TEST(DeltaT, FarOutsideTheParabolaHoldsAndValuesStayFinite)
{
    for (double year : {-4712.0, -3000.0, 3000.0, 10000.0}) {
        const double u = (year - 1820.0) / 100.0;
        EXPECT_NEAR(newDT(JdOfYear(year)), -20.0 + 32.0 * u * u, 1e-6 * (1.0 + 32.0 * u * u)) << year;
    }
    EXPECT_TRUE(std::isfinite(newDT(1e300)));
    EXPECT_TRUE(std::isfinite(newDT(-1e300)));
    EXPECT_TRUE(std::isfinite(newDT(std::nan(""))));
    const double in2100 = newDT(JdOfYear(2100.0));
    EXPECT_GT(in2100, 100.0);
    EXPECT_LT(in2100, 300.0);
}

// The joins: thousand years before -720, -720, a year before the first
// observed month (1973 February 1), that month, the last observed month
// (2023 May 1) and a century after it.
TEST(DeltaT, ValueAndSlopeAreContinuousAtEveryJoin)
{
    const double joins[] = {JdOfYear(-1720.0), JdOfYear(-720.0), 2441714.5 - 365.25,
                            2441714.5, 2460065.5, 2460065.5 + 36525.0};
    for (double j : joins) {
        const double scale = 1.0 + std::abs(newDT(j));
        EXPECT_NEAR(newDT(j - 1e-6), newDT(j + 1e-6), 1e-9 * scale) << j;
        // One-sided slopes over a short step (slopes here are 1e-4 to 5e-3
        // s/day; a break in slope would show at 1e-5 and more).
        const double h = 1e-3;
        const double before = (newDT(j) - newDT(j - h)) / h;
        const double after = (newDT(j + h) - newDT(j)) / h;
        EXPECT_NEAR(before, after, 1e-7) << j;
    }
}

} // namespace
