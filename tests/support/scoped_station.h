// Makes `record` the current station while the guard exists; afterwards no
// station is current (the core reads its safe record at Greenwich).
#pragma once

#include "core/engine/station.h"

namespace testing_support {

class ScopedStation {
public:
    explicit ScopedStation(const StationRecord& record = {});
    ~ScopedStation();
    ScopedStation(const ScopedStation&) = delete;
    ScopedStation& operator=(const ScopedStation&) = delete;

    // The current station; tests may change it in place.
    StationRecord record;
};

// A station at `offsetMinutes` east of Greenwich that keeps daylight-saving
// time by the two rules ({month, week, weekday, hour, minute, bias}).
StationRecord DaylightStation(int offsetMinutes, const DstRule& start, const DstRule& end);

} // namespace testing_support
