// The running main window, for the Qt tests that drive its pages: the
// program started and ended, a computing page brought up on its selection
// sheet, and its worksheets: how many are open, and the newest one laid out.
#pragma once

#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include "platform/profile_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

// Starts the whole program with its main window on the profile (the user's,
// in the folders of test_app::AppTestFolders, unless another is given):
// null when it does not start.
inline std::unique_ptr<KelvaneApp> StartMainWindow(std::unique_ptr<ProfileSettings> profile = OpenUserProfile())
{
    auto app = std::make_unique<KelvaneApp>(std::move(profile));
    if (!app->initInstance())
        return nullptr;
    return app;
}

// Ends the program StartMainWindow started: the stations and settings are
// written and the windows freed.
inline void EndMainWindow(std::unique_ptr<KelvaneApp>& app)
{
    if (app)
        app->exitInstance();
    app.reset();
}

// Installs a computing page on the running program's selection sheet and
// brings it up by its command: the page, or null.
template <class Page>
Page* ShowComputingPage(void (*install)(SelectionSheetWidget&), int command, int index)
{
    if (!SelectionSheet)
        return nullptr;
    install(*SelectionSheet);
    ShowSheetPage(command);
    return qobject_cast<Page*>(SelectionSheet->page(index));
}

// Closes every worksheet, so that a test starts with none open.
inline void CloseAllWorksheets()
{
    if (MainFrame)
        MainFrame->closeAllWorksheetWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline int OpenWorksheetCount()
{
    // Closed worksheets go at the next deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return MainFrame ? static_cast<int>(MainFrame->worksheetArea()->subWindowList().size()) : 0;
}

inline WorksheetGrid& NewestWorksheet()
{
    WorksheetGrid& grid = *CurrentDocument->worksheet;
    RelayoutSheet(grid);
    return grid;
}
