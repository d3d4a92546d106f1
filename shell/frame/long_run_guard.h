// One command at a time. A long run keeps the windows repainting by
// processing their events on its way, and with them the user's clicks and
// keys could start a second command in the middle of the first. While a
// guard lives, the mouse buttons, the wheel, the keys, the shortcuts and
// the files dropped on a window are dropped program-wide: only the message
// box or question that the run itself opens (a failure, a question;
// OpenPromptBox) takes input, that box alone, and the run's progress window
// (RunProgressWindow), which keeps out of the box's way and whose Cancel
// stops the run. Closing a window goes on (the system tells the program's
// own closing and the user's alike). Guards nest; the last one to end lets
// input through again.
//
// The guard also holds what the user asked of the run under way: a Cancel,
// which the computation reads between its steps (from any thread), and a
// close of the main window, which waits for the run to end: it cancels the
// run, the progress windows say that the program will close, and the
// window is closed again once the last guard has ended.
#pragma once

class QWidget;

class LongRunGuard {
public:
    LongRunGuard();
    ~LongRunGuard();
    LongRunGuard(const LongRunGuard&) = delete;
    LongRunGuard& operator=(const LongRunGuard&) = delete;

    // A guard lives: a command is running.
    static bool RunActive();

    // The user cancelled the run under way (false outside a run).
    static void CancelRun();
    static bool RunCancelled();

    // `window` closed while a run goes on: the run is cancelled and the
    // window closed once the last guard ends (at the next processing of
    // events after it).
    static void CloseAfterRun(QWidget* window);
    // A close is waiting for the run, or for its turn after it.
    static bool CloseIsPending();
    // The waiting close is called off: the run ended with something the
    // user must read before the window may go.
    static void KeepWindowOpen();
};
