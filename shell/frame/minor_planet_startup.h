// How the minor-planet set joins the program's start and exit: the
// minor-planet subsystem installs its start-up, which the application runs
// right after reading the settings and undoes after writing them at exit.
#pragma once

#include "core/seams/scoped_install.h"

class MinorPlanetStartup {
public:
    virtual ~MinorPlanetStartup() = default;
    // Creates the set and loads the file the settings name.
    virtual void LoadAtStart() = 0;
    // Frees the set.
    virtual void FreeAtExit() = 0;
};

// Installs the start-up (nullptr: none, the program runs without a set) and
// returns the one it replaces. The caller keeps ownership.
MinorPlanetStartup* InstallMinorPlanetStartup(MinorPlanetStartup* startup);
using ScopedMinorPlanetStartup = ScopedInstall<MinorPlanetStartup, &InstallMinorPlanetStartup>;

// Run the installed start-up's steps; nothing when none is installed.
void LoadMinorPlanetsAtStart();
void FreeMinorPlanetsAtExit();
