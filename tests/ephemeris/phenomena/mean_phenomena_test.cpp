// The mean phenomena of Mercury and Venus against the worked examples and
// the exercises of J. Meeus, Astronomical Algorithms (2nd ed., 1998),
// chapter 36.
#include "ephemeris/phenomena/mean_phenomena.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double TdJd(int year, int month, int day, int hour)
{
    return InstantToJD(InstantFromCalendar(year, month, day, hour, 0, 0.0, TimeScaleTT));
}

// The cycle nearest a decimal year, as the chapter counts it (eq. 36.1).
double NearestCycle(double year, double A, double B)
{
    return std::floor((365.2425 * year + 1721060.0 - A) / B + 0.5);
}

// Example 36.a: the inferior conjunction of Mercury nearest 1993 October
// 1 is cycle k = -20, at JDE 2449297.645, 1993 November 6 at 3h TD.
TEST(MeanPhenomena, MercuryInferiorConjunctionOfExample36a)
{
    EXPECT_EQ(NearestCycle(1993.75, 2451612.023, 115.8774771), -20.0);
    double selector = 0.0;
    const double jde = MercuryMeanPhenomena(1, selector, -20.0);
    EXPECT_NEAR(jde, 2449297.645, 0.0005);
    EXPECT_NEAR(jde, TdJd(1993, 11, 6, 3), 0.5 / 24.0);
    EXPECT_EQ(selector, 0.0);
}

// Example 36.c: the greatest western elongation of Mercury of the same
// cycle, JDE 2449314.14 (1993 November 22 at 15h TD), 19.7506 degrees
// (19 deg 45').
TEST(MeanPhenomena, MercuryWesternElongationOfExample36c)
{
    double selector = 1.0;
    const double jde = MercuryMeanPhenomena(1, selector, -20.0);
    EXPECT_NEAR(jde, 2449314.14, 0.005);
    EXPECT_NEAR(selector, 19.7506, 0.00005);
}

// The eastern elongation before that conjunction lies about three weeks
// earlier, at an angle between Mercury's extremes of about 18 and 28
// degrees.
TEST(MeanPhenomena, MercuryEasternElongationPrecedesTheConjunction)
{
    double inferior = 0.0, east = -1.0;
    const double conjunction = MercuryMeanPhenomena(1, inferior, -20.0);
    const double elongation = MercuryMeanPhenomena(1, east, -20.0);
    EXPECT_GT(conjunction - elongation, 15.0);
    EXPECT_LT(conjunction - elongation, 30.0);
    EXPECT_GT(east, 17.5);
    EXPECT_LT(east, 28.3);
}

// The chapter's exercises for Mercury and Venus, given to the hour (TD):
// the inferior conjunction of Mercury of 1631 November 7 at 7h (the first
// transit of Mercury observed, by Gassendi) and that of Venus of 1882
// December 6 at 17h (the transit of 1882).
TEST(MeanPhenomena, InferiorConjunctionsOfTheExercises)
{
    double selector = 0.0;
    const double mercury = MercuryMeanPhenomena(1, selector, NearestCycle(1631.85, 2451612.023, 115.8774771));
    EXPECT_NEAR(mercury, TdJd(1631, 11, 7, 7), 0.5 / 24.0);
    const double venus = VenusMeanPhenomena(1, selector, NearestCycle(1882.93, 2451996.706, 583.921361));
    EXPECT_NEAR(venus, TdJd(1882, 12, 6, 17), 0.5 / 24.0);
}

// A Venus cycle in order: superior conjunction, eastern elongation about
// 70.8 days before the inferior conjunction, the western one 70.7 days
// after, both near 46 degrees, and the next superior conjunction.
TEST(MeanPhenomena, VenusCycleInOrder)
{
    for (double k : {-200.0, -1.0, 0.0, 13.0, 300.0}) {
        double selector = 0.0, east = -1.0, west = 1.0;
        const double superior = VenusMeanPhenomena(0, selector, k);
        const double inferior = VenusMeanPhenomena(1, selector, k);
        const double eastDate = VenusMeanPhenomena(1, east, k);
        const double westDate = VenusMeanPhenomena(1, west, k);
        const double nextSuperior = VenusMeanPhenomena(0, selector, k + 1.0);
        EXPECT_LT(superior, eastDate) << k;
        EXPECT_NEAR(inferior - eastDate, 70.8, 1.5) << k;
        EXPECT_NEAR(westDate - inferior, 70.7, 1.5) << k;
        EXPECT_LT(westDate, nextSuperior) << k;
        EXPECT_NEAR(east, 46.3, 1.2) << k;
        EXPECT_NEAR(west, 46.3, 1.2) << k;
    }
}

}  // namespace
