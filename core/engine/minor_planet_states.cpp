#include "core/engine/minor_planet_states.h"

#include "core/math/state_vector.h"

namespace {

const MinorPlanetStateProvider* installedProvider = nullptr;

} // namespace

void SetMinorPlanetStateProvider(const MinorPlanetStateProvider* provider)
{
    installedProvider = provider;
}

int MinorPlanetStateCount()
{
    if (installedProvider == nullptr)
        return 0;
    const int count = installedProvider->Count();
    return count > 0 ? count : 0;
}

bool LoadedMinorPlanetState(int index, double jdTT, double out[8])
{
    ClearStateVector(out);
    if (index < 0 || index >= MinorPlanetStateCount())
        return false;
    installedProvider->State(index, jdTT, out);
    return true;
}
