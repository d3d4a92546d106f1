#include "platform/termination_signals.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSockets[2] = {-1, -1};
bool terminationRequested = false;

void CloseAndQuit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void OnSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

void QuitOnTerminationSignals()
{
    if (signalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    // Closing the windows first lets each save its placement as on a normal exit.
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalSockets[1], &byte, 1);
        terminationRequested = true;
        CloseAndQuit();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void RepeatTerminationAfterStartUp()
{
    if (terminationRequested)
        QMetaObject::invokeMethod(QCoreApplication::instance(), CloseAndQuit, Qt::QueuedConnection);
}
