#include "shell/frame/main_frame.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/help_topics.h"
#include "shell/frame/long_run_guard.h"
#include "shell/frame/tool_icons.h"
#include "shell/frame/window_placement.h"
#include "shell/frame/window_tiling.h"

#include "core/text/show_units.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

MainFrameWindow::MainFrameWindow(ProfileSettings& profile, QWidget* parent)
    : QMainWindow(parent), profile_(profile)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("Kelvane"));
    setWindowIcon(ProgramIcon());

    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);

    statusPane_ = new QLabel(this);
    statusPane_->setMinimumWidth(150);
    statusBar()->addPermanentWidget(statusPane_);
    statusBar()->showMessage(QStringLiteral("Ready"));

    buildCommands();
    buildMenus();
    buildToolbar();

    setCommandHandler(Command::Grid, [] { HideSelectionSheet(); });
    setCommandHandler(Command::SelectionSheet, [] { ShowSelectionSheet(); });
    setCommandHandler(Command::Graph, [] { ShowGraphWindow(); });
    setCommandHandler(Command::SelectionOnTop, [] { HideSheetAfterRun = HideSheetAfterRun ? 0 : 1; });
    setCommandHandler(Command::WindowCascade, [this] { cascadeWorksheetWindows(); });
    setCommandHandler(Command::WindowTileHorizontal, [this] { tileWorksheetWindows(false); });
    setCommandHandler(Command::TileVertical, [this] { tileWorksheetWindows(true); });
    setCommandHandler(Command::PreviousWindow, [this] { area_->activatePreviousSubWindow(); });
    setCommandHandler(Command::NextWindow, [this] { area_->activateNextSubWindow(); });
    setCommandHandler(Command::NextPane, [this] { area_->activateNextSubWindow(); });
    setCommandHandler(Command::PreviousPane, [this] { area_->activatePreviousSubWindow(); });
    setCommandHandler(Command::FileClose, [this] { area_->closeActiveSubWindow(); });
    setCommandHandler(Command::SelectionHelp, [] { ShowHelpTopic(QStringLiteral("Selection.htm")); });
    setCommandHandler(Command::HelpTopics, [] { ShowHelpTopic(QStringLiteral("Kelvane.htm")); });

    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        showMenusFor(active);
        refreshCommandStates();
        refreshWindowList();
    });
    showMenusFor(nullptr);
    refreshCommandStates();
    setAcceptDrops(true);
    MainFrame = this;
}

MainFrameWindow::~MainFrameWindow()
{
    // Worksheets still open are closed by the base destructor, after the
    // menus are gone: their activation must not reach the menus then.
    disconnect(area_, nullptr, this, nullptr);
    // Nor their own going, which would reach the commands already gone.
    for (QMdiSubWindow* window : area_->subWindowList())
        disconnect(window, nullptr, this, nullptr);
    if (MainFrame == this)
        MainFrame = nullptr;
}

QAction* MainFrameWindow::command(int id) const
{
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : found->second;
}

void MainFrameWindow::setCommandHandler(int id, std::function<void()> handler)
{
    handlers_[id] = std::move(handler);
    refreshCommandStates();
}

QAction* MainFrameWindow::addCommand(int id, const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setData(id);
    // Shortcuts work whichever menus are showing.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, id] {
        const auto handler = handlers_.find(id);
        if (handler != handlers_.end() && handler->second)
            handler->second();
        refreshCommandStates();
    });
    commands_[id] = action;
    return action;
}

void MainFrameWindow::buildCommands()
{
    using namespace Command;
    addCommand(FileClose, QStringLiteral("&Close\tCtrl+F4"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    addCommand(FileSave, QStringLiteral("&Save\tCtrl+S"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addCommand(Append, QStringLiteral("Append"));
    addCommand(FileSaveAs, QStringLiteral("Save &As..."));
    addCommand(ImportTextFile, QStringLiteral("Import text file"));
    addCommand(FilePrint, QStringLiteral("&Print...\tCtrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P));
    addCommand(Unregister, QStringLiteral("Unregister"));
    addCommand(Exit, QStringLiteral("E&xit"));
    addCommand(Copy, QStringLiteral("Copy\tCtrl+C"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addCommand(SelectAll, QStringLiteral("Select All\tCtrl +A"), QKeySequence(Qt::CTRL | Qt::Key_A));
    addCommand(Grid, QStringLiteral("Grid\tF5"), QKeySequence(Qt::Key_F5));
    addCommand(SelectionSheet, QStringLiteral("&Selection sheet\tF6"), QKeySequence(Qt::Key_F6));
    addCommand(Graph, QStringLiteral("Graph\tF7"), QKeySequence(Qt::Key_F7));
    addCommand(PageWhen, QStringLiteral("When\tCtrl+1"), QKeySequence(Qt::CTRL | Qt::Key_1));
    addCommand(PageWhere, QStringLiteral("Where\tCtrl+2"), QKeySequence(Qt::CTRL | Qt::Key_2));
    addCommand(PageEphemeris, QStringLiteral("Ephemeris\tCtrl+3"), QKeySequence(Qt::CTRL | Qt::Key_3));
    addCommand(PageMinorPlanets, QStringLiteral("Minor Planets\tCtrl+4"),
               QKeySequence(Qt::CTRL | Qt::Key_4));
    addCommand(PageApproximations, QStringLiteral("Approximations\tCtrl+5"),
               QKeySequence(Qt::CTRL | Qt::Key_5));
    // Ctrl+6 belongs to the selection sheet itself.
    addCommand(PageOptions, QStringLiteral("Options\tCtrl+6"));
    addCommand(GeneralOptions, QStringLiteral("General options"));
    addCommand(Timings, QStringLiteral("&Timings"))->setCheckable(true);
    addCommand(SelectionOnTop, QStringLiteral("Selection On Top"))->setCheckable(true);
    addCommand(UnitSeparators, QStringLiteral("Unit separators"))->setCheckable(true);
    addCommand(FontSizeIncrease, QStringLiteral("Font size increase"));
    addCommand(FontSizeDecrease, QStringLiteral("Font size decrease"));
    addCommand(WindowCascade, QStringLiteral("&Cascade"));
    addCommand(WindowTileHorizontal, QStringLiteral("Tile &Horizontal"));
    addCommand(TileVertical, QStringLiteral("Tine &Vertical"));
    addCommand(CloseAllGrids, QStringLiteral("Close All Grids"));
    addCommand(HelpTopics, QStringLiteral("&Help Topics"), QKeySequence(Qt::Key_F1));
    addCommand(About, QStringLiteral("&About Kelvane..."));
    addCommand(PreviousWindow, QStringLiteral("Previous window"));
    addCommand(NextWindow, QStringLiteral("Next window"));
    addCommand(NextPane, QStringLiteral("Next window\tCtrl+F6"), QKeySequence(Qt::CTRL | Qt::Key_F6));
    addCommand(PreviousPane, QStringLiteral("Previous window\tShift+F6"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    addCommand(SelectionHelp, QStringLiteral("Help on the selection sheets"));
    // Served without menu items: a dropped file opens, Print Setup comes
    // from the print dialogs.
    addCommand(FileOpen, QStringLiteral("&Open..."));
    addCommand(PrintSetup, QStringLiteral("P&rint Setup..."));

    command(PreviousWindow)->setToolTip(QStringLiteral("Previous worksheet"));
    command(NextWindow)->setToolTip(QStringLiteral("Next worksheet"));
}

void MainFrameWindow::refreshCommandStates()
{
    using namespace Command;
    const bool windowsOpen = !area_->subWindowList().isEmpty();
    for (const auto& [id, action] : commands_) {
        bool enabled = handlers_.count(id) != 0;
        switch (id) {
        case FileSave:
        case Append:
        case FilePrint:
        case Grid:
            enabled = enabled && WorksheetComputed != 0;
            break;
        case Graph:
            enabled = enabled && GraphAvailable != 0;
            break;
        case FileClose:
        case NextPane:
        case PreviousPane:
        case WindowCascade:
        case WindowTileHorizontal:
        case TileVertical:
            enabled = enabled && windowsOpen;
            break;
        case ImportTextFile:
            enabled = false;
            break;
        default:
            break;
        }
        action->setEnabled(enabled);
    }
    command(Timings)->setChecked(TimingsEnabled != 0);
    command(SelectionOnTop)->setChecked(HideSheetAfterRun == 0);
    command(UnitSeparators)->setChecked(ShowUnitsFlag);
}

QMdiSubWindow* MainFrameWindow::addWorksheetWindow(QWidget* view, const QString& title)
{
    QMdiSubWindow* frame = area_->addSubWindow(view);
    frame->setObjectName(QStringLiteral("CChildFrame"));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(title);
    frame->showMaximized();
    connect(frame, &QObject::destroyed, this, [this] {
        if (area_->subWindowList().isEmpty())
            showMenusFor(nullptr);
        refreshCommandStates();
        // The area forgets the window only after this signal.
        QMetaObject::invokeMethod(this, &MainFrameWindow::refreshWindowList, Qt::QueuedConnection);
    });
    connect(frame, &QWidget::windowTitleChanged, this, &MainFrameWindow::refreshWindowList);
    refreshCommandStates();
    refreshWindowList();
    return frame;
}

void MainFrameWindow::closeAllWorksheetWindows()
{
    area_->closeAllSubWindows();
    refreshCommandStates();
}

void MainFrameWindow::tileWorksheetWindows(bool vertical)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (!window->isMinimized() && window->isVisible())
            windows.append(window);
    }
    const std::vector<QRect> rects = TileRects(static_cast<int>(windows.size()),
                                               area_->viewport()->rect(),
                                               vertical ? TileDirection::Vertical
                                                        : TileDirection::Horizontal);
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(rects[static_cast<size_t>(i)]);
    }
}

void MainFrameWindow::cascadeWorksheetWindows()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (!window->isMinimized() && !window->isHidden())
            windows.append(window);
    }
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    const std::vector<QRect> rects = CascadeRects(static_cast<int>(windows.size()), area_->viewport()->rect(), step);
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(rects[static_cast<size_t>(i)]);
        windows[i]->raise();
    }
    if (!windows.isEmpty())
        area_->setActiveSubWindow(windows.last());
}

int MainFrameWindow::toolbarBottom() const
{
    const auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar"));
    const int below = toolbar && toolbar->isVisible() ? toolbar->geometry().bottom() + 1 : 0;
    return geometry().top() + below;
}

void MainFrameWindow::setStatusPaneText(const QString& text)
{
    statusPane_->setText(text);
    statusPane_->repaint();
}

QString MainFrameWindow::statusPaneText() const
{
    return statusPane_->text();
}

namespace {

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

void MainFrameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainFrameWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

void MainFrameWindow::closeEvent(QCloseEvent* event)
{
    // A close in the middle of a run cancels it and closes the window once
    // the run has ended, so that the exit saves a program at rest.
    if (LongRunGuard::RunActive()) {
        event->ignore();
        LongRunGuard::CloseAfterRun(this);
        return;
    }
    SaveMainPlacement(*this, profile_);
    event->accept();
    emit closed();
}
