#include "minorplanets/positions/loaded_set_providers.h"

#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/file/minor_planet_set.h"

#include "core/bodies/minor_planet_names.h"
#include "core/engine/minor_planet_states.h"

namespace {

int LoadedCount()
{
    return LoadedMinorPlanetSet == nullptr ? 0 : static_cast<int>(LoadedMinorPlanetSet->records.size());
}

const MinorPlanetRecord& LoadedRecord(int index)
{
    return LoadedMinorPlanetSet->records[static_cast<std::size_t>(index)];
}

class LoadedSetStates : public MinorPlanetStateProvider {
public:
    int Count() const override { return LoadedCount(); }
    bool State(int index, double jdTT, double out[8]) const override
    {
        return MinorPlanetState(index, true, jdTT, out, *LoadedMinorPlanetSet);
    }
    MinorPlanetPhotometry Photometry(int index) const override
    {
        const MinorPlanetRecord& record = LoadedRecord(index);
        return {record.H, record.G};
    }
    std::optional<double> OrbitalPeriodDays(int index) const override
    {
        return ::OrbitalPeriodDays(index, *LoadedMinorPlanetSet);
    }
    bool IsSafeDate(double jdTT) const override
    {
        return LoadedCount() > 0 && IsSafeMinorPlanetDate(*LoadedMinorPlanetSet, jdTT);
    }
};

class LoadedSetNames : public MinorPlanetNameProvider {
public:
    int Count() const override { return LoadedCount(); }
    int Number(int index) const override { return LoadedRecord(index).number; }
    std::string Name(int index) const override { return LoadedRecord(index).name; }
    std::string SetName() const override { return LoadedCount() > 0 ? MinorPlanetSetName() : std::string(); }
};

const LoadedSetStates States;
const LoadedSetNames Names;

} // namespace

void InstallLoadedSetProviders()
{
    InstallMinorPlanetStateProvider(&States);
    InstallMinorPlanetNameProvider(&Names);
}

void RemoveLoadedSetProviders()
{
    InstallMinorPlanetStateProvider(nullptr);
    InstallMinorPlanetNameProvider(nullptr);
}
