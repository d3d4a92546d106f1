// The "4-Minor Planets" page of the running main window, for the Qt tests
// that drive it.
#pragma once

#include "tests/ephemeris/pages/main_window_sheets.h"

#include "minorplanets/pages/minor_planets_page.h"
#include "shell/frame/command_ids.h"
#include "shell/pages/selection_frame.h"

// Installs the page on the running program's selection sheet and brings
// it up by its command: the page, or null.
inline MinorPlanetsPage* ShowMinorPlanetsPage()
{
    return ShowComputingPage<MinorPlanetsPage>(InstallMinorPlanetsPage, Command::PageMinorPlanets,
                                               PageIndexMinorPlanets);
}
