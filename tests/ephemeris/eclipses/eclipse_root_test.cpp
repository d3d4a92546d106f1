#include "ephemeris/eclipses/eclipse_root.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

constexpr double OneSecond = 1.1574e-05;

// A point that exists from `from` to `to` only.
EclipsePointFunction Window(double from, double to, int* calls = nullptr)
{
    return [=](SolarEclipse&, double t) -> EclipsePoint {
        if (calls)
            ++*calls;
        return {t >= from && t <= to ? 1.0 : 0.0, 0, 0, 0, 0};
    };
}

TEST(FindEclipseRoot, FindsBothEndsOfAWindowToASecond)
{
    SolarEclipse e;
    const double from = 2460000.4123;
    const double to = 2460000.5217;
    // From inside, and from before the window (within 30 steps).
    for (double start : {2460000.45, 2460000.41, 2460000.33}) {
        const double begins = FindEclipseRoot(false, start, Window(from, to), e);
        EXPECT_GE(begins, from) << start;
        EXPECT_NEAR(begins, from, OneSecond) << start;
    }
    for (double start : {2460000.45, 2460000.53, 2460000.6}) {
        const double ends = FindEclipseRoot(true, start, Window(from, to), e);
        EXPECT_LE(ends, to) << start;
        EXPECT_NEAR(ends, to, OneSecond) << start;
    }
}

TEST(FindEclipseRoot, GivesUpBeyondThirtySteps)
{
    SolarEclipse e;
    int calls = 0;
    // The window starts 31 steps after the start: never reached.
    const double start = 2460000.0;
    const double from = start + 31.5 * EclipseRootStep;
    EXPECT_EQ(FindEclipseRoot(false, start, Window(from, from + 0.05, &calls), e), DBL_MAX);
    EXPECT_EQ(calls, 31);
    // Inside a window longer than 30 steps the walk out gives up too.
    calls = 0;
    EXPECT_EQ(FindEclipseRoot(false, start, Window(start - 0.2, start + 0.1, &calls), e), DBL_MAX);
    EXPECT_EQ(calls, 31);
    // A point that never exists.
    EXPECT_EQ(FindEclipseRoot(true, start, Window(1.0, 0.0), e), DBL_MAX);
}

} // namespace
