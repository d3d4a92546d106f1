// The main window: the menus, the toolbar, the status bar and the area that
// holds the worksheet windows. Commands are QActions found by their Command
// id; a command is enabled only once something handles it, and then as its
// rule says (Save, Append, Print and Grid once a worksheet was computed,
// Graph once a graph was drawn, the window commands while windows are open).
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>

class ProfileSettings;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class MainFrameWindow : public QMainWindow {
    Q_OBJECT
public:
    // `profile` receives the window's placement when it closes.
    explicit MainFrameWindow(ProfileSettings& profile, QWidget* parent = nullptr);
    ~MainFrameWindow() override;

    QAction* command(int id) const;
    // Makes the command live: triggering it runs `handler`.
    void setCommandHandler(int id, std::function<void()> handler);

    QMdiArea* worksheetArea() const { return area_; }
    // Adds a worksheet window, maximised and titled by its document.
    QMdiSubWindow* addWorksheetWindow(QWidget* view, const QString& title);
    void closeAllWorksheetWindows();
    void tileWorksheetWindows(bool vertical);
    // Cascades the worksheet windows, each of a size to work in.
    void cascadeWorksheetWindows();

    // The bottom of the toolbar, in screen coordinates.
    int toolbarBottom() const;

    // The text of the status bar's second pane.
    void setStatusPaneText(const QString& text);
    QString statusPaneText() const;

    // Brings the enabled and checked states of the commands up to date.
    void refreshCommandStates();

signals:
    // The window was closed (its placement is saved): the program ends.
    void closed();
    // Files were dropped on the window.
    void filesDropped(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* addCommand(int id, const QString& text, const QKeySequence& shortcut = {});
    void buildCommands();
    void buildMenus();
    void buildToolbar();
    void showMenusFor(QMdiSubWindow* active);
    // The open worksheet windows at the end of the Window menu, the active
    // one checked.
    void refreshWindowList();

    ProfileSettings& profile_;
    QMdiArea* area_ = nullptr;
    QLabel* statusPane_ = nullptr;
    std::map<int, QAction*> commands_;
    std::map<int, std::function<void()>> handlers_;
    QList<QMenu*> frameMenus_;      // while no worksheet is open
    QList<QMenu*> worksheetMenus_;  // while a worksheet window is active
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
};
