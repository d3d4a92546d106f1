// Makes `record` the current station while the guard exists; afterwards the
// provider installed before it is back (none: the core reads its safe record
// at Greenwich).
#pragma once

#include "core/engine/station.h"

#include <string>

namespace testing_support {

class ScopedStation : public CurrentStationProvider {
public:
    explicit ScopedStation(const StationRecord& initial = {}) : record(initial), scoped_(*this) {}
    ScopedStation(const ScopedStation&) = delete;
    ScopedStation& operator=(const ScopedStation&) = delete;

    const StationRecord* Current() const override { return &record; }

    // The current station; tests may change it in place.
    StationRecord record;

private:
    ScopedCurrentStationProvider scoped_;
};

// A station at the place given in texts as the "2-Where" page shows them and
// in degrees (north and east positive), `offsetMinutes` east of Greenwich and
// `altitude` metres up, without daylight-saving time.
StationRecord StationAt(const std::string& latitudeText, const std::string& longitudeText,
                        double latitude, double longitude, int offsetMinutes, int altitude);

// A station at `offsetMinutes` east of Greenwich that keeps daylight-saving
// time by the two rules ({month, week, weekday, hour, minute, bias}).
StationRecord DaylightStation(int offsetMinutes, const DstRule& start, const DstRule& end);

} // namespace testing_support
