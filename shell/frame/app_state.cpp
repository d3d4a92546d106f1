#include "shell/frame/app_state.h"

#include <QWidget>

int SheetVisible = 1;
int GraphHidden = 1;
int GraphAvailable = 0;
int WorksheetComputed = 0;
int UnregisterOnExit = 0;

MainFrameWindow* MainFrame = nullptr;
QWidget* SelectionFrame = nullptr;
QWidget* GraphFrame = nullptr;
QString HelpFilePath;

void HideSelectionSheet()
{
    if (SelectionFrame)
        SelectionFrame->hide();
    SheetVisible = 0;
}

void ShowSelectionSheet()
{
    if (SelectionFrame) {
        SelectionFrame->show();
        SelectionFrame->raise();
    }
    SheetVisible = 1;
}

void ShowGraphWindow()
{
    GraphHidden = 0;
    if (GraphFrame) {
        // A window the window manager minimized comes back as it was.
        if (GraphFrame->isMinimized())
            GraphFrame->setWindowState(GraphFrame->windowState() & ~Qt::WindowMinimized);
        GraphFrame->show();
        GraphFrame->raise();
        GraphFrame->activateWindow();
    }
}

void HideGraphWindow()
{
    GraphHidden = 1;
    if (GraphFrame)
        GraphFrame->hide();
}
