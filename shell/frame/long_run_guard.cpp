#include "shell/frame/long_run_guard.h"

#include "shell/frame/run_progress_window.h"

#include "platform/user_prompt.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QWindow>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {

// Input from the user: what could start a command.
bool IsUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Shortcut:  // sent by the shortcut map for a key the user pressed
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Events of these kinds that the program sends itself go on.
        return event.spontaneous();
    default:
        return false;
    }
}

// The widget an input event is for: the widget itself, or the window's
// widget when the window system hands the event to the window first.
const QWidget* WidgetOf(const QObject* receiver)
{
    if (receiver->isWidgetType())
        return static_cast<const QWidget*>(receiver);
    if (receiver->isWindowType())
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (static_cast<const QObject*>(window->windowHandle()) == receiver)
                return window;
    return nullptr;
}

// The message box or question the run opened and waits on: the user must be
// able to answer it, with its own widgets and the menus they open.
bool IsForTheOpenBox(const QObject* receiver)
{
    const QWidget* box = OpenPromptBox();
    if (box == nullptr)
        return false;
    for (const QWidget* widget = WidgetOf(receiver); widget != nullptr; widget = widget->parentWidget())
        if (widget == box)
            return true;
    return false;
}

// The run's progress window, with its Cancel button and the Escape key
// that stands for it (a shortcut of the window's own), while no box is open.
bool IsForTheProgressWindow(const QObject* receiver)
{
    if (OpenPromptBox() != nullptr)
        return false;
    if (qobject_cast<const QShortcut*>(receiver) != nullptr)
        receiver = receiver->parent();
    const QWidget* widget = receiver != nullptr ? WidgetOf(receiver) : nullptr;
    return widget != nullptr && qobject_cast<const RunProgressWindow*>(widget->window()) != nullptr;
}

class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsUserInput(*event) || IsForTheOpenBox(watched) || IsForTheProgressWindow(watched))
            return QObject::eventFilter(watched, event);
        event->accept();
        return true;
    }
};

int activeRuns = 0;
std::unique_ptr<InputFilter> filter;
// Read by computations on worker threads.
std::atomic<bool> cancelled {false};
// The window whose close waits for the run, and whether a close is waiting.
QPointer<QWidget> closing;
bool closePending = false;

void CloseTheWaitingWindow()
{
    const QPointer<QWidget> window = closing;
    closing = nullptr;
    closePending = false;
    if (window)
        window->close();
}

} // namespace

LongRunGuard::LongRunGuard()
{
    if (activeRuns++ == 0) {
        cancelled = false;
        if (QCoreApplication::instance() != nullptr) {
            filter = std::make_unique<InputFilter>();
            QCoreApplication::instance()->installEventFilter(filter.get());
        }
    }
}

LongRunGuard::~LongRunGuard()
{
    if (--activeRuns != 0)
        return;
    filter.reset(); // a destroyed filter leaves the application's list
    cancelled = false;
    if (closePending && QCoreApplication::instance() != nullptr)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &CloseTheWaitingWindow, Qt::QueuedConnection);
}

bool LongRunGuard::RunActive()
{
    return activeRuns > 0;
}

void LongRunGuard::CancelRun()
{
    if (activeRuns > 0)
        cancelled = true;
}

bool LongRunGuard::RunCancelled()
{
    return cancelled;
}

void LongRunGuard::CloseAfterRun(QWidget* window)
{
    closing = window;
    closePending = true;
    if (activeRuns == 0) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &CloseTheWaitingWindow, Qt::QueuedConnection);
        return;
    }
    CancelRun();
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<RunProgressWindow*>(shown))
            progress->NoteClosing();
}

bool LongRunGuard::CloseIsPending()
{
    return closePending;
}

void LongRunGuard::KeepWindowOpen()
{
    closing = nullptr;
    closePending = false;
}
