// The light-time iteration against linear motion, where it has a closed
// form, and its bounds.
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_ephemlib.h"

#include "core/engine/body_state.h"
#include "core/engine/engine_results.h"
#include "core/time/julian_day.h"
#include "core/engine/light_time.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

using testing_support::EngineGlobalsGuard;
using testing_support::RecordingEphemLib;

constexpr double kJD = 2451545.0;

class LightTimeTest : public ::testing::Test {
protected:
    EngineGlobalsGuard globals;
    RecordingEphemLib fake;
};

// A body at (D, v (jd - J), 0) seen from the Sun at J: its light left when
// d = D / sqrt(1 - (v k)^2), from y = -v k d.
TEST_F(LightTimeTest, RetardedStateOfABodyInLinearMotion)
{
    const double D = 5.0, v = 0.01, k = LightTimeDaysPerAu;
    fake.planetMotion[500].position[0] = D;
    fake.planetMotion[500].velocity[1] = v;
    fake.planetMotion[500].epochJD = kJD;

    const Instant t = InstantFromJD(TimeScaleTT, kJD);
    double body[8], centre[8] = {}, out[8];
    ASSERT_FALSE(BodyState(500, body, t));
    fake.ClearCalls();
    const double geometric = LightTimeState(500, body, centre, t, out);

    const double retarded = D / std::sqrt(1.0 - v * v * k * k);
    EXPECT_DOUBLE_EQ(geometric, D);
    EXPECT_DOUBLE_EQ(out[6], D);
    EXPECT_NEAR(out[0], D, 1e-12);
    EXPECT_NEAR(out[1], -v * k * retarded, 1e-11);
    EXPECT_NEAR(LightTimeDistance, retarded, 1e-11);
    EXPECT_DOUBLE_EQ(out[4], v);
    EXPECT_DOUBLE_EQ(out[7], v);
    EXPECT_NEAR(body[1], out[1], 1e-15);  // the body's state is the retarded one
    // Positions in the rounds, the velocity once at the end.
    EXPECT_LE(fake.CountOf("PlanetPosition"), 3);
    EXPECT_EQ(fake.CountOf("Planet"), 1);
}

TEST_F(LightTimeTest, ConvergesFromAUtInstantAtTheTTMoment)
{
    fake.deltaTSeconds = 64.0;
    fake.planetMotion[400].position[0] = 1.0;
    fake.planetMotion[400].velocity[0] = 0.1;  // receding
    fake.planetMotion[400].epochJD = kJD + 64.0 / 86400.0;
    double body[8] = {1.0, 0, 0, 0.1, 0, 0}, centre[8] = {}, out[8];
    LightTimeState(400, body, centre, InstantFromJD(TimeScaleUT, kJD), out);
    // x(tau) = 1 + 0.1 (tau - T) with tau = T - k x: x = 1 / (1 + 0.1 k).
    EXPECT_NEAR(LightTimeDistance, 1.0 / (1.0 + 0.1 * LightTimeDaysPerAu), 1e-9);
}

TEST_F(LightTimeTest, AnIterationThatDoesNotSettleIsVoidAfterItsBound)
{
    // A position that jumps with the date never settles.
    fake.planet = [](std::vector<double>& d, int, double st[6]) {
        for (int k = 0; k < 6; ++k)
            st[k] = 0.0;
        st[0] = 2.0 + std::sin(1e9 * d[1]);
        return false;
    };
    LightTimeDistance = 123.0;
    double body[8] = {2, 0, 0}, centre[8] = {}, out[8];
    const double result = LightTimeState(300, body, centre, InstantFromJD(TimeScaleTT, kJD), out);
    EXPECT_EQ(result, DBL_MAX);
    for (double value : out)
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(LightTimeDistance, 123.0);
    EXPECT_EQ(fake.CountOf("PlanetPosition"), LightTimeMaxRounds);
    EXPECT_EQ(fake.CountOf("Planet"), 0);
}

TEST_F(LightTimeTest, NonFiniteStatesAreVoidWithoutIterating)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double body[8] = {1, 0, 0}, centre[8] = {nan, 0, 0}, out[8];
    EXPECT_EQ(LightTimeState(300, body, centre, InstantFromJD(TimeScaleTT, kJD), out), DBL_MAX);
    EXPECT_EQ(fake.CountOf("Planet"), 0);
    EXPECT_EQ(out[0], 0.0);
}

TEST_F(LightTimeTest, AVoidRetardedStateIsVoid)
{
    fake.planetFailures.push_back(600);
    double body[8] = {9, 0, 0}, centre[8] = {}, out[8];
    EXPECT_EQ(LightTimeState(600, body, centre, InstantFromJD(TimeScaleTT, kJD), out), DBL_MAX);
    EXPECT_EQ(fake.CountOf("PlanetPosition"), 1);
}

} // namespace
