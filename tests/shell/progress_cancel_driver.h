// Drives a long run's progress window as a user does: while the run goes
// on, once its progress window is up, an optional click elsewhere (which
// the run must drop), then a click on the window's Cancel button. Polled
// by a timer the run's processing of events serves.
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

class CancelWhenShown {
public:
    // `meanwhile`, when given, runs once the window is up, before the Cancel.
    explicit CancelWhenShown(std::function<void()> meanwhile = {}) : meanwhile_(std::move(meanwhile))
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
        if (progress == nullptr)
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
    QTimer timer_;
};

// Closes a window (the main window, as its close box does) once the run's
// progress window is up, and keeps the progress window's label as it reads
// just after the close.
class CloseWhenShown {
public:
    explicit CloseWhenShown(std::function<void()> close) : close_(std::move(close))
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
        if (closed || progress == nullptr)
            return;
        closed = true;
        timer_.stop();
        close_();
        labelAfterClose = progress->labelText();
    }

    std::function<void()> close_;
    QTimer timer_;
};

} // namespace test_progress
