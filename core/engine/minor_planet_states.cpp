#include "core/engine/minor_planet_states.h"

#include <utility>

namespace {

const MinorPlanetStateProvider* installedProvider = nullptr;

bool InSet(int index)
{
    return index >= 0 && index < MinorPlanetStateCount();
}

} // namespace

const MinorPlanetStateProvider* InstallMinorPlanetStateProvider(const MinorPlanetStateProvider* provider)
{
    return std::exchange(installedProvider, provider);
}

int MinorPlanetStateCount()
{
    if (installedProvider == nullptr)
        return 0;
    const int count = installedProvider->Count();
    return count > 0 ? count : 0;
}

std::optional<std::array<double, 8>> LoadedMinorPlanetState(int index, double jdTT)
{
    if (!InSet(index))
        return std::nullopt;
    std::array<double, 8> state{};
    if (installedProvider->State(index, jdTT, state.data()))
        return std::nullopt;
    return state;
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
