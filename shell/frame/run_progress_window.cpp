#include "shell/frame/run_progress_window.h"

#include "shell/frame/long_run_guard.h"

#include "platform/user_prompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

RunProgressWindow::RunProgressWindow(QWidget* parent) : QProgressDialog(parent)
{
    // Told of the boxes' showing and hiding, wherever they open.
    QCoreApplication::instance()->installEventFilter(this);
    connect(this, &QProgressDialog::canceled, this, [this] {
        cancelled_ = true;
        LongRunGuard::CancelRun();
    });
}

const QString& RunProgressWindow::ClosingNote()
{
    static const QString note = QStringLiteral("Kelvane will close when this run has ended.");
    return note;
}

void RunProgressWindow::NoteClosing()
{
    if (closingNoted_)
        return;
    closingNoted_ = true;
    setLabelText(labelText() + QStringLiteral("\n\n") + ClosingNote());
}

void RunProgressWindow::setVisible(bool visible)
{
    // A cancelled run's window stays hidden while the run stops, although
    // the progress it is still given would show it again.
    if (visible && cancelled_)
        return;
    shown_ = visible;
    aside_ = visible && OpenPromptBox() != nullptr;
    if (!aside_)
        QProgressDialog::setVisible(visible);
}

void RunProgressWindow::showEvent(QShowEvent* event)
{
    if (LongRunGuard::CloseIsPending())
        NoteClosing();
    QProgressDialog::showEvent(event);
}

bool RunProgressWindow::offersCancel() const
{
    return findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void RunProgressWindow::reject()
{
    // Escape cancels only a run that offers its Cancel.
    if (offersCancel())
        QProgressDialog::reject();
}

void RunProgressWindow::closeEvent(QCloseEvent* event)
{
    if (offersCancel()) {
        QProgressDialog::closeEvent(event); // a Cancel
        return;
    }
    // The close box of a run that cannot stop does nothing; the program
    // closing the window at the run's end cancels nothing.
    // (QDialog's own close would reject, which such a window refuses.)
    event->setAccepted(!event->spontaneous());
}

bool RunProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && isVisible() && watched == OpenPromptBox()) {
        aside_ = true;
        QProgressDialog::setVisible(false);
    } else if (event->type() == QEvent::Hide && aside_ && OpenPromptBox() == nullptr) {
        // The box is answered (a hidden box no longer counts as open): the
        // window comes back when the run next processes its events, unless
        // the run ends first.
        QMetaObject::invokeMethod(this, &RunProgressWindow::comeBack, Qt::QueuedConnection);
    }
    return QProgressDialog::eventFilter(watched, event);
}

void RunProgressWindow::comeBack()
{
    if (!aside_ || OpenPromptBox() != nullptr)
        return;
    aside_ = false;
    if (shown_)
        QProgressDialog::setVisible(true);
}
