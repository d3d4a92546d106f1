#include "shell/frame/minor_planet_startup.h"

namespace {

MinorPlanetStartup* installedStartup = nullptr;

} // namespace

void InstallMinorPlanetStartup(MinorPlanetStartup* startup)
{
    installedStartup = startup;
}

ScopedMinorPlanetStartup::ScopedMinorPlanetStartup(MinorPlanetStartup& startup)
    : previous_(installedStartup)
{
    InstallMinorPlanetStartup(&startup);
}

ScopedMinorPlanetStartup::~ScopedMinorPlanetStartup()
{
    InstallMinorPlanetStartup(previous_);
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
