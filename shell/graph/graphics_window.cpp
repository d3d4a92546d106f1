#include "shell/graph/graphics_window.h"

#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/graph/graph_command_ids.h"
#include "shell/graph/graph_curves.h"
#include "shell/graph/graph_view.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/tool_icons.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// The main window's commands that the graphics window offers too.
const int ForwardedCommands[] = {Command::PageWhen,          Command::PageWhere,  Command::PageEphemeris,
                                 Command::PageMinorPlanets,  Command::PageApproximations,
                                 Command::PageOptions,       Command::About,      Command::Exit};

void TriggerMainCommand(int id)
{
    if (!MainFrame)
        return;
    QAction* action = MainFrame->command(id);
    if (action && action->isEnabled())
        action->trigger();
}

} // namespace

GRFrame::GRFrame(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("GRFrame"));
    setWindowTitle(QStringLiteral("Graphics"));
    setWindowIcon(ProgramIcon());
    view_ = new GrView(this);
    setCentralWidget(view_);

    for (QLabel*& pane : panes_) {
        pane = new QLabel(this);
        pane->setMinimumWidth(200);
        statusBar()->addPermanentWidget(pane);
    }
    view_->setStatusPanes(panes_[0], panes_[1]);

    using namespace GraphCommand;
    addCommand(Print, QStringLiteral("Print"));
    addCommand(MenuPrint, QStringLiteral("&Print...\tCtrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P));
    addCommand(Exit, QStringLiteral("E&xit"));
    addCommand(Grid, QStringLiteral("Grid\tF5"), QKeySequence(Qt::Key_F5));
    addCommand(SelectionSheet, QStringLiteral("&Selection sheet\tF6"), QKeySequence(Qt::Key_F6));
    addCommand(Command::PageWhen, QStringLiteral("When"));
    addCommand(Command::PageWhere, QStringLiteral("Where"));
    addCommand(Command::PageEphemeris, QStringLiteral("Ephemeris"));
    addCommand(Command::PageMinorPlanets, QStringLiteral("Minor Planets"));
    addCommand(Command::PageApproximations, QStringLiteral("Approximations"));
    addCommand(Command::PageOptions, QStringLiteral("Options"));
    addCommand(RootOfBlue, QStringLiteral("Root of Blue curve ..."));
    addCommand(RootOfRed, QStringLiteral("Root of Red curve ..."));
    addCommand(ExtremumOfBlue, QStringLiteral("Extremum of Blue curve"));
    addCommand(ExtremumOfRed, QStringLiteral("Extremum of Red curve"));
    addCommand(Derivative, QStringLiteral("Derivative..."));
    addCommand(Help, QStringLiteral("&Help on Graphics"));
    addCommand(About, QStringLiteral("&About Kelvane..."));
    addCommand(Difference, QStringLiteral("Difference"));
    addCommand(Sum, QStringLiteral("Sum"));
    addCommand(ReadoutForm, QStringLiteral("Date or JD"));

    auto on = [this](int id, auto handler) { connect(command(id), &QAction::triggered, this, handler); };
    on(Print, [this] { view_->print(); });
    on(MenuPrint, [this] { view_->print(); });
    on(Grid, [this] {
        HideSelectionSheet();
        GraphHidden = 1;
        hide();
    });
    on(SelectionSheet, [] {
        HideGraphWindow();
        ShowSelectionSheet();
    });
    on(RootOfBlue, [this] { view_->findRoot(BlueCurve); });
    on(RootOfRed, [this] { view_->findRoot(RedCurve); });
    on(ExtremumOfBlue, [this] { view_->findExtremum(BlueCurve); });
    on(ExtremumOfRed, [this] { view_->findExtremum(RedCurve); });
    on(Derivative, [this] { view_->showDerivative(); });
    on(Help, [this] { view_->showHelp(); });
    on(Difference, [this] { view_->difference(); });
    on(Sum, [this] { view_->sum(); });
    on(ReadoutForm, [this] { view_->toggleReadoutForm(); });
    for (int id : ForwardedCommands)
        on(id, [id] { TriggerMainCommand(id); });

    buildMenus();
    buildToolbar();
    resize(640, 480);
}

QAction* GRFrame::command(int id) const
{
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : found->second;
}

QLabel* GRFrame::statusPane(int pane) const
{
    return pane == 1 || pane == 2 ? panes_[pane - 1] : nullptr;
}

QAction* GRFrame::addCommand(int id, const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setShortcut(shortcut);
    addAction(action);
    commands_[id] = action;
    return action;
}

void GRFrame::buildMenus()
{
    using namespace GraphCommand;
    auto menu = [this](const QString& title, std::initializer_list<int> ids) {
        QMenu* m = menuBar()->addMenu(title);
        for (int id : ids)
            m->addAction(command(id));
        connect(m, &QMenu::aboutToShow, this, &GRFrame::refreshForwardedCommands);
    };
    menu(QStringLiteral("&File"), {MenuPrint, Exit});
    menu(QStringLiteral("&View"), {Grid, SelectionSheet, Command::PageWhen, Command::PageWhere,
                                   Command::PageEphemeris, Command::PageMinorPlanets, Command::PageApproximations,
                                   Command::PageOptions});
    menu(QStringLiteral("Roots"), {RootOfBlue, RootOfRed, ExtremumOfBlue, ExtremumOfRed, Derivative});
    menu(QStringLiteral("&Help"), {Help, About});
}

void GRFrame::buildToolbar()
{
    using namespace GraphCommand;
    QToolBar* toolbar = addToolBar(QStringLiteral("Graphics"));
    toolbar->setObjectName(QStringLiteral("GraphicsToolbar"));
    const int buttons[] = {Print, 0, Grid, SelectionSheet, 0, Difference, Sum, 0, ReadoutForm, Derivative, 0, Help};
    for (int id : buttons) {
        if (id == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = command(id);
        const QIcon icon = ToolbarIcon(id == Print ? Command::FilePrint : id);
        if (!icon.isNull())
            action->setIcon(icon);
        toolbar->addAction(action);
    }
}

void GRFrame::refreshForwardedCommands()
{
    for (int id : ForwardedCommands) {
        QAction* own = command(id);
        QAction* main = MainFrame ? MainFrame->command(id) : nullptr;
        own->setEnabled(main && main->isEnabled());
    }
}

void GRFrame::closeEvent(QCloseEvent* event)
{
    GraphHidden = 1;
    hide();
    event->ignore();
}

QWidget* CreateGraphicsWindow()
{
    DestroyGraphicsWindow();
    GraphFrame = new GRFrame;
    GraphHidden = 1;
    return GraphFrame;
}

void DestroyGraphicsWindow()
{
    delete GraphFrame;
    GraphFrame = nullptr;
}

GrView* GraphView()
{
    auto* frame = qobject_cast<GRFrame*>(GraphFrame);
    return frame ? frame->view() : nullptr;
}

void PresentGraph()
{
    if (GrView* view = GraphView())
        view->updateView();
    GraphAvailable = 1;
    ShowGraphWindow();
    if (MainFrame)
        MainFrame->refreshCommandStates();
}
