// The bare window startup_bench compares the program with: a program of Qt
// Widgets only that shows an empty QMainWindow maximised. Its one argument is
// the pipe to report its moments to.

#include "bench/first_paint_application.h"

#include <QMainWindow>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const int reportFd = std::atoi(argv[1]);
    int appArgc = 1;
    FirstPaintApplication application(appArgc, argv);
    QMainWindow window;
    application.watch([&window] { return &window; });
    window.showMaximized();
    const bool painted = application.run();
    const std::int64_t firstPaint = painted ? application.firstPaintEnd() : 0;
    ReportAndExit(reportFd, {firstPaint, firstPaint});
}
