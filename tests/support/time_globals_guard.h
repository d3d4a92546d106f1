// Saves the dT settings (DeltaTMode, CurrentDeltaT, UserDeltaTSeconds),
// starts from the program's initial ones (mode 0, dT 0) and restores the
// saved ones at the end of a test.
#pragma once

#include "core/time/time_scales.h"

namespace testing_support {

class TimeGlobalsGuard {
public:
    TimeGlobalsGuard()
        : mode_(DeltaTMode), current_(CurrentDeltaT), user_(UserDeltaTSeconds)
    {
        DeltaTMode = DeltaTAutomatic;
        CurrentDeltaT = 0;
        UserDeltaTSeconds = 0.0;
    }
    ~TimeGlobalsGuard()
    {
        DeltaTMode = mode_;
        CurrentDeltaT = current_;
        UserDeltaTSeconds = user_;
    }
    TimeGlobalsGuard(const TimeGlobalsGuard&) = delete;
    TimeGlobalsGuard& operator=(const TimeGlobalsGuard&) = delete;

private:
    int mode_;
    Duration current_;
    double user_;
};

} // namespace testing_support
