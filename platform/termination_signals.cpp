#include "platform/termination_signals.h"

#include "platform/user_prompt.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSockets[2] = {-1, -1};
bool terminationRequested = false;
volatile std::sig_atomic_t signalSeen = 0;

// Messages of the exit on the standard error: a message box would wait for
// an answer that never comes.
class StandardErrorPrompt : public UserPrompt {
public:
    void inform(const QString& text) override
    {
        std::fprintf(stderr, "kelvane: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }

    bool askYesNo(const QString& text) override
    {
        std::fprintf(stderr, "kelvane: %s (answered No: the program is ending)\n",
                     text.toLocal8Bit().constData());
        std::fflush(stderr);
        return false;
    }
};

void WriteRaw(const char* text, size_t length)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
}

void OnGraceOver(int)
{
    static const char message[] = "kelvane: the exit took too long and was cut short\n";
    WriteRaw(message, sizeof message - 1);
    ::_exit(EXIT_FAILURE);
}

void OnSignal(int)
{
    if (signalSeen) {
        static const char message[] = "kelvane: ended by a second signal\n";
        WriteRaw(message, sizeof message - 1);
        ::_exit(EXIT_FAILURE);
    }
    signalSeen = 1;
    // Only async-signal-safe work here: arm the deadline and wake the event loop.
    ::alarm(TerminationGraceSeconds);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void CloseAndQuit()
{
    // Each window is asked on its own: one that only hides on a close, and
    // so refuses it, must not keep the others (the main window first) from
    // closing and saving their placement.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QPointer<QWidget>& window : QList<QPointer<QWidget>>(windows.begin(), windows.end()))
        if (window && window->isVisible())
            window->close();
    // Not quit(): that asks the windows again, and one that only hides on a
    // close would call the exit off.
    QCoreApplication::exit(0);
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
        if (!terminationRequested) {
            terminationRequested = true;
            static StandardErrorPrompt toStandardError;
            (void)InstallUserPrompt(&toStandardError);
        }
        CloseAndQuit();
    });
    struct sigaction grace {};
    grace.sa_handler = OnGraceOver;
    sigemptyset(&grace.sa_mask);
    sigaction(SIGALRM, &grace, nullptr);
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

bool TerminationRequested()
{
    return terminationRequested;
}
