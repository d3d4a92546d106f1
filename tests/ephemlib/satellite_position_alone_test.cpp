// The satellites' positions alone against the first three values of their
// states, to the bit: the satellite events take one for the other.
#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// TT dates from 1900 to 2100 and a few fractions of a day.
constexpr double kDates[] = {2415020.3, 2440000.77, 2451545.0, 2458484.61803, 2460676.5, 2488069.9};

TEST(SatellitePositionAlone, IsTheStatesPositionForEveryGalileanSatellite)
{
    for (double jd : kDates) {
        for (int n = 1; n <= 4; ++n) {
            double state[6], position[3];
            ASSERT_FALSE(JupiterSat(jd - 2443000.5, n, state));
            ASSERT_FALSE(JupiterSatPosition(jd - 2443000.5, n, position));
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(position[k], state[k]) << jd << " " << n << " " << k;
        }
    }
}

TEST(SatellitePositionAlone, IsTheStatesPositionForEverySatelliteOfSaturn)
{
    for (double jd : kDates) {
        for (int n = 1; n <= 8; ++n) {
            double state[6], position[3];
            ASSERT_FALSE(SaturnSat(jd - 2444240.0, jd - 2451545.0, n, state));
            ASSERT_FALSE(SaturnSatPosition(jd - 2444240.0, jd - 2451545.0, n, position));
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(position[k], state[k]) << jd << " " << n << " " << k;
        }
    }
}

TEST(SatellitePositionAlone, RefusesWhatTheStateRefusesWithAZeroPosition)
{
    const double nan = std::nan("");
    using Call = bool (*)(double a, double b, double p[3]);
    struct Refused {
        const char* what;
        Call call;
        double a, b;
    };
    const Refused cases[] = {
        {"Jupiter n 0", [](double a, double, double p[3]) { return JupiterSatPosition(a, 0, p); }, 1000.0, 0.0},
        {"Jupiter n 5", [](double a, double, double p[3]) { return JupiterSatPosition(a, 5, p); }, 1000.0, 0.0},
        {"Jupiter t NaN", [](double a, double, double p[3]) { return JupiterSatPosition(a, 1, p); }, nan, 0.0},
        {"Saturn n 9", [](double a, double b, double p[3]) { return SaturnSatPosition(a, b, 9, p); }, 0.0, 0.0},
        {"Saturn t1 NaN", [](double a, double b, double p[3]) { return SaturnSatPosition(a, b, 1, p); }, nan, 0.0},
        {"Saturn t2 NaN", [](double a, double b, double p[3]) { return SaturnSatPosition(a, b, 1, p); }, 0.0, nan},
    };
    for (const Refused& c : cases) {
        double p[3] = {1.0, 1.0, 1.0};
        EXPECT_TRUE(c.call(c.a, c.b, p)) << c.what;
        EXPECT_EQ(p[0], 0.0) << c.what;
        EXPECT_EQ(p[1], 0.0) << c.what;
        EXPECT_EQ(p[2], 0.0) << c.what;
    }
}

} // namespace
