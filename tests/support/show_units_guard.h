// Sets the unit-separators option for one test and restores it after.
#pragma once

#include "core/show_units.h"

class ShowUnitsGuard {
public:
    explicit ShowUnitsGuard(bool on) : saved_(ShowUnitsFlag) { ShowUnitsFlag = on; }
    ~ShowUnitsGuard() { ShowUnitsFlag = saved_; }
    ShowUnitsGuard(const ShowUnitsGuard&) = delete;
    ShowUnitsGuard& operator=(const ShowUnitsGuard&) = delete;

private:
    bool saved_;
};
