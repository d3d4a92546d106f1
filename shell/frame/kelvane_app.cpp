#include "shell/frame/kelvane_app.h"

#include "shell/frame/about_dialog.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/graph/graphics_window.h"
#include "shell/frame/help_topics.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/minor_planet_startup.h"
#include "shell/pages/options_page.h"
#include "shell/pages/selection_frame.h"
#include "shell/stations/stations.h"
#include "shell/frame/window_placement.h"
#include "shell/frame/window_update.h"
#include "shell/worksheet/worksheet_document.h"

#include "core/engine/debug_output.h"
#include "core/engine/notify.h"

#include "platform/debug_log.h"
#include "platform/dialog_titles.h"
#include "platform/file_name_text.h"
#include "platform/profile_settings.h"
#include "platform/replacing_write.h"
#include "platform/scratch_folder.h"
#include "platform/user_prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <string>
#include <vector>

namespace {

const QString UnregisterQuestion = QStringLiteral(
    "This command will remove all settings and\r\nall references to Kelvane in the registry\r\n"
    "when the program exits.\r\nNormally, you should use it only to uninstall\r\n"
    "Kelvane,  just before deleting the directory\r\nwhich contains the Kelvane files.  Continue ?");

// What the user is told once at start about sections of station.ini whose
// names would not read back or whose coordinates hold no number.
QString SkippedSectionsMessage(const std::vector<std::string>& sections, const QString& backupError)
{
    QStringList lines;
    for (const std::string& section : sections)
        lines << QString::fromStdString(section);
    QString text = QStringLiteral("These sections of %1 were skipped, since their names cannot "
                                  "be written back, their latitude or longitude holds no "
                                  "number, or their daylight bias is negative:\n%2\n")
                       .arg(StationFilePath(), lines.join(QLatin1Char('\n')));
    if (backupError.isEmpty())
        text += QStringLiteral("The file as it was is kept in %1.").arg(StationBackupPath());
    else
        text += QStringLiteral("A copy of the file could not be kept in %1:\n%2")
                    .arg(StationBackupPath(), backupError);
    return text;
}

// The core's messages as the prompt's information boxes.
class PromptNotifyHook : public NotifyHook {
public:
    void Show(const char* message) override { Prompt().inform(QString::fromUtf8(message)); }
};

PromptNotifyHook CoreMessages;

// The computations' debug lines into the program's logging category.
class LoggedDebugOutput : public DebugOutput {
public:
    void Write(const char* line) override { WriteDebugLine(QString::fromUtf8(line)); }
};

LoggedDebugOutput DebugLines;

} // namespace

KelvaneApp::KelvaneApp(std::unique_ptr<ProfileSettings> profile, QString helpFolder)
    : profile_(std::move(profile)),
      helpFolder_(helpFolder.isNull() ? BuiltInHelpFolder() : std::move(helpFolder))
{
}

KelvaneApp::~KelvaneApp()
{
    if (!exited_ && mainFrame_)
        exitInstance();
}

bool KelvaneApp::initInstance()
{
    InstallNotifyHook(&CoreMessages);
    InstallDebugOutput(&DebugLines);

    // The settings and the stations, in the order the stations need.
    ResetSettingsToDefaults();
    ReadSettingsBeforeStations(*profile_);
    if (const QString unread = profile_->readRefusal(); !unread.isEmpty())
        Prompt().inform(QStringLiteral("The settings could not be read from %1:\n%2\nThe program starts with "
                                       "the default settings and leaves the file as it is.")
                            .arg(profile_->location(), unread));
    // Saves that an earlier run did not finish (killed, crashed) left their
    // temporary files beside the station file and the settings.
    RemoveStaleTemporaries(WorkingFolder);
    RemoveStaleTemporaries(QFileInfo(profile_->location()).absolutePath().toStdString());
    // And prints killed while their pages were written left their scratch
    // folders in the system's temporary folder.
    RemoveStaleScratchFolders(FileNameBytes(QDir::tempPath()));
    Stations.clear();
    QString stationError;
    std::vector<std::string> skippedSections;
    QString backupError;
    if (LoadStations(&stationError, &skippedSections, &backupError) == FileResult::Failed)
        Prompt().inform(QStringLiteral("The stations could not be written to %1:\n%2")
                            .arg(StationFilePath(), stationError));
    if (const QString unread = UnreadStationFileRefusal(); !unread.isEmpty())
        Prompt().inform(QStringLiteral("The stations could not be read from %1:\n%2\nThe program works with "
                                       "the default station, %3, and leaves the file as it is.")
                            .arg(StationFilePath(), unread, QString::fromStdString(DefaultStationName)));
    if (!skippedSections.empty())
        Prompt().inform(SkippedSectionsMessage(skippedSections, backupError));
    InstallCurrentStationForCore();
    ReadSettingsAfterStations(*profile_);

    LoadMinorPlanetsAtStart();

    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        dialogTitles_ = KeepDialogTitlesWhole(*application);
    mainFrame_ = std::make_unique<MainFrameWindow>(*profile_);
    // Closing the main window ends the program. The event loop is left
    // without asking the other windows first: the graphics window and the
    // selection frame only hide on a close, and a window that keeps itself
    // open would otherwise call the whole exit off.
    connect(mainFrame_.get(), &MainFrameWindow::closed, QCoreApplication::instance(),
            [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    connectCommands();
    if (!RestoreMainPlacement(*mainFrame_, *profile_))
        mainFrame_->showMaximized();
    // The main window is updated: its first picture comes before the
    // selection frame and the graphics window are made.
    UpdateShownWindow(*mainFrame_);
    CreateSelectionFrame(*mainFrame_, *profile_);

    SheetVisible = 1;
    GraphHidden = 1;
    GraphAvailable = 0;
    WorksheetComputed = 0;
    UnregisterOnExit = 0;

    CheckHelpFile(helpFolder_);
    CreateGraphicsWindow();
    mainFrame_->refreshCommandStates();
    return true;
}

int KelvaneApp::exitInstance()
{
    exited_ = true;
    // A save that failed is told, and the exit status says so too: a script
    // that runs the program cannot read the message.
    int exitCode = 0;
    QString stationError;
    if (SaveStations(&stationError) == FileResult::Failed) {
        Prompt().inform(QStringLiteral("The stations could not be written to %1:\n%2")
                            .arg(StationFilePath(), stationError));
        exitCode = 1;
    }
    WriteSettings(*profile_);
    if (profile_->flush() == FileResult::Failed) {
        Prompt().inform(QStringLiteral("The settings could not be written to %1:\n%2")
                            .arg(profile_->location(), profile_->flushError()));
        exitCode = 1;
    }

    DestroySelectionFrame();
    FreeMinorPlanetsAtExit();
    DestroyGraphicsWindow();
    mainFrame_.reset();
    dialogTitles_.reset();
    InstallCurrentStationProvider(nullptr);
    InstallNotifyHook(nullptr);
    InstallDebugOutput(nullptr);

    if (UnregisterOnExit && profile_->removeAll() == FileResult::Failed)
        Prompt().inform(QStringLiteral("The settings file %1 could not be removed.")
                            .arg(profile_->location()));
    return exitCode;
}

void KelvaneApp::connectCommands()
{
    MainFrameWindow& frame = *mainFrame_;
    frame.setCommandHandler(Command::Timings, [this] { toggleTimings(); });
    frame.setCommandHandler(Command::Unregister, [this] { unregister(); });
    frame.setCommandHandler(Command::CloseAllGrids, [this] { closeAllGrids(); });
    frame.setCommandHandler(Command::About, [this] { showAbout(); });
    frame.setCommandHandler(Command::GeneralOptions, [this] { showGeneralOptions(); });
    frame.setCommandHandler(Command::Exit, [this] { mainFrame_->close(); });
    ConnectWorksheetCommands(frame);
}

void KelvaneApp::toggleTimings()
{
    TimingsEnabled = TimingsEnabled ? 0 : 1;
    mainFrame_->refreshCommandStates();
}

void KelvaneApp::unregister()
{
    if (Prompt().askYesNo(UnregisterQuestion))
        UnregisterOnExit = 1;
}

void KelvaneApp::closeAllGrids()
{
    mainFrame_->closeAllWorksheetWindows();
}

void KelvaneApp::showGeneralOptions()
{
    GeneralOptionsDialog options(mainFrame_.get());
    options.exec();
}

void KelvaneApp::showAbout()
{
    AboutDialog about(mainFrame_.get());
    about.exec();
}
