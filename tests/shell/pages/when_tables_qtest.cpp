// The "1-When" page's tables: all scales of each date, and sidereal times.
#include "tests/shell/worksheet_support.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/when_page.h"
#include "shell/pages/when_tables.h"
#include "shell/worksheet/worksheet_document.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include "platform/user_prompt.h"

#include "tests/support/recording_ephemlib.h"

#include "core/time/clock.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <string>

namespace {

// A clock that moves on 50 ms at every reading: a run of a few hundred rows
// then lasts long enough for its progress window.
class TickingClock : public Clock {
public:
    // Each reading adds 50 000 µs to `now` and returns the new total, so twenty readings make one
    // second of apparent time. The first reading returns 50 000. `now` is mutable so that the
    // const override can change it.
    std::int64_t MicrosecondsSinceUnixEpoch() const override { return now += 50'000; }
    // Processor ticks stay at zero: only the wall-clock reading moves.
    std::clock_t ProcessorTicks() const override { return 0; }
    mutable std::int64_t now = 0;
};

} // namespace

class WhenTablesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts from default settings and automatic ΔT. siderealTimesOfMeeusExample
        // switches ΔT to a user value, and that value would otherwise carry into the tests after
        // it.
        ResetSettingsToDefaults();
        DeltaTMode = DeltaTAutomatic;
    }
    void cleanup()
    {
        // ΔT is put back here as well, so a test that stopped part-way still leaves automatic ΔT
        // for the next one.
        DeltaTMode = DeltaTAutomatic;
        // With no main window the buttons' worksheets open as windows of
        // their own, which nothing else closes.
        QList<QPointer<CKelvaneView>> views;
        // The views are first gathered, then deleted in a second loop, so the top-level widget
        // list is not changed while it is walked. A QPointer whose view is already gone yields
        // null, and deleting null does nothing.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* view = qobject_cast<CKelvaneView*>(window))
                views << view;
        }
        for (const QPointer<CKelvaneView>& view : views)
            delete view.data();
    }

    void datesInAllScales()
    {
        testing_support::RecordingEphemLib library;  // dT 64 s
        // The second date is J2000 plus one TT day. With 64 s of ΔT its UT is 2451546 − 64/86400 =
        // 2451545.99925926, the value checked in row 4.
        const std::vector<Instant> dates = {J2000Instant, InstantFromJD(TimeScaleTT, 2451546.0)};
        TestSheet sheet;
        WriteDatesTable(*sheet, dates, 2);
        // Five rows: the title and two heading rows (rows 0 to 2), then one row per date (rows 3
        // and 4).
        QCOMPARE(RowCount(*sheet), 5);
        QCOMPARE(TextAt(*sheet, 0, 0), std::string("All possible output format for your Dates"));
        QCOMPARE(TextAt(*sheet, 0, 1), std::string("Julian Date"));
        QCOMPARE(TextAt(*sheet, 3, 1), std::string("Date and Time"));
        QCOMPARE(TextAt(*sheet, 1, 2), std::string("UT "));
        // The δT heading's extra text is its plain ASCII form.
        QCOMPARE(ExtraAt(*sheet, 6, 2), std::string("dT"));
        QCOMPARE(sheet->headingRowCount, 2);
        // From left to right: the JD in TT, UT and ZT, the calendar date in the same three scales,
        // then ΔT in seconds. TT shows the hour alone ("12"), while UT shows seconds: 12:00:00 −
        // 64 s = 11:58:56. ZT equals UT under these settings.
        const char* second[] = {"2451546", "2451545.99925926", "2451545.99925926", "2000/01/02 12",
                                "2000/01/02 11:58:56", "2000/01/02 11:58:56", "64.00"};
        for (int c = 0; c < 7; ++c)
            QCOMPARE(TextAt(*sheet, c, 4), std::string(second[c]));
        QCOMPARE(TextAt(*sheet, 0, 3), std::string("2451545"));

        TestSheet empty;
        // A count of 0 writes no date row even though two dates are passed, which leaves only the
        // three title and heading rows.
        WriteDatesTable(*empty, dates, 0);
        QCOMPARE(RowCount(*empty), 3);
    }

    // Meeus, Astronomical Algorithms (2nd ed.), examples 12.a and 12.b:
    // 1987 April 10, 0h UT: mean sidereal time 13h10m46.3668s, apparent
    // 13h10m46.1351s (equation of the equinoxes -0.2317 s).
    void siderealTimesOfMeeusExample()
    {
        // A ΔT of zero makes the UT instant and its TT the same, so the table's values can be
        // compared with Meeus' UT figures.
        DeltaTMode = DeltaTUserDefined;
        CurrentDeltaT = 0;
        const Instant t = InstantFromCalendar(1987, 4, 10, 0, 0, 0.0, TimeScaleUT);
        TestSheet sheet;
        WriteSiderealTable(*sheet, {t}, 1);
        QCOMPARE(RowCount(*sheet), 5);
        QCOMPARE(TextAt(*sheet, 0, 0), std::string("Universal and Sidereal Times"));
        QCOMPARE(TextAt(*sheet, 3, 1), std::string("Sidereal Time (Hour Angle of Equinox)"));
        QCOMPARE(TextAt(*sheet, 5, 2), std::string("0\u00B000'00\""));
        QCOMPARE(TextAt(*sheet, 0, 4), std::string("1987/04/10"));
        QCOMPARE(TextAt(*sheet, 1, 4), std::string("2446895.5"));
        // Day of the year, padded to four characters: 31 + 28 + 31 + 10 = 100 for 10 April 1987.
        QCOMPARE(TextAt(*sheet, 2, 4), std::string(" 100"));
        QCOMPARE(TextAt(*sheet, 4, 4), std::string("13:10:46.3668"));
        // Full IAU 1980 nutation, not Meeus' short series: within 0.001 s.
        QVERIFY(QString::fromStdString(TextAt(*sheet, 3, 4)).startsWith("13:10:46.13"));
        // Column 6 holds the equation of the equinoxes in seconds: 46.1351 − 46.3668 = −0.2317.
        QVERIFY(std::abs(std::stod(TextAt(*sheet, 6, 4)) + 0.2317) < 0.001);
        QCOMPARE(TextAt(*sheet, 5, 4), TextAt(*sheet, 3, 4));  // longitude 0
        // 10h49m13.63s of sidereal time to the next 0h GMST, in UT.
        QCOMPARE(TextAt(*sheet, 8, 4), std::string("10:47:27.2729"));
    }

    // Each row gives the typed longitude text, its degrees, and the expected heading. A negative
    // angle gets a W suffix, a positive one an E, and an empty text at 0° gets no letter.
    void longitudeHeadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("heading");
        QTest::newRow("west") << "-2\u00B020'14\"" << -2.3372 << "-2\u00B020'14\"W";
        QTest::newRow("east") << "2\u00B020'14\"" << 2.3372 << "2\u00B020'14\"E";
        QTest::newRow("none") << "" << 0.0 << "0\u00B000'00\"";
    }
    void longitudeHeadings()
    {
        QFETCH(QString, text);
        QFETCH(double, degrees);
        QFETCH(QString, heading);
        QCOMPARE(QString::fromStdString(LongitudeHeading(text.toStdString(), degrees)), heading);
    }

    void buttonsWriteComputedWorksheets()
    {
        testing_support::RecordingEphemLib library;
        RecordingPrompt prompt;
        // The recording prompt takes every message the buttons would show. It is uninstalled at
        // the end so that nothing is left pointing at this local once the test returns.
        InstallUserPrompt(&prompt);
        StartRule = 10;  // J2000
        WhenPageWidget page;
        page.ensureInitialized();
        // Three steps: each button must compute exactly one worksheet and leave three dates in
        // DateList.
        page.stepsNumberEdit()->setText("3");
        for (const char* name : {"Show Dates", "Sidereal Time"}) {
            // The counter is reset before each button so each click is checked on its own.
            WorksheetComputed = 0;
            auto* button = page.findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY(button && button->isEnabled());
            button->click();
            QCOMPARE(WorksheetComputed, 1);
            QCOMPARE(DateList.size(), size_t(3));
        }
        QVERIFY(prompt.messages.isEmpty());
        InstallUserPrompt(nullptr);
    }

    // A long run: the wait cursor is on, a progress window shows after a
    // second, and timers and paints are served while the table is written.
    void longRunShowsTheWaitCursorAndItsProgress()
    {
        testing_support::RecordingEphemLib library;
        // With the ticking clock in place for this scope, 200 rows appear to take many seconds,
        // well past the one-second wait before the progress window shows.
        TickingClock clock;
        ScopedClock scopedClock(clock);
        StartRule = 10;
        WhenPageWidget page;
        page.ensureInitialized();
        page.stepsNumberEdit()->setText("200");
        int served = 0;
        bool waitCursor = false;
        int progressShown = 0;
        QTimer timer;
        // A zero-interval timer fires only when the event loop is served. If served > 0 after the
        // click, events were processed while the table was being written.
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [&] {
            ++served;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            // `||` keeps a wait cursor seen on any earlier tick, since the cursor is gone by the
            // time click returns.
            waitCursor = waitCursor || (cursor && cursor->shape() == Qt::WaitCursor);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Of the visible progress dialogs, the largest value shown is kept. A value above
                // zero shows that the progress moved while it was visible.
                if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible())
                    progressShown = std::max(progressShown, progress->value());
            }
        });
        for (const char* name : {"Show Dates", "Sidereal Time"}) {
            served = 0;
            waitCursor = false;
            progressShown = 0;
            timer.start();
            page.findChild<QPushButton*>(QString::fromLatin1(name))->click();
            // The checks that follow rely on the run having ended when click returns.
            timer.stop();
            QVERIFY2(served > 0, name);
            QVERIFY2(waitCursor, name);
            QVERIFY2(progressShown > 0, name);
            // When the run is over, no override cursor remains and no progress dialog is still
            // visible.
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
            for (QWidget* window : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<QProgressDialog*>(window) || !window->isVisible());
        }
    }

};

QTEST_MAIN(WhenTablesTest)
#include "when_tables_qtest.moc"
