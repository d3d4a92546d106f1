#include "core/engine/minor_planet_states.h"

#include "core/math/state_vector.h"

namespace {

const MinorPlanetStateProvider* installedProvider = nullptr;

bool InSet(int index)
{
    return index >= 0 && index < MinorPlanetStateCount();
}

} // namespace

void InstallMinorPlanetStateProvider(const MinorPlanetStateProvider* provider)
{
    installedProvider = provider;
}

ScopedMinorPlanetStateProvider::ScopedMinorPlanetStateProvider(const MinorPlanetStateProvider& provider)
    : previous_(installedProvider)
{
    InstallMinorPlanetStateProvider(&provider);
}

ScopedMinorPlanetStateProvider::~ScopedMinorPlanetStateProvider()
{
    InstallMinorPlanetStateProvider(previous_);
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
    if (!InSet(index))
        return false;
    installedProvider->State(index, jdTT, out);
    return true;
}

std::optional<MinorPlanetPhotometry> LoadedMinorPlanetPhotometry(int index)
{
    if (!InSet(index))
        return std::nullopt;
    return installedProvider->Photometry(index);
}

std::optional<double> LoadedMinorPlanetPeriodDays(int index)
{
    if (!InSet(index))
        return std::nullopt;
    return installedProvider->OrbitalPeriodDays(index);
}

bool IsSafeMinorPlanetDate(double jdTT)
{
    return installedProvider != nullptr && installedProvider->IsSafeDate(jdTT);
}
