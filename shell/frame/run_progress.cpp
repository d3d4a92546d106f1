#include "shell/frame/run_progress.h"

#include "shell/frame/run_progress_window.h"

#include "core/time/clock.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

namespace {

constexpr int ProgressSteps = 1000;

} // namespace

RunProgress::RunProgress(QWidget* owner, QString label, Cancel cancel)
    : owner_(owner), label_(std::move(label)), cancel_(cancel)
{
    started_ = TheClock().MicrosecondsSinceUnixEpoch();
    lastUpdate_ = started_;
}

RunProgress::~RunProgress()
{
    delete window_.data();
}

void RunProgress::Step(std::int64_t done, std::int64_t total)
{
    const std::int64_t now = TheClock().MicrosecondsSinceUnixEpoch();
    // A clock set back starts the interval again.
    if (now < lastUpdate_)
        lastUpdate_ = now;
    if (now - lastUpdate_ < UpdateEveryMicroseconds)
        return;
    lastUpdate_ = now;
    if (!window_ && now - started_ >= ShowAfterMicroseconds) {
        auto* window = new RunProgressWindow(owner_);
        window->setWindowTitle(QStringLiteral("Kelvane"));
        window->setLabelText(label_);
        if (cancel_ == Cancel::Offered)
            window->setCancelButtonText(QStringLiteral("Cancel"));
        else
            window->setCancelButton(nullptr);
        window->setRange(0, ProgressSteps);
        window->setMinimumDuration(0);
        window->setAutoClose(false);
        window->setAutoReset(false);
        window_ = window;
        window->show();
    }
    if (window_ && total > 0 && !Cancelled()) {
        const std::int64_t part = std::clamp<std::int64_t>(done, 0, total) * ProgressSteps / total;
        window_->setValue(static_cast<int>(part));
    }
    // The guard drops the user's input but for the progress window's and a
    // box's; a close of the main window comes through and waits for the run.
    QCoreApplication::processEvents();
}
