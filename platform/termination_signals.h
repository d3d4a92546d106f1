// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C in a terminal) end the
// program through its normal exit (the windows are closed, then the event
// loop ends), so settings and stations are written.
#pragma once

// Call once, after the QApplication exists.
void QuitOnTerminationSignals();
