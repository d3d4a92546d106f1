// How the minor-planet set joins the program's start and exit: the
// minor-planet subsystem installs its start-up, which the application runs
// right after reading the settings and undoes after writing them at exit.
#pragma once

class MinorPlanetStartup {
public:
    virtual ~MinorPlanetStartup() = default;
    // Creates the set and loads the file the settings name.
    virtual void LoadAtStart() = 0;
    // Frees the set.
    virtual void FreeAtExit() = 0;
};

// Installs the start-up (nullptr: none, the program runs without a set).
// The caller keeps ownership.
void InstallMinorPlanetStartup(MinorPlanetStartup* startup);

// Installs a start-up for the lifetime of a scope, then the one before it.
class ScopedMinorPlanetStartup {
public:
    explicit ScopedMinorPlanetStartup(MinorPlanetStartup& startup);
    ~ScopedMinorPlanetStartup();
    ScopedMinorPlanetStartup(const ScopedMinorPlanetStartup&) = delete;
    ScopedMinorPlanetStartup& operator=(const ScopedMinorPlanetStartup&) = delete;

private:
    MinorPlanetStartup* previous_;
};

// Run the installed start-up's steps; nothing when none is installed.
void LoadMinorPlanetsAtStart();
void FreeMinorPlanetsAtExit();
