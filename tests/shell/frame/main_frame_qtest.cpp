#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/window_placement.h"

#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "shell/frame/help_topics.h"
#include "platform/print_service.h"
#include "platform/profile_settings.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "grid/grid_sheet_state.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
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
        // The open windows follow the four commands.
        QCOMPARE(ItemsOf(frame, "&Window"), (QStringList{"&Cascade", "Tile &Horizontal", "Tine &Vertical",
                                                         "Close All Grids", "", "&1 Kelvan1"}));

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
                       Command::Graph, Command::ImportTextFile,
                       Command::Copy, Command::PageWhen, Command::WindowCascade})
            QVERIFY2(!frame.command(id)->isEnabled(), qPrintable(QString::number(id)));
        // "Selection sheet" has no rule of its own: live from the start.
        QVERIFY(frame.command(Command::SelectionSheet)->isEnabled());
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

    void cascadeKeepsUsefulSizes()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        frame.resize(900, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        for (int i = 1; i <= 3; ++i)
            frame.addWorksheetWindow(new QLabel("sheet"), QString("Kelvan%1").arg(i));
        frame.command(Command::WindowCascade)->trigger();
        const QSize area = frame.worksheetArea()->viewport()->size();
        const QList<QMdiSubWindow*> windows = frame.worksheetArea()->subWindowList();
        for (int i = 0; i < windows.size(); ++i) {
            QVERIFY(!windows[i]->isMaximized());
            QVERIFY2(windows[i]->width() >= area.width() * 2 / 3, qPrintable(QString::number(windows[i]->width())));
            QVERIFY2(windows[i]->height() >= area.height() * 2 / 3, qPrintable(QString::number(windows[i]->height())));
            if (i > 0) {
                QVERIFY(windows[i]->x() > windows[i - 1]->x());
                QVERIFY(windows[i]->y() > windows[i - 1]->y());
            }
        }
        QCOMPARE(frame.worksheetArea()->activeSubWindow(), windows.last());
    }

    void windowMenuListsTheWindowsAndTheKeysMoveOn()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        for (int i = 1; i <= 3; ++i)
            frame.addWorksheetWindow(new QLabel("sheet"), QString("Kelvan%1").arg(i));
        QMdiArea& area = *frame.worksheetArea();
        const QList<QMdiSubWindow*> windows = area.subWindowList();
        const QStringList items = ItemsOf(frame, "&Window");
        QCOMPARE(items.mid(4), (QStringList{"", "&1 Kelvan1", "&2 Kelvan2", "&3 Kelvan3"}));
        QCOMPARE(frame.command(Command::NextPane)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
        QCOMPARE(frame.command(Command::PreviousPane)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
        QCOMPARE(area.activeSubWindow(), windows[2]);
        frame.command(Command::NextPane)->trigger();
        QCOMPARE(area.activeSubWindow(), windows[0]);
        frame.command(Command::PreviousPane)->trigger();
        QCOMPARE(area.activeSubWindow(), windows[2]);

        // Choosing a listed window activates it, and the list shows it checked.
        QMenu* windowMenu = nullptr;
        for (QAction* action : frame.menuBar()->actions()) {
            if (action->text() == "&Window")
                windowMenu = action->menu();
        }
        QVERIFY(windowMenu);
        windowMenu->actions()[6]->trigger();
        QCOMPARE(area.activeSubWindow(), windows[1]);
        QVERIFY(windowMenu->actions()[6]->isChecked());
        QVERIFY(!windowMenu->actions()[7]->isChecked());

        windows[0]->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(ItemsOf(frame, "&Window").mid(4), (QStringList{"", "&1 Kelvan2", "&2 Kelvan3"}));
    }

    // Open and a dropped file give an empty worksheet named after the file,
    // and the file itself is never written.
    void openAndDroppedFilesGiveEmptyWorksheets()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("saved.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Title\r\n");
        }
        RecordingFileChooser chooser;
        ScopedFileChooser scopedChooser(chooser);
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        ConnectWorksheetCommands(frame);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QMdiArea& area = *frame.worksheetArea();

        chooser.answers << path;
        QVERIFY(frame.command(Command::FileOpen)->isEnabled());
        frame.command(Command::FileOpen)->trigger();
        QCOMPARE(area.subWindowList().size(), 1);
        QCOMPARE(area.subWindowList()[0]->windowTitle(), QString("saved.txt"));
        CKelvaneView* view = ActiveWorksheetView();
        QVERIFY(view);
        QVERIFY(view->document().pathName.isEmpty());
        QCOMPARE(view->grid().currentSheet->rowCount, 0);

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &drop);
        QCOMPARE(area.subWindowList().size(), 2);
        QCOMPARE(area.activeSubWindow()->windowTitle(), QString("saved.txt"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Title\r\n"));
    }

    // Help asked from a modal dialog opens in front of the dialog.
    void helpFromADialogBelongsToTheDialog()
    {
        RecordingHelpViewer help;
        ScopedHelpViewer scoped(help);
        HelpFilePath = QStringLiteral(":/help");
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        frame.show();
        ShowHelpTopic("Kelvane.htm");
        QCOMPARE(help.owners.last(), static_cast<QWidget*>(&frame));
        QDialog dialog(&frame);
        QTimer::singleShot(0, &dialog, [&dialog] {
            ShowHelpTopic("Menus.htm");
            dialog.accept();
        });
        dialog.exec();
        QCOMPARE(help.topics.last(), QString("Menus.htm"));
        QCOMPARE(help.owners.last(), static_cast<QWidget*>(&dialog));
        HelpFilePath.clear();
    }

    void printSetupOpensThePrinterSetUp()
    {
        QTemporaryDir dir;
        PdfPrintService printing(dir.filePath("out.pdf"));
        ScopedPrintService scoped(printing);
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        ConnectWorksheetCommands(frame);
        frame.command(Command::PrintSetup)->trigger();
        QCOMPARE(printing.setUps, 1);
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
