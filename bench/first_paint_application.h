#pragma once

// What a start-up child of startup_bench uses: an application that notes when
// its main window's first picture is complete, and the report of that moment
// to the bench through a pipe.

#include <QApplication>
#include <QWidget>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

// Monotonic nanoseconds, comparable between the bench and its children.
inline std::int64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t {now.tv_sec} * 1000000000 + now.tv_nsec;
}

// The moments a child reports (monotonic nanoseconds; 0: did not happen).
struct StartMoments {
    std::int64_t firstPaint = 0; // the main window's first picture is complete
    std::int64_t ready = 0;      // the start-up has finished: input is served from here
};

// Notes the end of the outermost event during which the watched window
// received its first paint event (its children are painted in the same
// event). run() is the event loop until the window was painted and what was
// queued by then has run.
class FirstPaintApplication : public QApplication {
public:
    FirstPaintApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // The window, as soon as it exists (null before).
    void watch(std::function<QWidget*()> window) { watched_ = std::move(window); }
    std::int64_t firstPaintEnd() const { return firstPaintEnd_; }

    // False when nothing was painted in 30 seconds.
    bool run()
    {
        running_ = true;
        if (firstPaintEnd_ != 0)
            exitSoon();
        // Not to hang the bench when nothing paints.
        QTimer::singleShot(30000, this, [] { QCoreApplication::exit(1); });
        return exec() == 0;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched_ && receiver == static_cast<QObject*>(watched_()))
            painted_ = true;
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (depth_ == 0 && painted_ && firstPaintEnd_ == 0) {
            firstPaintEnd_ = MonotonicNanoseconds();
            if (running_)
                exitSoon();
        }
        return result;
    }

private:
    // After what is queued now; exit, not quit: quit would close the windows.
    void exitSoon()
    {
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
    }

    std::function<QWidget*()> watched_;
    bool painted_ = false;
    bool running_ = false;
    int depth_ = 0;
    std::int64_t firstPaintEnd_ = 0;
};

// Writes the moments to the pipe `fd` and ends the process at once (what
// the program does at exit is not part of its start).
[[noreturn]] inline void ReportAndExit(int fd, const StartMoments& moments)
{
    const ssize_t written = ::write(fd, &moments, sizeof moments);
    std::_Exit(written == static_cast<ssize_t>(sizeof moments) ? 0 : 1);
}
