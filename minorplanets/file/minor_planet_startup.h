// The loaded set's part in the program's start and exit: at start the empty
// set is made and the file of the setting "astero" loaded; when that fails
// the setting is cleared, so the next start does not try the file again.
#pragma once

#include "shell/frame/minor_planet_startup.h"

#include <string>

class LoadedSetStartup : public MinorPlanetStartup {
public:
    // programFolder: where the program's executable is, the second place a
    // relative "astero" is looked for.
    explicit LoadedSetStartup(std::string programFolder);

    void LoadAtStart() override;
    void FreeAtExit() override;

private:
    std::string programFolder_;
};
