// The main window closed while "Integrate" runs, with the program's own
// event loop going as in a user's session: the progress window says that
// the program will close, the run stops with the set left as it was, and
// the program ends once the run is over, its stations written as at every
// exit.
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/file/minor_planet_startup.h"
#include "minorplanets/pages/minor_planets_page.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "tests/minorplanets/pages/minor_planets_page_driver.h"
#include "tests/minorplanets/pages/page_button.h"
#include "tests/shell/app_test_folders.h"

#include "shell/frame/app_state.h"
#include "shell/frame/long_run_guard.h"
#include "shell/frame/main_frame.h"

#include "platform/file_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace minor_planet_tests;

// Ends the event loop of a program that stayed open.
constexpr int StayedOpen = 99;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the events queued to a run's own event loop (the one a long run
// waits in for its worker) while a run goes on, and calls `seen` with the
// count as each comes, before it is handled.
class EventsToTheRunsLoop : public QObject {
public:
    explicit EventsToTheRunsLoop(std::function<void(int)> seen) : seen_(std::move(seen))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && LongRunGuard::RunActive()
            && qobject_cast<QEventLoop*>(watched) != nullptr)
            seen_(++count_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> seen_;
    int count_ = 0;
};

// The whole program started as a user starts it, its installed set looked
// for beside the program, and on the "4-Minor Planets" page.
struct ProgramOnMinorPlanetsPage {
    ProgramOnMinorPlanetsPage()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        app = StartMainWindow();
        QVERIFY(app);
        page = ShowMinorPlanetsPage();
    }

    QTemporaryDir home;
    test_app::AppTestFolders folders;
    RecordingFileChooser files;
    ScopedFileChooser scopedFiles {files};
    LoadedSetStartup startup {
        QFileInfo(QStringLiteral(KELVANE_DEFAULT_MINOR_PLANETS)).absolutePath().toStdString()};
    ScopedMinorPlanetStartup installed {startup};
    std::unique_ptr<KelvaneApp> app;
    MinorPlanetsPage* page = nullptr;

    // A set of one body saved as `name` in the working folder and loaded,
    // and the page made ready for a run of one 5-day step forward: the
    // run's progress and its end are then the two events queued to its loop.
    QString loadOneStepRun(const QString& name)
    {
        const QString path = folders.work.filePath(name);
        SaveAndLoadSet(*page, files, path,
                       SetAtEpoch(2451545.0, {Record(101, "Inner", {CircularState(2.2, 0.5)}, 9.0, 0.15)}));
        page->stepsEdit()->setText(QStringLiteral("1"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("5.000"));
        return path;
    }
};

} // namespace

class CloseDuringRunTest : public QObject {
    Q_OBJECT
private slots:
    void aCloseDuringAnIntegrationEndsTheProgramAfterTheRun()
    {
        ProgramOnMinorPlanetsPage program;
        QVERIFY(program.page);
        auto* page = program.page;
        auto& folders = program.folders;
        auto& files = program.files;

        const QString path = folders.work.filePath(QStringLiteral("long.bin"));
        SaveAndLoadSet(*page, files, path, TwoCircularBodies());
        QCOMPARE(page->fileEdit()->text(), QString("long.bin (Not integrated)"));
        const QByteArray before = FileBytes(path);
        // A run of minutes, unless it stops.
        page->stepsEdit()->setText(QStringLiteral("3000"));
        page->direction()->button(1)->click();
        page->stepSize()->setCurrentText(QStringLiteral("1.000"));
        QVERIFY(QFile::remove(folders.stationFile()));
        folders.prompt.messages.clear();

        // Once the progress window is up, the main window is closed as its
        // close box closes it.
        QString labelAfterClose;
        bool closed = false;
        bool modalAtClose = true;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto* progress = page->findChild<QProgressDialog*>(QStringLiteral("integrationProgress"));
            if (closed || progress == nullptr || !progress->isVisible())
                return;
            closed = true;
            // No modal window holds the close box's request back: the
            // system's close reaches the main window as this one does.
            modalAtClose = QGuiApplication::modalWindow() != nullptr;
            MainFrame->close();
            labelAfterClose = progress->labelText();
        });
        poll.start();
        QTimer::singleShot(0, page, [page] { PageButton(*page, "Integrate")->click(); });
        QTimer::singleShot(240'000, [] { QCoreApplication::exit(StayedOpen); });
        const int loopResult = QApplication::exec();
        poll.stop();

        QVERIFY(closed);
        QVERIFY(!modalAtClose);
        QVERIFY2(labelAfterClose.contains(QStringLiteral("will close")), qPrintable(labelAfterClose));
        QCOMPARE(loopResult, 0);
        // A close is a Cancel: the set and its file are as they were, and
        // no box holds the exit up.
        QVERIFY(folders.prompt.messages.isEmpty());
        QVERIFY(LoadedMinorPlanetSet);
        QCOMPARE(LoadedMinorPlanetSet->integrated, 0);
        QCOMPARE(LoadedMinorPlanetSet->records[0].states.rows, 1);
        QCOMPARE(FileBytes(path), before);

        // What the program does after its event loop: the exit's saving.
        QCOMPARE(program.app->exitInstance(), 0);
        program.app.reset();
        QVERIFY(QFile::exists(folders.stationFile()));
    }

    // The main window closed just after the run's last check for a Cancel:
    // the run ends whole and its set is saved, and the program ends without
    // a box, which the closing would take away before it is read.
    void aCloseJustAfterAnIntegrationSavesItWithoutABox()
    {
        ProgramOnMinorPlanetsPage program;
        QVERIFY(program.page);
        auto* page = program.page;
        auto& folders = program.folders;

        const QString path = program.loadOneStepRun(QStringLiteral("short.bin"));
        QCOMPARE(page->fileEdit()->text(), QString("short.bin (Not integrated)"));
        folders.prompt.messages.clear();

        // The run's one block tells its progress and then its end, both
        // queued to the run's event loop by the worker once it has asked
        // for a Cancel for the last time: the close comes as the end is
        // handed over.
        EventsToTheRunsLoop watch([&](int count) {
            if (count == 2)
                MainFrame->close();
        });
        QTimer::singleShot(0, page, [page] { PageButton(*page, "Integrate")->click(); });
        QTimer::singleShot(240'000, [] { QCoreApplication::exit(StayedOpen); });
        const int loopResult = QApplication::exec();

        QCOMPARE(watch.count(), 2);
        QCOMPARE(loopResult, 0);
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(LoadedMinorPlanetSet);
        QCOMPARE(LoadedMinorPlanetSet->integrated, 1);
        MinorPlanetSet saved;
        QVERIFY(!LoadMinorPlanetFile(saved, path.toStdString()));
        QCOMPARE(saved.integrated, 1);
        QCOMPARE(saved.end, 2451645.0);
        QCOMPARE(program.app->exitInstance(), 0);
        program.app.reset();
    }

    // The same close, but the integrated set cannot be saved: the program
    // stays open and says why, for the run's work is not kept anywhere.
    void aCloseJustAfterAnIntegrationWhoseSaveFailsKeepsTheProgramOpen()
    {
        ProgramOnMinorPlanetsPage program;
        QVERIFY(program.page);
        auto* page = program.page;
        auto& folders = program.folders;

        const QString path = program.loadOneStepRun(QStringLiteral("readonly.bin"));
        const QByteArray before = FileBytes(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        folders.prompt.messages.clear();

        EventsToTheRunsLoop watch([&](int count) {
            if (count == 2)
                MainFrame->close();
        });
        // Once the box has been shown, any close still queued has had its
        // turn before this ends the loop.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            if (!folders.prompt.messages.isEmpty())
                QTimer::singleShot(300, [] { QCoreApplication::exit(StayedOpen); });
            if (!folders.prompt.messages.isEmpty())
                poll.stop();
        });
        poll.start();
        QTimer::singleShot(0, page, [page] { PageButton(*page, "Integrate")->click(); });
        QTimer::singleShot(240'000, [] { QCoreApplication::exit(StayedOpen + 1); });
        const int loopResult = QApplication::exec();

        QCOMPARE(watch.count(), 2);
        QCOMPARE(loopResult, StayedOpen);
        QVERIFY(MainFrame->isVisible());
        QCOMPARE(folders.prompt.messages.size(), 1);
        QVERIFY2(folders.prompt.messages[0].startsWith("Minor Planets : the integrated set could not be saved!"),
                 qPrintable(folders.prompt.messages[0]));
        QVERIFY(!LongRunGuard::CloseIsPending());
        QCOMPARE(FileBytes(path), before);
        // The run's work is still in the loaded set, to be saved elsewhere.
        QCOMPARE(LoadedMinorPlanetSet->integrated, 1);
        QCOMPARE(program.app->exitInstance(), 0);
        program.app.reset();
    }
};

QTEST_MAIN(CloseDuringRunTest)
#include "close_during_run_qtest.moc"
