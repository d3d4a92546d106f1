#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/help_topics.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/stations/stations.h"

#include "core/engine/station.h"

#include "platform/help_viewer.h"
#include "platform/profile_settings.h"
#include "platform/replacing_write.h"
#include "platform/user_prompt.h"
#include "tests/shell/app_test_folders.h"
#include "tests/support/ordinary_user_file_rights.h"
#include "tests/support/other_users_link.h"
#include "tests/support/pipe_release.h"
#include "tests/support/sparse_file.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Notes which windows existed when the main window got its first paint event.
class FirstPaintWatch : public QObject {
public:
    bool painted = false;
    bool selectionFrameAtFirstPaint = false;
    bool graphFrameAtFirstPaint = false;
    bool selectionCommandAtFirstPaint = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted && event->type() == QEvent::Paint && MainFrame && watched == MainFrame) {
            painted = true;
            selectionFrameAtFirstPaint = SelectionFrame != nullptr;
            graphFrameAtFirstPaint = GraphFrame != nullptr;
            selectionCommandAtFirstPaint = MainFrame->command(Command::SelectionSheet)->isEnabled();
        }
        return false;
    }
};

// The whole start-up and exit against a temporary configuration folder and a
// temporary working folder.
class StartupTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

    QString iniPath() const { return folders.settingsFile(); }

private slots:
    void init()
    {
        folders.prompt = RecordingPrompt();
        folders.help.topics.clear();
        QFile::remove(iniPath());
        QFile::remove(folders.work.filePath("station.ini"));
    }

    void firstStartOpensNoWorksheetAndExitWritesEverything()
    {
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            MainFrameWindow* frame = app.mainFrame();
            QVERIFY(frame->isVisible());
            QVERIFY(frame->isMaximized());
            QVERIFY(frame->worksheetArea()->subWindowList().isEmpty());
            QVERIFY(GraphFrame);
            QCOMPARE(GraphFrame->windowTitle(), QString("Graphics"));
            QVERIFY(!GraphFrame->isVisible());
            QCOMPARE(GraphHidden, 1);
            QCOMPARE(SheetVisible, 1);
            QCOMPARE(WorksheetComputed, 0);
            QVERIFY(folders.prompt.messages.isEmpty());  // the built-in help is there

            // The working folder was stored at once; station.ini made.
            QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("Kelvane8/working").toString(),
                     folders.work.path());
            QVERIFY(QFile::exists(folders.work.filePath("station.ini")));
            QCOMPARE(CurrentStationName, std::string("Paris Observatory"));
            QCOMPARE(CurrentStationRecord().altitude, 67);

            Stations["Greenwich"] = StationRecord{};
            DefaultStationName = "Greenwich";
            frame->close();  // as the user does: the placement is saved
            QCOMPARE(app.exitInstance(), 0);
        }
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Kelvane8/DefaultStation").toString(), QString("Greenwich"));
        QCOMPARE(ini.value("Kelvane8/DefSteps").toString(), QString("10"));
        QCOMPARE(ini.value("astro/showCmd").toString(), QString("3"));
        QFile stations(folders.work.filePath("station.ini"));
        QVERIFY(stations.open(QIODevice::ReadOnly));
        QVERIFY(stations.readAll().startsWith("[default__]\r\nGreenwich\r\n[Greenwich]\r\n"));
        QVERIFY(!GraphFrame);
    }

    // The main window is painted as soon as it is shown, before the
    // selection frame and the graphics window are made, with its toolbar as
    // it stays once they are; all of them exist
    // once the start-up returns, before the event loop serves any input.
    void mainWindowIsPaintedBeforeTheSelectionFrameIsMade()
    {
        FirstPaintWatch watch;
        qApp->installEventFilter(&watch);
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.painted);
        QVERIFY(!watch.selectionFrameAtFirstPaint);
        QVERIFY(!watch.graphFrameAtFirstPaint);
        // The first picture is the one the finished start-up shows.
        QVERIFY(watch.selectionCommandAtFirstPaint);
        QVERIFY(SelectionFrame && SelectionFrame->isVisible());
        QVERIFY(GraphFrame && !GraphFrame->isVisible());
        app.exitInstance();
    }

    // A station.ini the user made read-only is not replaced at exit: the
    // refusal is told, the file keeps its bytes, and the exit status is 1
    // so that a script running the program can tell.
    void readOnlyStationFileIsLeftAsItWasAtExit()
    {
        const QByteArray stations = "[default__]\r\nHome\r\n[Home]\r\n48\xc2\xb0"
                                    "50'11\"\r\n02\xc2\xb0"
                                    "20'14\"\r\n"
                                    "France\r\n67\r\n60\r\n1\r\n3,5,1,2,0,60\r\n10,5,1,3,0,0\r\n[end]\r\n";
        {
            QFile file(folders.stationFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stations);
        }
        QVERIFY(QFile::setPermissions(folders.stationFile(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            Stations["Greenwich"] = StationRecord {};
            QCOMPARE(app.exitInstance(), 1);
        }
        QFile::setPermissions(folders.stationFile(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(folders.prompt.messages.size(), 1);
        QCOMPARE(folders.prompt.messages[0],
                 QString("The stations could not be written to %1:\n%1 is read-only; it is left as it was.")
                     .arg(folders.stationFile()));
        QFile file(folders.stationFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stations);
    }

    // A station.ini the user may write but not read is the user's file all
    // the same: the start says it could not be read and works with the
    // default station, and the exit leaves the file as it was, with status
    // 1. The run takes an ordinary user's rights, since root reads any file.
    void unreadableStationFileIsToldAndLeftAsItWas()
    {
        const QByteArray stations = "[default__]\r\nHome\r\n[Home]\r\n45 30 N\r\n7 15 E\r\nMy house\r\n"
                                    "250\r\n60\r\n0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n[end]\r\n";
        {
            QFile file(folders.stationFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stations);
        }
        const QByteArray path = QFile::encodeName(folders.stationFile());
        if (::geteuid() == 0) {
            // The ordinary user owns the folders and what is in them.
            for (const QString& folder : {folders.work.path(), folders.config.path()}) {
                const std::filesystem::path top(QFile::encodeName(folder).toStdString());
                QCOMPARE(::lchown(top.c_str(), 65534, 65534), 0);
                for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
                    QCOMPARE(::lchown(entry.path().c_str(), 65534, 65534), 0);
            }
        }
        QCOMPARE(::chmod(path.constData(), 0200), 0);
        int exitStatus = -1;
        {
            testing_support::OrdinaryUserFileRights ordinary;
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QCOMPARE(CurrentStationName, std::string("Paris Observatory"));
            QCOMPARE(CurrentStationRecord().altitude, 67);
            Stations["Greenwich"] = StationRecord {};
            exitStatus = app.exitInstance();
        }
        QCOMPARE(::chmod(path.constData(), 0600), 0);
        QCOMPARE(exitStatus, 1);
        const QString file = folders.stationFile();
        QCOMPARE(folders.prompt.messages,
                 (QStringList {QString("The stations could not be read from %1:\n%1 cannot be opened.\n"
                                       "The program works with the default station, Paris Observatory, "
                                       "and leaves the file as it is.")
                                   .arg(file),
                               QString("The stations could not be written to %1:\n%1 could not be read at "
                                       "start; it is left as it was.")
                                   .arg(file)}));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), stations);
        QCOMPARE(QDir(folders.work.path()).entryList(QDir::Files), QStringList {"station.ini"});
    }

    // A station.ini larger than the memory is not read into it: the start
    // says so and works with the default station, and the exit leaves the
    // file as it was, with status 1.
    void stationFileLargerThanTheMemoryIsToldAndLeftAsItWas()
    {
        const std::string path = QFile::encodeName(folders.stationFile()).toStdString();
        const std::string head = "[default__]\r\nHome\r\n";
        QVERIFY(testing_support::MakeFileLargerThanTheMemory(path, head));
        const auto size = static_cast<qint64>(testing_support::MoreThanTheMemoryBytes());
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QCOMPARE(CurrentStationName, std::string("Paris Observatory"));
            QCOMPARE(app.exitInstance(), 1);
        }
        const QString file = folders.stationFile();
        QCOMPARE(folders.prompt.messages,
                 (QStringList {QString("The stations could not be read from %1:\n%1 is too large to be read "
                                       "(more than 4 MB).\nThe program works with the default station, Paris "
                                       "Observatory, and leaves the file as it is.")
                                   .arg(file),
                               QString("The stations could not be written to %1:\n%1 could not be read at "
                                       "start; it is left as it was.")
                                   .arg(file)}));
        QFile kept(file);
        QCOMPARE(kept.size(), size);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(64), QByteArray::fromStdString(head) + QByteArray(64 - head.size(), '\0'));
        kept.close();
        QFile::remove(file);
    }

    // The settings file larger than the memory is not read into it: the
    // program starts with the default settings, says so, and leaves the
    // file as it was at exit, with status 1.
    void settingsFileLargerThanTheMemoryIsToldAndLeftAsItWas()
    {
        QVERIFY(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
        const std::string head = "[Kelvane8]\r\nDefSteps=25\r\n";
        QVERIFY(
            testing_support::MakeFileLargerThanTheMemory(QFile::encodeName(iniPath()).toStdString(), head));
        const auto size = static_cast<qint64>(testing_support::MoreThanTheMemoryBytes());
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QCOMPARE(StepCount.current, 10);
            QCOMPARE(app.exitInstance(), 1);
        }
        QCOMPARE(folders.prompt.messages,
                 (QStringList {QString("The settings could not be read from %1:\n%1 is too large to be read "
                                       "(more than 4 MB).\nThe program starts with the default settings and "
                                       "leaves the file as it is.")
                                   .arg(iniPath()),
                               QString("The settings could not be written to %1:\n%1 could not be read at "
                                       "start; it is left as it was.")
                                   .arg(iniPath())}));
        QFile kept(iniPath());
        QCOMPARE(kept.size(), size);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(64), QByteArray::fromStdString(head) + QByteArray(64 - head.size(), '\0'));
    }

    // The settings file is a pipe: the start does not wait for a writer
    // (the watchdog releases a reader that waits, and the test then fails),
    // it says the file could not be read and starts with the defaults, and
    // the exit leaves the pipe as it was, with status 1.
    void settingsFileThatIsAPipeIsRefusedWithoutWaiting()
    {
        QVERIFY(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
        bool released = false;
        int exitStatus = -1;
        {
            testing_support::PipeRelease release(iniPath(), std::chrono::milliseconds(3000));
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            released = release.released();
            QCOMPARE(StepCount.current, 10);
            exitStatus = app.exitInstance();
        }
        QVERIFY2(!released, "the start waited on the pipe for a writer");
        QCOMPARE(exitStatus, 1);
        QCOMPARE(
            folders.prompt.messages,
            (QStringList {QString("The settings could not be read from %1:\n%1 is not a regular file; only "
                                  "a file that ends can be read.\nThe program starts with the default "
                                  "settings and leaves the file as it is.")
                              .arg(iniPath()),
                          QString("The settings could not be written to %1:\n%1 could not be read at "
                                  "start; it is left as it was.")
                              .arg(iniPath())}));
        struct stat status { };
        QVERIFY(::lstat(QFile::encodeName(iniPath()).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }

    // A full disk at exit: station.ini and the settings keep their bytes,
    // both failures are told, and the exit status is 1. The next exit,
    // with room on the disk, is clean again: status 0.
    void aFullDiskAtExitEndsWithStatusOne()
    {
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QCOMPARE(app.exitInstance(), 0);
        }
        QFile stations(folders.stationFile());
        QVERIFY(stations.open(QIODevice::ReadOnly));
        const QByteArray stationBytes = stations.readAll();
        stations.close();
        QFile settings(iniPath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray settingsBytes = settings.readAll();
        settings.close();
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            Stations["Greenwich"] = StationRecord {};
            DefaultStationName = "Greenwich";
            FailingWriteStep full(WriteStep::Write, ENOSPC);
            ScopedWriteFaults faults(full);
            QCOMPARE(app.exitInstance(), 1);
        }
        QCOMPARE(folders.prompt.messages.size(), 2);
        QVERIFY(folders.prompt.messages[0].startsWith("The stations could not be written"));
        QVERIFY(folders.prompt.messages[1].startsWith("The settings could not be written"));
        QVERIFY(stations.open(QIODevice::ReadOnly));
        QCOMPARE(stations.readAll(), stationBytes);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), settingsBytes);
    }

    // A station.ini that is a link in a loop (station.ini -> loop2 ->
    // station.ini) names no file: the start cannot read it nor make the
    // default file, the exit cannot write it, each says so, and both links
    // stay as they were.
    void stationFileInALoopOfLinksIsLeftAsItWas()
    {
        const QString loop2 = folders.work.filePath("loop2");
        QVERIFY(QFile::link(folders.stationFile(), loop2));
        QVERIFY(QFile::link(loop2, folders.stationFile()));
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            Stations["Greenwich"] = StationRecord {};
            QCOMPARE(app.exitInstance(), 1);
        }
        const QString refusal = QString("The stations could not be written to %1:\n%1 cannot be opened.")
                                    .arg(folders.stationFile());
        QCOMPARE(folders.prompt.messages, (QStringList {refusal, refusal}));
        QCOMPARE(QFileInfo(folders.stationFile()).symLinkTarget(), loop2);
        QCOMPARE(QFileInfo(loop2).symLinkTarget(), folders.stationFile());
        QVERIFY(QFileInfo(folders.stationFile()).isSymLink() && QFileInfo(loop2).isSymLink());
        QFile::remove(folders.stationFile());
        QFile::remove(loop2);
    }

    // Started from a shared folder (mode 1777, as the system's temporary
    // folder is), the program works there; another user's link named
    // station.ini that leads to a file of this user is not written through
    // at exit: the refusal is told, the exit status is 1, the file keeps
    // its bytes and the link stays.
    void anotherUsersLinkAsStationFileIsNotWrittenThrough()
    {
        if (!testing_support::CanActAsAnotherUser())
            QSKIP("a link of another user can only be made as root");
        QTemporaryDir victimFolder;
        const QString victim = victimFolder.filePath("notes.txt");
        const QByteArray notes = "[default__]\r\nHome\r\n[end]\r\nthe user's own notes\r\n";
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(notes);
        }
        // The shared folder is this user's, as the system's temporary
        // folder is root's.
        const QByteArray work = QFile::encodeName(folders.work.path());
        QCOMPARE(::chown(work.constData(), ::geteuid(), ::getegid()), 0);
        QCOMPARE(::chmod(work.constData(), 01777), 0);
        QVERIFY(testing_support::MakeOtherUsersLink(QFile::encodeName(victim).toStdString(),
                                                    QFile::encodeName(folders.stationFile()).toStdString()));
        // Where the kernel's own protected links are turned on, it does not
        // let the start read through the link either.
        const int readable = ::open(QFile::encodeName(folders.stationFile()).constData(), O_RDONLY);
        const bool kernelFollows = readable >= 0;
        if (readable >= 0)
            ::close(readable);
        int exitCode = 0;
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            Stations["Greenwich"] = StationRecord {};
            exitCode = app.exitInstance();
        }
        QCOMPARE(::chmod(work.constData(), 0700), 0);
        QCOMPARE(exitCode, 1);
        const QString refusal = QString("The stations could not be written to %1:\n%1 is a link owned by "
                                        "another user; nothing was written.")
                                    .arg(folders.stationFile());
        if (kernelFollows)
            QCOMPARE(folders.prompt.messages, QStringList {refusal});
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);
        QCOMPARE(QFileInfo(folders.stationFile()).symLinkTarget(), victim);
        QCOMPARE(QDir(folders.work.path()).entryList(QDir::Files | QDir::System),
                 QStringList {"station.ini"});
        QFile::remove(folders.stationFile());
    }

    // A save cut short (killed, crashed) leaves its temporary file beside
    // the target. The next start removes those of ended processes from the
    // working folder and the settings folder; another instance's (this
    // process stands for one still writing) and other files stay, a user's
    // file that merely looks like a temporary too.
    void startRemovesTheTemporariesOfEndedSaves()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
        const QString stale = folders.work.filePath(QString("station.ini.kelvane-tmp-%1-0-4711").arg(child));
        const QString staleSettings = iniPath() + QString(".kelvane-tmp-%1-3-17").arg(child);
        const QString live = folders.work.filePath(QString("sheet.txt.kelvane-tmp-%1-0-1").arg(::getpid()));
        const QString scratch = folders.work.filePath("GetStringsTmp");
        const QString report = folders.work.filePath("report.tmp-2024-06-01");
        for (const QString& path : {stale, staleSettings, live, scratch, report}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("cut short");
        }
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QVERIFY(!QFile::exists(stale));
            QVERIFY(!QFile::exists(staleSettings));
            QVERIFY(QFile::exists(live));
            QVERIFY(QFile::exists(scratch));
            QVERIFY(QFile::exists(report));
            app.exitInstance();
        }
        QFile::remove(live);
        QFile::remove(scratch);
        QFile::remove(report);
    }

    void exitCommandEndsTheEventLoop()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        QTimer::singleShot(0, [&app] { app.mainFrame()->command(Command::Exit)->trigger(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!app.mainFrame()->isVisible());
        app.exitInstance();
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("astro/showCmd").toString(),
                 QString("3"));
    }

    void unregisterYesRemovesTheSettingsFileAtExit()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        folders.prompt.answers = {true};
        app.mainFrame()->command(Command::Unregister)->trigger();
        QCOMPARE(folders.prompt.questions.size(), 1);
        QVERIFY(folders.prompt.questions[0].startsWith("This command will remove all settings and\r\n"));
        QCOMPARE(UnregisterOnExit, 1);
        QVERIFY(QFile::exists(iniPath()));
        app.exitInstance();
        QVERIFY(!QFile::exists(iniPath()));
        QVERIFY(QFile::exists(folders.work.filePath("station.ini")));
    }

    void unregisterNoKeepsTheSettings()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        folders.prompt.answers = {false};
        app.mainFrame()->command(Command::Unregister)->trigger();
        QCOMPARE(UnregisterOnExit, 0);
        app.exitInstance();
        QVERIFY(QFile::exists(iniPath()));
    }

    void timingsToggleSurvivesARestart()
    {
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QAction* timings = app.mainFrame()->command(Command::Timings);
            QVERIFY(timings->isChecked());
            timings->trigger();
            QCOMPARE(TimingsEnabled, 0);
            QVERIFY(!timings->isChecked());
            app.exitInstance();
        }
        KelvaneApp again(OpenUserProfile());
        QVERIFY(again.initInstance());
        QCOMPARE(TimingsEnabled, 0);
        again.exitInstance();
    }

    void closeAllGridsClosesEveryWorksheet()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        for (int i = 1; i <= 3; ++i)
            app.mainFrame()->addWorksheetWindow(new QLabel("sheet"), QString("Kelvan%1").arg(i));
        app.mainFrame()->command(Command::CloseAllGrids)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(app.mainFrame()->worksheetArea()->subWindowList().isEmpty());
        QVERIFY(folders.prompt.questions.isEmpty());
        app.exitInstance();
    }

    void helpTopicsGoToTheHelpWindow()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        app.mainFrame()->command(Command::HelpTopics)->trigger();
        app.mainFrame()->command(Command::SelectionHelp)->trigger();
        QCOMPARE(folders.help.topics, (QStringList{"Kelvane.htm", "Selection.htm"}));
        QVERIFY(QFile::exists(BuiltInHelpFolder() + "/Selection.htm"));
        app.exitInstance();
    }

    void missingHelpSaysSoOnceAndHelpDoesNothing()
    {
        QTemporaryDir noHelp;
        KelvaneApp app(OpenUserProfile(), noHelp.path());
        QVERIFY(app.initInstance());
        QCOMPARE(folders.prompt.messages.size(), 1);
        QVERIFY(folders.prompt.messages[0].contains("No Help available"));
        app.mainFrame()->command(Command::HelpTopics)->trigger();
        QVERIFY(folders.help.topics.isEmpty());
        QCOMPARE(folders.prompt.messages.size(), 1);
        app.exitInstance();
    }

    void aboutShowsTheVersionLine()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        QString title;
        QString version;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            if (auto* line = dialog->findChild<QLabel*>("versionLine"))
                version = line->text();
            dialog->accept();
        });
        app.mainFrame()->command(Command::About)->trigger();
        QCOMPARE(title, QString("About Kelvane"));
        QVERIFY(version.startsWith("Kelvane Version"));
        app.exitInstance();
    }

    void missingWorkingFolderFallsBackToTheCurrentOne()
    {
        {
            QSettings ini(iniPath(), QSettings::IniFormat);
            ini.setValue("Kelvane8/working", "C:\\Kelvane");
        }
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        QCOMPARE(QString::fromStdString(WorkingFolder), folders.work.path());
        app.exitInstance();
        QVERIFY(QFile::exists(folders.work.filePath("station.ini")));
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("Kelvane8/working").toString(),
                 QString("C:\\Kelvane"));
    }

    // A working folder whose name is not UTF-8 (Latin-1 "caf\xe9", as an
    // older system names it) is kept as its bytes: the first start makes
    // its station.ini there, and the stored folder names it again, so a
    // later start from elsewhere reads there the stations the first one
    // wrote. A file named in it, the JPL file's, is stored as its bytes too.
    void aWorkingFolderNamedInLatin1IsKeptAsItsBytes()
    {
        const std::string work = QFile::encodeName(folders.work.path()).toStdString();
        const std::string latin1 = work + "/caf\xe9";
        QCOMPARE(::mkdir(latin1.c_str(), 0700), 0);
        QCOMPARE(::chdir(latin1.c_str()), 0);
        int firstExit = -1;
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QCOMPARE(WorkingFolder, latin1);
            Stations["Greenwich"] = StationRecord {};
            JplFilePath = latin1 + "/de405.bin";
            firstExit = app.exitInstance();
        }
        QCOMPARE(::chdir(work.c_str()), 0);
        QCOMPARE(firstExit, 0);
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        const std::string stationFile = latin1 + "/station.ini";
        struct stat status { };
        QCOMPARE(::stat(stationFile.c_str(), &status), 0);
        {
            KelvaneApp app(OpenUserProfile());
            QVERIFY(app.initInstance());
            QCOMPARE(WorkingFolder, latin1);
            QVERIFY(Stations.count("Greenwich") == 1);
            QCOMPARE(JplFilePath, latin1 + "/de405.bin");
            QCOMPARE(app.exitInstance(), 0);
        }
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(!QFile::exists(folders.stationFile()));
        QCOMPARE(::unlink(stationFile.c_str()), 0);
        QCOMPARE(::rmdir(latin1.c_str()), 0);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_qtest.moc"
