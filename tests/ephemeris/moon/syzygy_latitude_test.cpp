#include "ephemeris/moon/syzygy_latitude.h"

#include "ephemeris/moon/moon_phase_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Degree = M_PI / 180.0;

TEST(SyzygyLatitude, SolarButtonTextsByLatitude)
{
    const struct {
        double degrees;
        const char* text;
    } cases[] = {
        {0.0, "Central "}, {0.87, "Central "}, {0.8723, "Central?"}, {1.0433, "Central?"}, {1.0434, "Partial "},
        {1.409, "Partial "}, {1.4092, "Partial?"}, {1.58, "Partial?"}, {1.5806, ""},   {1.6, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(SolarEclipseButtonText(c.degrees * Degree)), c.text) << c.degrees;
    EXPECT_TRUE(LunarEclipsePossible(0.02811));
    EXPECT_FALSE(LunarEclipsePossible(0.028111));
}

TEST(SyzygyLatitude, EclipseSeasonsOf2000)
{
    // NASA's canons: solar eclipses on 2000 Feb 5, Jul 1, Jul 31 and Dec 25
    // (new Moons k = 1, 6, 7, 12), total lunar eclipses on Jan 21 and Jul 16
    // (full Moons k = 0.5, 6.5); none at the new Moon of March 6 (k = 2) nor
    // at the full Moon of April 18 (k = 3.5).
    for (double k : {1.0, 6.0, 7.0, 12.0})
        EXPECT_NE(std::string(SolarEclipseButtonText(MoonAbsoluteEclipticLatitude(MoonPhaseInstant(0, k)))), "") << k;
    for (double k : {0.5, 6.5})
        EXPECT_TRUE(LunarEclipsePossible(MoonAbsoluteEclipticLatitude(MoonPhaseInstant(2, k)))) << k;
    EXPECT_EQ(std::string(SolarEclipseButtonText(MoonAbsoluteEclipticLatitude(MoonPhaseInstant(0, 2.0)))), "");
    EXPECT_FALSE(LunarEclipsePossible(MoonAbsoluteEclipticLatitude(MoonPhaseInstant(2, 3.5))));
}

} // namespace
