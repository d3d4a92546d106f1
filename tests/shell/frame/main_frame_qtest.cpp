#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/window_placement.h"

#include "platform/profile_settings.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

QStringList MenuTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

QStringList ItemsOf(QMainWindow& window, const QString& title)
{
    QStringList items;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title && action->menu()) {
            for (QAction* item : action->menu()->actions())
                items << item->text();
        }
    }
    return items;
}

} // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetSettingsToDefaults();
        WorksheetComputed = 0;
        GraphAvailable = 0;
        SelectionFrame = nullptr;
    }

    void noWorksheetShowsTheFrameMenus()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        QCOMPARE(MenuTitles(frame), (QStringList{"&File", "&View", "&Help"}));
        QCOMPARE(ItemsOf(frame, "&File"), (QStringList{"P&rint\tCtrl+P", "Unregister", "E&xit"}));
        QCOMPARE(ItemsOf(frame, "&View"),
                 (QStringList{"&Timings", "Selection On Top", "Unit separators"}));
        QCOMPARE(ItemsOf(frame, "&Help"), (QStringList{"&Help Topics", "&About Kelvane..."}));
    }

    void closesWithWorksheetsStillOpen()
    {
        MemoryProfileSettings profile;
        auto frame = std::make_unique<MainFrameWindow>(profile);
        frame->show();
        frame->addWorksheetWindow(new QLabel("first"), "Kelvan1");
        frame->addWorksheetWindow(new QLabel("second"), "Kelvan2");
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame.reset();  // the open worksheets go with the frame
        QVERIFY(MainFrame == nullptr);
    }

    void activeWorksheetShowsTheWorksheetMenus()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        frame.show();
        QMdiSubWindow* sheet = frame.addWorksheetWindow(new QLabel("sheet"), "Kelvan1");
        QVERIFY(sheet->isMaximized());
        QCOMPARE(sheet->windowTitle(), QString("Kelvan1"));
        QCOMPARE(MenuTitles(frame), (QStringList{"&File", "&Edit", "&View", "&Window", "&Help"}));
        QCOMPARE(ItemsOf(frame, "&File"),
                 (QStringList{"&Close\tCtrl+F4", "&Save\tCtrl+S", "Append", "Save &As...",
                              "Import text file", "&Print...\tCtrl+P", "Unregister", "E&xit"}));
        QCOMPARE(ItemsOf(frame, "&Edit"), (QStringList{"Copy\tCtrl+C", "Select All\tCtrl +A"}));
        QCOMPARE(ItemsOf(frame, "&View"),
                 (QStringList{"Grid\tF5", "&Selection sheet\tF6", "Graph\tF7", "When\tCtrl+1",
                              "Where\tCtrl+2", "Ephemeris\tCtrl+3", "Minor Planets\tCtrl+4",
                              "Approximations\tCtrl+5", "Options\tCtrl+6", "&Timings",
                              "Selection On Top", "Unit separators", "Font size increase",
                              "Font size decrease"}));
        QCOMPARE(ItemsOf(frame, "&Window"),
                 (QStringList{"&Cascade", "Tile &Horizontal", "Tine &Vertical", "Close All Grids"}));

        frame.closeAllWorksheetWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(MenuTitles(frame), (QStringList{"&File", "&View", "&Help"}));
    }

    void shortcutsAndToolbar()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        QCOMPARE(frame.command(Command::Grid)->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(frame.command(Command::SelectionSheet)->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(frame.command(Command::Graph)->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(frame.command(Command::HelpTopics)->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(frame.command(Command::PageApproximations)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_5));
        QVERIFY(frame.command(Command::PageOptions)->shortcut().isEmpty());
        QCOMPARE(frame.command(Command::FileSave)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        auto* toolbar = frame.findChild<QToolBar*>();
        QVERIFY(toolbar);
        QList<int> ids;
        for (QAction* action : toolbar->actions())
            ids << (action->isSeparator() ? 0 : action->data().toInt());
        using namespace Command;
        QCOMPARE(ids, (QList<int>{FileSave, Append, FilePrint, 0, Grid, SelectionSheet,
                                  SelectionOnTop, Graph, 0, Timings, UnitSeparators, 0,
                                  PreviousWindow, NextWindow, 0, FontSizeDecrease,
                                  FontSizeIncrease, 0, SelectionHelp}));
        frame.setStatusPaneText("row 3, col 4");
        QCOMPARE(frame.statusPaneText(), QString("row 3, col 4"));
    }

    void commandStatesFollowTheirRules()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        for (int id : {Command::FileSave, Command::Append, Command::FilePrint, Command::Grid,
                       Command::Graph, Command::SelectionSheet, Command::ImportTextFile,
                       Command::Copy, Command::PageWhen, Command::WindowCascade})
            QVERIFY2(!frame.command(id)->isEnabled(), qPrintable(QString::number(id)));
        QVERIFY(frame.command(Command::SelectionOnTop)->isEnabled());
        QVERIFY(frame.command(Command::SelectionOnTop)->isChecked());  // HideSheetAfterRun 0

        frame.command(Command::SelectionOnTop)->trigger();
        QCOMPARE(HideSheetAfterRun, 1);
        QVERIFY(!frame.command(Command::SelectionOnTop)->isChecked());

        // Grid becomes live once a worksheet was computed, and stays so.
        WorksheetComputed = 1;
        frame.refreshCommandStates();
        QVERIFY(frame.command(Command::Grid)->isEnabled());
        frame.command(Command::Grid)->trigger();
        QCOMPARE(SheetVisible, 0);
        // Save needs its handler as well as a computed worksheet.
        QVERIFY(!frame.command(Command::FileSave)->isEnabled());
        bool saved = false;
        frame.setCommandHandler(Command::FileSave, [&saved] { saved = true; });
        QVERIFY(frame.command(Command::FileSave)->isEnabled());
        frame.command(Command::FileSave)->trigger();
        QVERIFY(saved);
    }

    void windowCommandsArrangeAndCloseWorksheets()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        frame.resize(900, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        for (int i = 1; i <= 3; ++i)
            frame.addWorksheetWindow(new QLabel("sheet"), QString("Kelvan%1").arg(i));
        QVERIFY(frame.command(Command::TileVertical)->isEnabled());

        frame.command(Command::TileVertical)->trigger();
        const QList<QMdiSubWindow*> windows = frame.worksheetArea()->subWindowList();
        const int width = frame.worksheetArea()->viewport()->width();
        for (QMdiSubWindow* window : windows) {
            QVERIFY(!window->isMaximized());
            QCOMPARE(window->height(), frame.worksheetArea()->viewport()->height());
            QVERIFY(qAbs(window->width() - width / 3) <= 1);
        }
        frame.command(Command::WindowTileHorizontal)->trigger();
        for (QMdiSubWindow* window : windows)
            QCOMPARE(window->width(), width);

        frame.command(Command::WindowCascade)->trigger();
        frame.closeAllWorksheetWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frame.worksheetArea()->subWindowList().isEmpty());
        QVERIFY(!frame.command(Command::TileVertical)->isEnabled());
    }

    void placementSurvivesCloseAndRestore()
    {
        MemoryProfileSettings profile;
        {
            MainFrameWindow frame(profile);
            frame.setGeometry(60, 70, 500, 400);
            frame.showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
            frame.close();
        }
        QCOMPARE(profile.read("astro", "showCmd").value_or(""), QString("1"));
        MainFrameWindow again(profile);
        QVERIFY(RestoreMainPlacement(again, profile));
        QVERIFY(!again.isMaximized());
        QCOMPARE(again.geometry(), QRect(60, 70, 500, 400));
    }

    void placementBeyondTheScreenIsPulledBack()
    {
        MemoryProfileSettings profile;
        for (auto [key, value] : {std::pair{"showCmd", 1}, {"flags", 0}, {"x1", 5000},
                                  {"y1", 10}, {"x2", 5400}, {"y2", 310}})
            profile.writeInt("astro", key, value);
        MainFrameWindow frame(profile);
        QVERIFY(RestoreMainPlacement(frame, profile));
        const QSize screen = frame.screen()->geometry().size();
        QCOMPARE(frame.geometry().left(), screen.width() - 32);
        QCOMPARE(frame.geometry().size(), QSize(400, 300));
    }
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_qtest.moc"
