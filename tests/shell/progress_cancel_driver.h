// Drives a long run's progress window as a user does: while the run goes
// on, once its progress window is up (and, when asked, shows a share of the
// run done), an optional click elsewhere (which the run must drop), then a
// click on the window's Cancel button. Polled by a timer the run's
// processing of events serves.
//
// A share matters where a test needs the run to have found something
// before it stops: on a slow build (the thread sanitizer's, a loaded
// machine) the window can be up before the first result.
#pragma once

#include "shell/frame/run_progress_window.h"

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace test_progress {

// The run's progress window when it is up; null when it is not.
inline RunProgressWindow* ShownProgressWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<RunProgressWindow*>(window);
        if (progress != nullptr && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// The share of the run the window shows done, 0 to 1.
inline double DoneShare(const RunProgressWindow& progress)
{
    const int span = progress.maximum() - progress.minimum();
    return span > 0 ? double(progress.value() - progress.minimum()) / span : 0.0;
}

class CancelWhenShown {
public:
    // `meanwhile`, when given, runs once the window is up, before the Cancel;
    // the Cancel waits until the window shows `doneAtLeast` of the run.
    explicit CancelWhenShown(std::function<void()> meanwhile = {}, double doneAtLeast = 0.0)
        : meanwhile_(std::move(meanwhile)), doneAtLeast_(doneAtLeast)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    CancelWhenShown(const CancelWhenShown&) = delete;
    CancelWhenShown& operator=(const CancelWhenShown&) = delete;

    // The progress window was up and its Cancel clicked.
    bool cancelled = false;
    // Its label and whether it offered a Cancel button.
    QString label;
    bool hadCancelButton = false;

private:
    void poll()
    {
        if (cancelled)
            return;
        RunProgressWindow* progress = ShownProgressWindow();
        if (progress == nullptr || DoneShare(*progress) < doneAtLeast_)
            return;
        label = progress->labelText();
        if (meanwhile_)
            meanwhile_();
        QPushButton* cancel = nullptr;
        for (QPushButton* button : progress->findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QStringLiteral("Cancel"))
                cancel = button;
        hadCancelButton = cancel != nullptr;
        cancelled = true;
        timer_.stop();
        if (cancel)
            QTest::mouseClick(cancel, Qt::LeftButton);
    }

    std::function<void()> meanwhile_;
    double doneAtLeast_;
    QTimer timer_;
};

// Closes a window (the main window, as its close box does) once the run's
// progress window is up and shows `doneAtLeast` of the run, and keeps the
// progress window's label as it reads just after the close.
class CloseWhenShown {
public:
    explicit CloseWhenShown(std::function<void()> close, double doneAtLeast = 0.0)
        : close_(std::move(close)), doneAtLeast_(doneAtLeast)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    CloseWhenShown(const CloseWhenShown&) = delete;
    CloseWhenShown& operator=(const CloseWhenShown&) = delete;

    bool closed = false;
    QString labelAfterClose;

private:
    void poll()
    {
        RunProgressWindow* progress = ShownProgressWindow();
        if (closed || progress == nullptr || DoneShare(*progress) < doneAtLeast_)
            return;
        closed = true;
        timer_.stop();
        close_();
        labelAfterClose = progress->labelText();
    }

    std::function<void()> close_;
    double doneAtLeast_;
    QTimer timer_;
};

} // namespace test_progress
