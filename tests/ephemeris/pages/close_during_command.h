// Runs a command of a page with the program's own event loop going, as in
// a user's session, and closes the main window once the command's progress
// window is up: what the program left when its event loop ended.
#pragma once

#include "tests/shell/progress_cancel_driver.h"
#include "tests/shell/worksheet_support.h"

#include "shell/frame/app_state.h"
#include "shell/frame/main_frame.h"
#include "shell/worksheet/worksheet_document.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <string>

namespace test_progress {

// The event loop's result when the program stayed open.
inline constexpr int StayedOpen = 99;

struct ClosedCommand {
    int loopResult = StayedOpen;
    // The progress window was up and the main window closed.
    bool closed = false;
    QString labelAfterClose;
    // The active worksheet as it stood when the program quit: its first
    // cell, its rows and its dates (-1 with no worksheet).
    std::string title;
    int rows = -1;
    int dateCount = -1;
};

// `doneAtLeast`: the share of the run the progress window shows done
// before the close (see CloseWhenShown).
inline ClosedCommand CloseDuringCommand(QPushButton& command, double doneAtLeast = 0.0)
{
    ClosedCommand result;
    CloseWhenShown closer([] { MainFrame->close(); }, doneAtLeast);
    // The sheet is read before the program's end frees it.
    const QMetaObject::Connection quitting =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&] {
            if (CurrentDocument && CurrentDocument->worksheet) {
                result.title = TextAt(*CurrentDocument->worksheet, 0, 0);
                result.rows = RowCount(*CurrentDocument->worksheet);
                result.dateCount = CurrentDocument->worksheet->dateCount;
            }
        });
    QPushButton* button = &command;
    QTimer::singleShot(0, button, [button] { button->click(); });
    QTimer::singleShot(240'000, [] { QCoreApplication::exit(StayedOpen); });
    result.loopResult = QApplication::exec();
    QObject::disconnect(quitting);
    result.closed = closer.closed;
    result.labelAfterClose = closer.labelAfterClose;
    return result;
}

} // namespace test_progress
