// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C in a terminal) end the
// program through its normal exit (the windows are closed, then the event
// loop ends), so settings and stations are written.
#pragma once

// Call once, after the QApplication exists.
void QuitOnTerminationSignals();

// A signal that came while start-up was still running (a message box at
// start runs its own loop, which the signal ends) would be lost once the
// main event loop starts. Call right before that loop: it ends the program
// as the signal asked, as soon as the loop runs.
void RepeatTerminationAfterStartUp();
