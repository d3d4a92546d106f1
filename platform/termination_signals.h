// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C in a terminal) end the
// program through its normal exit (the windows are closed, then the event
// loop ends), so settings and stations are written. From the signal on,
// messages go to the standard error (questions are answered No), since no
// one may be there to close a message box, and the program ends within a
// few seconds whatever happens while it saves; a second signal ends it at
// once.
#pragma once

// Call once, after the QApplication exists.
void QuitOnTerminationSignals();

// A signal that came while start-up was still running (a message box at
// start runs its own loop, which the signal ends) would be lost once the
// main event loop starts. Call right before that loop: it ends the program
// as the signal asked, as soon as the loop runs.
void RepeatTerminationAfterStartUp();

// True once a termination signal came.
[[nodiscard]] bool TerminationRequested();

// How long the normal exit may take after a signal before the program ends
// without it.
inline constexpr unsigned TerminationGraceSeconds = 5;
