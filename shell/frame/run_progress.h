// The progress of a long computation on the UI thread: after the first
// second a progress window shows how far it is (out of sight while a box
// the run opened is up), and at most ten times a second the pending events
// are processed so that the windows keep repainting. User input is dropped
// until the run is over (LongRunGuard), but for a box the run opens and
// the progress window, whose Cancel a run that can stop offers.
#pragma once

#include "shell/frame/long_run_guard.h"

#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

class RunProgress {
public:
    enum class Cancel {
        Offered,
        NotOffered
    };
    // `owner` holds the progress window when one is needed.
    RunProgress(QWidget* owner, QString label, Cancel cancel = Cancel::NotOffered);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // `done` of `total` steps are finished. Cheap between two updates.
    void Step(std::int64_t done, std::int64_t total);

    // The progress window, once the run has taken a second (else null).
    QProgressDialog* Window() const { return window_.data(); }

    // The user cancelled the run (or closed the program meanwhile).
    bool Cancelled() const { return LongRunGuard::RunCancelled(); }

    static constexpr std::int64_t ShowAfterMicroseconds = 1'000'000;
    static constexpr std::int64_t UpdateEveryMicroseconds = 100'000;

private:
    // Input that comes through meanwhile starts no command.
    LongRunGuard oneCommand_;
    QWidget* owner_ = nullptr;
    QString label_;
    Cancel cancel_ = Cancel::NotOffered;
    std::int64_t started_ = 0;
    std::int64_t lastUpdate_ = 0;
    QPointer<QProgressDialog> window_;
};
