// Ends the running program at the end of a test that started it: its
// worksheets closed, the main window closed as the user closes it (its
// placement saved), then the application's exit.
#pragma once

#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"

#include <QCoreApplication>
#include <QEvent>

namespace test_app {

struct AppClosing {
    KelvaneApp& app;
    explicit AppClosing(KelvaneApp& running) : app(running) {}
    AppClosing(const AppClosing&) = delete;
    AppClosing& operator=(const AppClosing&) = delete;
    ~AppClosing()
    {
        if (MainFrame) {
            MainFrame->closeAllWorksheetWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Closing the main window ends the program's event loop; none
            // runs here, and the end, once delivered, would end every
            // dialog that a later program of the same test shows at once.
            QObject::disconnect(MainFrame, &MainFrameWindow::closed, QCoreApplication::instance(), nullptr);
            MainFrame->close();
        }
        app.exitInstance();
    }
};

} // namespace test_app
