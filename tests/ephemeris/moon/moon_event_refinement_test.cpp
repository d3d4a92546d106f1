// The refined orbital events and declination extremes are extrema and
// zeros of the engine's own positions, requested here independently.
#include "ephemeris/moon/moon_event_refinement.h"

#include "ephemeris/moon/moon_apsis_series.h"
#include "ephemeris/moon/moon_declination_series.h"
#include "ephemeris/moon/moon_node_series.h"

#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

constexpr double TenMinutes = 10.0 / 1440.0;
constexpr double ArcSecond = M_PI / 180.0 / 3600.0;

double Engine(double jd, const char* code, bool latitude)
{
    double s[8];
    EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, jd), MoonId, EarthId, code, s));
    return latitude ? std::asin(s[2] / s[6]) : s[6];
}

class MoonEventRefinementTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
};

TEST_F(MoonEventRefinementTest, PerigeesAndApogeesAreDistanceExtrema)
{
    for (double k = -300.0; k <= 300.0; k += 37.0) {
        const RefinedMoonEvent perigee = RefineMoonApsis(1, k);
        ASSERT_NE(perigee.jd, DBL_MAX) << k;
        EXPECT_NEAR(perigee.jd, MoonApsisInstant(1, k), 0.03) << k;
        EXPECT_NEAR(perigee.value, Engine(perigee.jd, "0000", false), 1e-9);
        EXPECT_GT(Engine(perigee.jd - TenMinutes, "0000", false), perigee.value) << k;
        EXPECT_GT(Engine(perigee.jd + TenMinutes, "0000", false), perigee.value) << k;

        const RefinedMoonEvent apogee = RefineMoonApsis(0, k + 0.5);
        ASSERT_NE(apogee.jd, DBL_MAX) << k;
        EXPECT_LT(Engine(apogee.jd - TenMinutes, "0000", false), apogee.value) << k;
        EXPECT_LT(Engine(apogee.jd + TenMinutes, "0000", false), apogee.value) << k;
        // Perigee about 363,000 km, apogee about 405,000 km.
        EXPECT_NEAR(perigee.value * 149597870.66, 363000.0, 8000.0);
        EXPECT_NEAR(apogee.value * 149597870.66, 405000.0, 2000.0);
    }
}

TEST_F(MoonEventRefinementTest, NodesAreZerosOfTheEclipticLatitude)
{
    for (double k = -300.0; k <= 300.0; k += 37.0) {
        for (double node : {k, k + 0.5}) {
            const RefinedMoonEvent passage = RefineMoonNode(node);
            ASSERT_NE(passage.jd, DBL_MAX) << node;
            EXPECT_NEAR(passage.jd, MoonNodeInstant(node), 0.01);
            // On the ecliptic of the date.
            EXPECT_NEAR(Engine(passage.jd, "0EN0", true), 0.0, 0.5 * ArcSecond) << node;
            const double before = Engine(passage.jd - TenMinutes, "0EN0", true);
            EXPECT_EQ(before < 0.0, node == k) << node;  // northward at the ascending node
        }
    }
}

TEST_F(MoonEventRefinementTest, DeclinationExtremesAreExtremal)
{
    for (double k = -300.0; k <= 300.0; k += 37.0) {
        const RefinedMoonEvent south = RefineMoonDeclinationExtreme(0, k);
        const RefinedMoonEvent north = RefineMoonDeclinationExtreme(1, k);
        ASSERT_NE(south.jd, DBL_MAX);
        ASSERT_NE(north.jd, DBL_MAX);
        EXPECT_LT(south.value, -18.0 * M_PI / 180.0);
        EXPECT_GT(north.value, 18.0 * M_PI / 180.0);
        // On the true equator of the date.
        EXPECT_GT(Engine(south.jd - TenMinutes, "00N0", true), south.value) << k;
        EXPECT_GT(Engine(south.jd + TenMinutes, "00N0", true), south.value) << k;
        EXPECT_LT(Engine(north.jd - TenMinutes, "00N0", true), north.value) << k;
        EXPECT_LT(Engine(north.jd + TenMinutes, "00N0", true), north.value) << k;
        // The declination of date peaks within minutes of the series instant.
        EXPECT_NEAR(north.jd, MoonDeclinationExtreme(1, k), 0.01);
        EXPECT_NEAR(south.jd, MoonDeclinationExtreme(0, k), 0.01);
    }
}

} // namespace
