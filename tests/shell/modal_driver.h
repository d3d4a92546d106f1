// Acts on the next modal dialog once it is open: the test queues what to
// do, then starts the command that opens the dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

namespace test_modal {

// Polls every 10 ms for a modal dialog (of that object name, when one is
// given), `triesLeft` more times. Each poll hands `act` on to the next one,
// so nothing holds itself alive.
inline void PollForModal(std::function<void(QDialog&)> act, int triesLeft, int delayMs, QString objectName = {})
{
    QTimer::singleShot(delayMs, [act = std::move(act), triesLeft, objectName = std::move(objectName)]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && (objectName.isEmpty() || dialog->objectName() == objectName)) {
            act(*dialog);
            return;
        }
        if (triesLeft > 1)
            PollForModal(std::move(act), triesLeft - 1, 10, std::move(objectName));
    });
}

// Runs `act` on the modal dialog that opens next (polling for up to about
// five seconds).
inline void WhenModal(std::function<void(QDialog&)> act)
{
    PollForModal(std::move(act), 500, 0);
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
