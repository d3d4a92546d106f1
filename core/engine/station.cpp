#include "core/engine/station.h"

#include <utility>

namespace {

const CurrentStationProvider* currentProvider = nullptr;

class FunctionStationProvider : public CurrentStationProvider {
public:
    const StationRecord* Current() const override { return current ? current() : nullptr; }
    const StationRecord* (*current)() = nullptr;
};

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

void SetCurrentStationProvider(const StationRecord* (*current)())
{
    static FunctionStationProvider byFunction;
    byFunction.current = current;
    InstallCurrentStationProvider(current ? &byFunction : nullptr);
}

const StationRecord& CurrentStationRecord()
{
    if (currentProvider) {
        if (const StationRecord* record = currentProvider->Current())
            return *record;
    }
    return SafeStation();
}
