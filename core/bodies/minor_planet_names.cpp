#include "core/bodies/minor_planet_names.h"

#include <utility>

namespace {

const MinorPlanetNameProvider* installedProvider = nullptr;

} // namespace

const MinorPlanetNameProvider* InstallMinorPlanetNameProvider(const MinorPlanetNameProvider* provider)
{
    return std::exchange(installedProvider, provider);
}

int LoadedMinorPlanetCount()
{
    if (installedProvider == nullptr)
        return 0;
    const int count = installedProvider->Count();
    return count > 0 ? count : 0;
}

std::optional<MinorPlanetEntry> LoadedMinorPlanetEntry(int index)
{
    if (index < 0 || index >= LoadedMinorPlanetCount())
        return std::nullopt;
    return MinorPlanetEntry{installedProvider->Number(index), installedProvider->Name(index)};
}

std::string LoadedMinorPlanetSetName()
{
    return installedProvider == nullptr ? std::string() : installedProvider->SetName();
}
