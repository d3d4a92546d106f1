// The bare windows startup_bench compares the program with: a program of Qt
// Widgets only that shows a QMainWindow maximised. Its last argument is the
// pipe to report its moments to. Alone the window is empty; with
// --with-text before the pipe it carries the least text the program's first
// picture has: the menu bar of the main frame without a worksheet ("&File",
// "&View", "&Help") and the status bar's "Ready", so that its first paint
// pays for the fonts and the drawing of text as the program's does.

#include "bench/first_paint_application.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstdlib>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const int reportFd = std::atoi(argv[argc - 1]);
    const bool withText = argc >= 3 && std::string_view(argv[1]) == "--with-text";
    int appArgc = 1;
    FirstPaintApplication application(appArgc, argv);
    QMainWindow window;
    if (withText) {
        for (const QString& title : {QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")})
            window.menuBar()->addMenu(title);
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    }
    application.watch([&window] { return &window; });
    window.showMaximized();
    const bool painted = application.run();
    const std::int64_t firstPaint = painted ? application.firstPaintEnd() : 0;
    ReportAndExit(reportFd, {firstPaint, firstPaint});
}
