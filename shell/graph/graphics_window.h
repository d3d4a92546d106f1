// The graphics window "Graphics": one top-level frame made hidden at start,
// with its view, menu, toolbar and a status bar of three panes. Closing it
// only hides it: it lives for the whole run.
#pragma once

#include <QMainWindow>

#include <map>

class GrView;
class QAction;
class QLabel;

class GRFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit GRFrame(QWidget* parent = nullptr);

    GrView* view() const { return view_; }
    QAction* command(int id) const;
    // Pane 1 or 2 of the status bar.
    QLabel* statusPane(int pane) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addCommand(int id, const QString& text, const QKeySequence& shortcut = {});
    void buildMenus();
    void buildToolbar();
    void refreshForwardedCommands();

    GrView* view_ = nullptr;
    QLabel* panes_[2] = {nullptr, nullptr};
    std::map<int, QAction*> commands_;
};

// Makes the hidden window and stores it in GraphFrame.
QWidget* CreateGraphicsWindow();
void DestroyGraphicsWindow();
// The window's view (null before the window is made).
GrView* GraphView();
// What a graph producer does once it filled GraphCurves: the view is drawn
// again, GraphAvailable := 1 and the window is shown.
void PresentGraph();
