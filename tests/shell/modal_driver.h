// Acts on the next modal dialog once it is open: the test queues what to
// do, then starts the command that opens the dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace test_modal {

// Runs `act` on the modal dialog that opens next (polling for up to about
// five seconds).
inline void WhenModal(std::function<void(QDialog&)> act)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, tries, poll] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            act(*dialog);
            return;
        }
        if (++*tries < 500)
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// Clicks the dialog's button of that object name.
inline void Click(QDialog& dialog, const char* buttonName)
{
    if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(buttonName)))
        button->click();
    else
        dialog.reject();
}

} // namespace test_modal
