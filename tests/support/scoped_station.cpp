#include "tests/support/scoped_station.h"

namespace testing_support {

StationRecord DaylightStation(int offsetMinutes, const DstRule& start, const DstRule& end)
{
    StationRecord r;
    r.latitudeText = "0";
    r.longitudeText = "0";
    r.cosLatitude = 1.0;
    r.gmtOffset = offsetMinutes;
    r.daylightSaving = 1;
    r.startRule = start;
    r.endRule = end;
    return r;
}

} // namespace testing_support
