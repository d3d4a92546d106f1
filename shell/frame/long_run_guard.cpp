#include "shell/frame/long_run_guard.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QProgressDialog>
#include <QWidget>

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
        // Events of these kinds that the program sends itself go on.
        return event.spontaneous();
    default:
        return false;
    }
}

// A dialog the run opened and waits on: the user must be able to answer it.
bool DialogOfTheRunIsOpen()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && qobject_cast<QProgressDialog*>(modal) == nullptr;
}

class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsUserInput(*event) || DialogOfTheRunIsOpen())
            return QObject::eventFilter(watched, event);
        event->accept();
        return true;
    }
};

int activeRuns = 0;
std::unique_ptr<InputFilter> filter;

} // namespace

LongRunGuard::LongRunGuard()
{
    if (activeRuns++ == 0 && QCoreApplication::instance() != nullptr) {
        filter = std::make_unique<InputFilter>();
        QCoreApplication::instance()->installEventFilter(filter.get());
    }
}

LongRunGuard::~LongRunGuard()
{
    if (--activeRuns == 0)
        filter.reset();  // a destroyed filter leaves the application's list
}
