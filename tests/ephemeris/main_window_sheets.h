// The worksheets of the running main window, for the Qt tests that drive
// its pages: how many are open, and the newest one laid out.
#pragma once

#include "shell/frame/app_state.h"
#include "shell/frame/main_frame.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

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
