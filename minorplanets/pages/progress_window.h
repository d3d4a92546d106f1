// The progress window of the page's integration: shown once the run has
// taken half a second (never over a box the command opened), counting its
// 100-day blocks, with its Cancel. It is not modal: the run's guard keeps
// the other windows from the user's input, and a modal window would keep
// the main window's close box from the program.
#pragma once

#include <QProgressDialog>

// The dialog set up with its title and text, its Cancel button, 0 done of
// `maximum`.
void SetUpProgressWindow(QProgressDialog& dialog, const QString& title, const QString& text, int maximum);
