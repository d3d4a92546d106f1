// The position-only form of the bodies over the real library: the same
// positions, to the bit, as their full states, and void where those are.
#include "tests/support/engine_globals_guard.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/body_state.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using testing_support::EngineGlobalsGuard;

TEST(BodyPositionReal, GivesTheFullStatesPositionsToTheBit)
{
    const EngineGlobalsGuard guard;
    UseAnalyticTheory = true;
    // Planets, the Moon, the Earth-Moon barycentre (position-only forms),
    // and bodies that take the full state (the Sun, Pluto, Ceres, Io,
    // Himalia); 1400 has no theory.
    const BodyId ids[] = {100, 200, 300, 301, 302, 400, 500, 600, 700, 800, 0, 900, 1000, 501, 506, 1400};
    for (double jd : {2415020.3, 2451545.0, 2460676.625}) {
        const Instant tt = InstantFromJD(TimeScaleTT, jd);
        for (BodyId id : ids) {
            double state[8], position[8];
            const bool stateVoid = BodyState(id, state, tt);
            EXPECT_EQ(BodyPosition(id, position, tt), stateVoid) << id;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(position[k], state[k]) << id << " " << jd;
            EXPECT_EQ(position[6], state[6]) << id;
            for (int k = 3; k < 6; ++k) EXPECT_EQ(position[k], 0.0) << id;
            EXPECT_EQ(position[7], 0.0) << id;
        }
    }
}

TEST(BodyPositionReal, TheLibrarysPositionsAreThoseOfItsStates)
{
    const int bodies[] = {1, 100, 300, 301, 302, 500, 800, 900, 1000, 1300, 1400, 0};
    for (double jd : {2341972.5, 2451545.25, 2488000.75}) {
        for (int body : bodies) {
            std::vector<double> d{std::floor(jd), jd - std::floor(jd)};
            double st[6], p[3];
            const bool stateFailed = Planet(d, body, st);
            EXPECT_EQ(PlanetPosition(d, body, p), stateFailed) << body;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(p[k], st[k]) << body << " " << jd;
        }
    }
    std::vector<double> nan{std::numeric_limits<double>::quiet_NaN(), 0.0};
    double p[3] = {1, 1, 1};
    EXPECT_TRUE(PlanetPosition(nan, 400, p));
    EXPECT_EQ(p[0], 0.0);
}

} // namespace
