// The main window's two menu sets and its toolbar.
#include "shell/frame/main_frame.h"

#include "shell/frame/command_ids.h"
#include "shell/frame/tool_icons.h"

#include <QAction>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

namespace {

QMenu* MakeMenu(QWidget* owner, const QString& title, std::initializer_list<QAction*> items)
{
    auto* menu = new QMenu(title, owner);
    for (QAction* item : items)
        menu->addAction(item);
    return menu;
}

} // namespace

void MainFrameWindow::buildMenus()
{
    using namespace Command;
    auto c = [this](int id) { return command(id); };

    // While no worksheet is open.
    frameMenus_ = {
        MakeMenu(this, QStringLiteral("&File"), {c(FilePrint), c(Unregister), c(Exit)}),
        MakeMenu(this, QStringLiteral("&View"), {c(Timings), c(SelectionOnTop), c(UnitSeparators)}),
        MakeMenu(this, QStringLiteral("&Help"), {c(HelpTopics), c(About)}),
    };
    // While a worksheet window is active.
    worksheetMenus_ = {
        MakeMenu(this, QStringLiteral("&File"),
                 {c(FileClose), c(FileSave), c(Append), c(FileSaveAs), c(ImportTextFile),
                  c(FilePrint), c(Unregister), c(Exit)}),
        MakeMenu(this, QStringLiteral("&Edit"), {c(Copy), c(SelectAll)}),
        MakeMenu(this, QStringLiteral("&View"),
                 {c(Grid), c(SelectionSheet), c(Graph), c(PageWhen), c(PageWhere),
                  c(PageEphemeris), c(PageMinorPlanets), c(PageApproximations), c(PageOptions),
                  c(Timings), c(SelectionOnTop), c(UnitSeparators), c(FontSizeIncrease),
                  c(FontSizeDecrease)}),
        MakeMenu(this, QStringLiteral("&Window"),
                 {c(WindowCascade), c(WindowTileHorizontal), c(TileVertical), c(CloseAllGrids)}),
        MakeMenu(this, QStringLiteral("&Help"), {c(HelpTopics), c(About)}),
    };
    windowMenu_ = worksheetMenus_[3];
    for (QMenu* menu : frameMenus_ + worksheetMenus_)
        connect(menu, &QMenu::aboutToShow, this, &MainFrameWindow::refreshCommandStates);
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainFrameWindow::refreshWindowList);
}

void MainFrameWindow::refreshWindowList()
{
    for (QAction* action : windowListActions_) {
        windowMenu_->removeAction(action);
        delete action;
    }
    windowListActions_.clear();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : worksheetArea()->subWindowList()) {
        if (!window->isHidden())  // a closed window is hidden until it goes
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    windowListActions_.append(windowMenu_->addSeparator());
    QMdiSubWindow* active = worksheetArea()->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QAction* item = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == active);
        QPointer<QMdiSubWindow> target(window);
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                worksheetArea()->setActiveSubWindow(target);
        });
        windowListActions_.append(item);
    }
}

void MainFrameWindow::showMenusFor(QMdiSubWindow* active)
{
    menuBar()->clear();
    for (QMenu* menu : active ? worksheetMenus_ : frameMenus_)
        menuBar()->addMenu(menu);
    // One print command, worded as each menu has it.
    command(Command::FilePrint)
        ->setText(active ? QStringLiteral("&Print...\tCtrl+P") : QStringLiteral("P&rint\tCtrl+P"));
}

void MainFrameWindow::buildToolbar()
{
    using namespace Command;
    QToolBar* toolbar = addToolBar(QStringLiteral("Toolbar"));
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setIconSize(QSize(24, 24));
    const int buttons[] = {FileSave, Append, FilePrint, 0, Grid, SelectionSheet, SelectionOnTop,
                           Graph, 0, Timings, UnitSeparators, 0, PreviousWindow, NextWindow, 0,
                           FontSizeDecrease, FontSizeIncrease, 0, SelectionHelp};
    for (int id : buttons) {
        if (id == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = command(id);
        action->setIcon(ToolbarIcon(id));
        toolbar->addAction(action);
    }
}
