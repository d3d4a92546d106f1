// What the Mercury and Venus phenomena tests share: the engine and time
// settings of the program's start, PhenomenaBody and PhenomenaTitle kept,
// and dates given in UT turned into TT.
#pragma once

#include "ephemeris/positions/ephemeris_selection.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <string>

class InnerPhenomenaTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    BodyId savedBody = PhenomenaBody;
    std::string savedTitle = PhenomenaTitle;
    ~InnerPhenomenaTest() override
    {
        PhenomenaBody = savedBody;
        PhenomenaTitle = savedTitle;
    }

    // The JD (TT) of a UT date and hour of 2020-2023, when dT was 69 s.
    static double UtJd(int year, int month, int day, double hour)
    {
        return InstantToJD(InstantFromCalendar(year, month, day, 0, 0, 0.0, TimeScaleTT))
               + (hour + 69.0 / 3600.0) / 24.0;
    }
};
