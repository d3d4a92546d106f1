#include "core/engine/station.h"

namespace {

CurrentStationProvider currentProvider = nullptr;

const StationRecord& SafeStation()
{
    static const StationRecord safe = [] {
        StationRecord r;
        r.latitudeText = "0";
        r.longitudeText = "0";
        r.cosLatitude = 1.0;
        return r;
    }();
    return safe;
}

} // namespace

void SetCurrentStationProvider(CurrentStationProvider provider)
{
    currentProvider = provider;
}

const StationRecord& CurrentStationRecord()
{
    if (currentProvider) {
        if (const StationRecord* record = currentProvider())
            return *record;
    }
    return SafeStation();
}
