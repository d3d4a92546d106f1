#include "core/engine/station.h"

#include <utility>

namespace {

const CurrentStationProvider* currentProvider = nullptr;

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

const CurrentStationProvider* InstallCurrentStationProvider(const CurrentStationProvider* provider)
{
    return std::exchange(currentProvider, provider);
}

const StationRecord& CurrentStationRecord()
{
    if (currentProvider) {
        if (const StationRecord* record = currentProvider->Current())
            return *record;
    }
    return SafeStation();
}
