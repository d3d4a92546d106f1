// Sets the unit-separators option for one test and restores it after.
#pragma once

#include "core/text/show_units.h"

#include <gtest/gtest.h>

#include <string>

using ShowUnitsGuard = ScopedShowUnits;

// Expects format() to give `on` with the unit separators on and `off` with
// them off.
template <class Format>
void ExpectWithUnitsOnAndOff(const Format& format, const std::string& on, const std::string& off,
                             const std::string& label)
{
    {
        ShowUnitsGuard flag(true);
        EXPECT_EQ(format(), on) << label << " (units on)";
    }
    {
        ShowUnitsGuard flag(false);
        EXPECT_EQ(format(), off) << label << " (units off)";
    }
}
