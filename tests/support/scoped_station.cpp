#include "tests/support/scoped_station.h"

#include "core/math/units.h"

#include <cmath>

namespace testing_support {

StationRecord StationAt(const std::string& latitudeText, const std::string& longitudeText,
                        double latitude, double longitude, int offsetMinutes, int altitude)
{
    StationRecord r;
    r.latitudeText = latitudeText;
    r.longitudeText = longitudeText;
    r.latitudeDegrees = latitude;
    r.longitudeDegrees = longitude;
    r.sinLatitude = std::sin(latitude * RadiansPerDegree);
    r.cosLatitude = std::cos(latitude * RadiansPerDegree);
    r.gmtOffset = offsetMinutes;
    r.altitude = altitude;
    return r;
}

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
