/*
 * Ties the loaded set to the program's start and exit: LoadAtStart creates the set and installs
 * the position providers before any file is read, and FreeAtExit removes the providers, destroys
 * the set and clears both paths.
 */
#include "minorplanets/file/minor_planet_startup.h"

#include "minorplanets/positions/loaded_set_providers.h"
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"

#include "shell/frame/app_settings.h"

#include <utility>

LoadedSetStartup::LoadedSetStartup(std::string programFolder)
    : programFolder_(std::move(programFolder))
{
}

void LoadedSetStartup::LoadAtStart()
{
    CreateLoadedMinorPlanetSet();
    InstallLoadedSetProviders();
    // A start that skips loading leaves no path from an earlier run.
    MinorPlanetFilePath.clear();
    MinorPlanetProgramFolder = programFolder_;
    // An empty setting is what a failed load left: nothing is tried.
    if (DefaultMinorPlanetFilePath.empty())
        return;
    MinorPlanetFilePath = LocateMinorPlanetFile(DefaultMinorPlanetFilePath, WorkingFolder, programFolder_);
    // A true result means the load failed; only then is the setting cleared, so the next start
    // does not try the file.
    if (LoadMinorPlanetFile(*LoadedMinorPlanetSet, MinorPlanetFilePath))
        DefaultMinorPlanetFilePath.clear();
}

void LoadedSetStartup::FreeAtExit()
{
    // Providers are removed before the set they read is destroyed.
    RemoveLoadedSetProviders();
    DestroyLoadedMinorPlanetSet();
    MinorPlanetFilePath.clear();
    MinorPlanetProgramFolder.clear();
}
