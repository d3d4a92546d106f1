// The main window closed while the satellite events are searched for, with
// the program's own event loop going as in a user's session: the close acts
// as the progress window's Cancel, the worksheet keeps the events seen so
// far and says it was cancelled, and the program ends once the run is over.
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
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

class CloseDuringSatelliteEventsTest : public QObject {
    Q_OBJECT
private slots:
    void aCloseDuringALongSearchCancelsItAndEndsTheProgram()
    {
        test_app::AppTestFolders folders;
        std::unique_ptr<KelvaneApp> app = StartMainWindow();
        QVERIFY(app);
        EphemerisPage* page = ShowEphemerisPage();
        QVERIFY(page);
        // Ganymede over 5,000 of its windows (about 98 years).
        DatesFrom(*page, InstantFromCalendar(2019, 1, 1, 0, 0, 0.0, TimeScaleTT), 5'000);
        page->satelliteCombo()->setCurrentIndex(2);
        QVERIFY(page->satelliteCombo()->currentText().startsWith("Ganymede"));
        QPushButton* events = page->findChild<QPushButton*>("Events");
        QVERIFY(events);

        // The close comes once a thousandth of the span (some 36 days) is
        // searched, so that there are events to keep however slow the build.
        const test_progress::ClosedCommand run = test_progress::CloseDuringCommand(*events, 0.001);

        QVERIFY(run.closed);
        QVERIFY2(run.labelAfterClose.contains(QStringLiteral("will close")), qPrintable(run.labelAfterClose));
        QCOMPARE(run.loopResult, 0);
        QCOMPARE(run.title, std::string("<<>> Phenomena of Ganymede (cancelled)"));
        QVERIFY2(run.rows > 2, qPrintable(QString::number(run.rows)));
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY2(folders.prompt.questions.isEmpty(), qPrintable(folders.prompt.questions.join('|')));

        QCOMPARE(app->exitInstance(), 0);
        app.reset();
    }
};

QTEST_MAIN(CloseDuringSatelliteEventsTest)
#include "close_during_satellite_events_qtest.moc"
