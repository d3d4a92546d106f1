// The progress window of a long run. It keeps out of sight while a message
// box or question of the prompt is open, so that it never comes up over the
// box the user has to answer: it does not show while a box is open, hides
// when one opens, and comes back once the box is answered and the run goes
// on (at its next processing of events).
//
// Its Cancel (the button, Escape or its close box) cancels the run under
// way (LongRunGuard::CancelRun) and the window stays hidden from then on.
// A run that cannot stop shows no Cancel button: its window then takes
// neither Escape nor its close box, so that it never looks cancelled while
// the run goes on; the program's own close still hides it. When the main
// window is closed during the run, the window says that the program will
// close.
#pragma once

#include <QProgressDialog>

class RunProgressWindow : public QProgressDialog {
    Q_OBJECT
public:
    explicit RunProgressWindow(QWidget* parent);

    void setVisible(bool visible) override;

    // The line telling that the program closes once the run has ended,
    // added below the label (once).
    void NoteClosing();

    static const QString& ClosingNote();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void comeBack();
    // The window shows a Cancel button (QProgressDialog's own, unless the
    // run removed it).
    bool offersCancel() const;

    // The run showed the window (it did not hide or close it since).
    bool shown_ = false;
    // Kept out of sight for a box.
    bool aside_ = false;
    // The user cancelled the run here.
    bool cancelled_ = false;
    bool closingNoted_ = false;
};
