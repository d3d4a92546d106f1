#include "minorplanets/pages/integration_progress.h"

#include "minorplanets/pages/progress_window.h"

#include "shell/frame/long_run_guard.h"
#include "shell/frame/run_progress_window.h"
#include "shell/frame/wait_cursor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <chrono>
#include <thread>

TimedIntegration RunIntegrationWithProgress(
    QWidget* parent, int blocks,
    const std::function<IntegrationOutcome(const IntegrationProgress&, const IntegrationCancelled&)>&
        integrate)
{
    WaitCursor wait;
    // The loop below serves every event, the user's clicks too.
    LongRunGuard oneCommand;
    RunProgressWindow progress(parent);
    progress.setObjectName(QStringLiteral("integrationProgress"));
    SetUpProgressWindow(progress, QStringLiteral("Integrate"), QStringLiteral("Integrating ..."), blocks);

    QEventLoop loop;
    QPointer<QProgressDialog> shown(&progress);
    TimedIntegration result;
    const auto started = std::chrono::steady_clock::now();
    std::thread worker([&] {
        result.outcome = integrate(
            [&](int done, int) {
                QMetaObject::invokeMethod(
                    &loop,
                    [shown, done] {
                        if (shown)
                            shown->setValue(done);
                    },
                    Qt::QueuedConnection);
            },
            [] { return LongRunGuard::RunCancelled(); });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    // Progress updates still queued are for a window about to close.
    QCoreApplication::sendPostedEvents(&loop);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}
