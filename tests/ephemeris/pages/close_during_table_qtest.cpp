// The main window closed while a long table is computed, with the program's
// own event loop going as in a user's session: the close acts as the
// progress window's Cancel, the table keeps its rows so far and says it was
// cancelled, and the program ends once the run is over, its stations
// written as at every exit.
#include "tests/ephemeris/pages/close_during_command.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/worksheet_support.h"

#include "ephemeris/pages/ephemeris_page.h"

#include "shell/frame/kelvane_app.h"
#include "shell/frame/run_progress_window.h"

#include "core/time/calendar.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

class CloseDuringTableTest : public QObject {
    Q_OBJECT
private slots:
    void aCloseDuringALongTableCancelsItAndEndsTheProgram()
    {
        test_app::AppTestFolders folders;
        std::unique_ptr<KelvaneApp> app = StartMainWindow();
        QVERIFY(app);
        EphemerisPage* page = ShowEphemerisPage();
        QVERIFY(page);
        DatesFrom(*page, InstantFromCalendar(2020, 3, 1, 0, 0, 0.0, TimeScaleUT), 1'000'000);
        QPushButton* physical = page->findChild<QPushButton*>("Physical");
        QVERIFY(physical);
        QVERIFY(QFile::remove(folders.stationFile()));

        const test_progress::ClosedCommand run = test_progress::CloseDuringCommand(*physical);

        QVERIFY(run.closed);
        QVERIFY2(run.labelAfterClose.contains(QStringLiteral("will close")), qPrintable(run.labelAfterClose));
        QCOMPARE(run.loopResult, 0);
        QCOMPARE(run.title, std::string("SUN - Illumination and Rotation Physical Data (cancelled)"));
        QVERIFY2(run.dateCount > 0 && run.dateCount < 1'000'000, qPrintable(QString::number(run.dateCount)));
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));

        QCOMPARE(app->exitInstance(), 0);
        app.reset();
        QVERIFY(QFile::exists(folders.stationFile()));
    }
};

QTEST_MAIN(CloseDuringTableTest)
#include "close_during_table_qtest.moc"
