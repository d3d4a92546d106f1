// Takes the running program down at the end of an eclipse-button test: the
// eclipse actions first, then the main window and the application.
#pragma once

#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/worksheet/eclipse_actions.h"

struct EclipseAppClosing {
    KelvaneApp& app;
    ~EclipseAppClosing()
    {
        InstallEclipseActions(nullptr);
        if (MainFrame)
            MainFrame->close();
        app.exitInstance();
    }
};
