#pragma once

// The one application object a widget benchmark needs, on the offscreen
// platform so that it runs without a display.

#include <QApplication>

inline QApplication& OffscreenBenchApp()
{
    static int argc = 1;
    static char name[] = "kelvane_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
