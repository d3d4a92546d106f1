#include "shell/frame/minor_planet_startup.h"

#include <utility>

namespace {

MinorPlanetStartup* installedStartup = nullptr;

} // namespace

MinorPlanetStartup* InstallMinorPlanetStartup(MinorPlanetStartup* startup)
{
    return std::exchange(installedStartup, startup);
}

void LoadMinorPlanetsAtStart()
{
    if (installedStartup != nullptr)
        installedStartup->LoadAtStart();
}

void FreeMinorPlanetsAtExit()
{
    if (installedStartup != nullptr)
        installedStartup->FreeAtExit();
}
