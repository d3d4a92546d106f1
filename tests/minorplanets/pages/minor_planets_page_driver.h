// The "4-Minor Planets" page of the running main window, for the Qt tests
// that drive it: the program started on the set of a program folder,
// the page brought up on the selection sheet, and given a set as a user
// loads one.
#pragma once

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/minorplanets/pages/page_button.h"

#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/file/minor_planet_startup.h"
#include "minorplanets/pages/minor_planets_page.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/minor_planet_startup.h"
#include "shell/pages/selection_frame.h"

#include "platform/file_dialogs.h"

#include <QString>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

// The whole program started with `files` as its file chooser and the set
// it loads at start looked for in `programFolder` (its "LargestAsteroids.bin"
// there); `app` is null when it did not start. Going, it ends the program,
// then takes the set's start and the chooser away.
class ProgramOnSetFolder {
public:
    ProgramOnSetFolder(const QString& programFolder, RecordingFileChooser& files)
    {
        InstallFileChooser(&files);
        startup.emplace(programFolder.toStdString());
        installed.emplace(*startup);
        app = StartMainWindow();
    }
    ~ProgramOnSetFolder()
    {
        EndMainWindow(app);
        installed.reset();
        startup.reset();
        InstallFileChooser(nullptr);
    }
    ProgramOnSetFolder(const ProgramOnSetFolder&) = delete;
    ProgramOnSetFolder& operator=(const ProgramOnSetFolder&) = delete;

    std::unique_ptr<KelvaneApp> app;

private:
    std::optional<LoadedSetStartup> startup;
    std::optional<ScopedMinorPlanetStartup> installed;
};

// Installs the page on the running program's selection sheet and brings
// it up by its command: the page, or null.
inline MinorPlanetsPage* ShowMinorPlanetsPage()
{
    return ShowComputingPage<MinorPlanetsPage>(InstallMinorPlanetsPage, Command::PageMinorPlanets,
                                               PageIndexMinorPlanets);
}

// Saves the set at `path` and loads it on the page: the file picked, with
// `files` installed as the file chooser, in "Load a Binary File".
inline void SaveAndLoadSet(MinorPlanetsPage& page, RecordingFileChooser& files, const QString& path,
                           const MinorPlanetSet& set)
{
    std::string reason;
    QVERIFY2(!SaveMinorPlanetFile(path.toStdString(), set, &reason), reason.c_str());
    files.answers << path;
    PageButton(page, "Load a Binary File")->click();
}
