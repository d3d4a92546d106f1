// The total solar eclipse of 2017 Aug 21 computed with NASA's dT (70.3 s),
// shared by the local-circumstance and central-path tests.
#pragma once

#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include <gtest/gtest.h>

class Eclipse2017 : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeltaTMode = DeltaTUserDefined;
        UserDeltaTSeconds = 70.3;
        // Lunation 218 after 2000 Jan 6: 2017 Aug 21, 18:30 TT.
        ComputeSolarEclipse(eclipse, MoonPhaseInstant(0, 218));
    }

    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    SolarEclipse eclipse;
};
