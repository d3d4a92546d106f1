#include "shell/frame/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        on_ = true;
    }
}

WaitCursor::~WaitCursor()
{
    End();
}

void WaitCursor::End()
{
    if (on_) {
        QGuiApplication::restoreOverrideCursor();
        on_ = false;
    }
}
