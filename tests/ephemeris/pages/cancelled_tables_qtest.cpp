// Long tables of the "3-Ephemeris" page in the running main window: after
// their first second the progress window shows, with a Cancel button; a
// click on the page meanwhile starts nothing, and the Cancel stops the
// table, which keeps the rows computed so far (as a table of those dates
// alone has them) and says in its title that it was cancelled. The
// satellite events' search stops the same way, its worksheet holding the
// events seen up to there.
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/progress_cancel_driver.h"
#include "tests/shell/worksheet_support.h"

#include "ephemeris/pages/ephemeris_page.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/kelvane_app.h"
#include "shell/worksheet/worksheet_writer.h"

#include "core/engine/analytic_theory.h"
#include "core/time/calendar.h"
#include "core/time/time_scales.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// The texts of one row of a stored table.
std::vector<std::string> TableRow(const TextTable& table, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < table.columns; ++column)
        texts.push_back(table.At(row, column));
    return texts;
}

} // namespace

class CancelledTablesTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    std::unique_ptr<KelvaneApp> app;
    EphemerisPage* page = nullptr;

    QPushButton* button(const char* name) const { return page->findChild<QPushButton*>(name); }

private slots:
    void initTestCase()
    {
        app = StartMainWindow();
        QVERIFY(app);
        page = ShowEphemerisPage();
        QVERIFY(page);
    }
    void cleanupTestCase() { EndMainWindow(app); }
    void init()
    {
        folders.prompt.messages.clear();
        CloseAllWorksheets();
        UseAnalyticTheory = true;
    }

    void aLongPhysicalTableStopsOnCancelWithItsRowsSoFar()
    {
        constexpr int Steps = 200'000;
        DatesFrom(*page, InstantFromCalendar(2020, 3, 1, 0, 0, 0.0, TimeScaleUT), Steps);
        QPushButton* physical = button("Physical");
        QVERIFY(physical);
        test_progress::CancelWhenShown user([physical] { QTest::mouseClick(physical, Qt::LeftButton); });
        physical->click();

        QVERIFY2(user.cancelled, "no progress window showed");
        QVERIFY(user.hadCancelButton);
        QCOMPARE(user.label, QStringLiteral("Computing the worksheet ..."));
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        // The click on "Physical" during the run started no second table.
        QCOMPARE(OpenWorksheetCount(), 1);
        WorksheetGrid& sheet = NewestWorksheet();
        QCOMPARE(TextAt(sheet, 0, 0),
                 std::string("SUN - Illumination and Rotation Physical Data (cancelled)"));
        QVERIFY(MainFrame->worksheetArea()->activeSubWindow());
        QVERIFY2(MainFrame->worksheetArea()->activeSubWindow()->windowTitle().endsWith(
                     QStringLiteral(" (cancelled)")),
                 qPrintable(MainFrame->worksheetArea()->activeSubWindow()->windowTitle()));
        const int kept = sheet.dateCount;
        QVERIFY2(kept > 0 && kept < Steps, qPrintable(QString::number(kept)));
        QCOMPARE(sheet.textTable.rows, kept);
        QCOMPARE(static_cast<int>(sheet.sheetDates.size()), kept);
        // Two heading rows below the title, then the rows kept; nothing
        // past them but the footer.
        QVERIFY(RowCount(sheet) >= kept + 3 && RowCount(sheet) <= kept + 4);
        const Instant last = sheet.sheetDates.back();
        const std::vector<std::string> lastRow = TableRow(sheet.textTable, kept - 1);
        QVERIFY(!lastRow.front().empty());

        // The last row kept is the row that date has in a table of its own.
        DatesFrom(*page, last, 1);
        physical->click();
        QCOMPARE(OpenWorksheetCount(), 2);
        WorksheetGrid& alone = NewestWorksheet();
        QCOMPARE(TextAt(alone, 0, 0), std::string("SUN - Illumination and Rotation Physical Data"));
        QCOMPARE(alone.textTable.rows, 1);
        QCOMPARE(TableRow(alone.textTable, 0), lastRow);
    }

    void aLongSatelliteEventSearchStopsOnCancelWithTheEventsSoFar()
    {
        // Io over 20,000 of its windows (about 97 years) from 2019 January 1.
        constexpr int Windows = 20'000;
        const Instant start = InstantFromCalendar(2019, 1, 1, 0, 0, 0.0, TimeScaleTT);
        DatesFrom(*page, start, Windows);
        page->satelliteCombo()->setCurrentIndex(0);
        QVERIFY(page->satelliteCombo()->currentText().startsWith("Io"));
        QPushButton* events = button("Events");
        QVERIFY(events);
        // The Cancel comes once a thousandth of the span (some 35 days) is
        // searched, so that there are events to keep however slow the build.
        test_progress::CancelWhenShown user([events] { QTest::mouseClick(events, Qt::LeftButton); }, 0.001);
        events->click();

        QVERIFY2(user.cancelled, "no progress window showed");
        QVERIFY(user.hadCancelButton);
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY2(folders.prompt.questions.isEmpty(), qPrintable(folders.prompt.questions.join('|')));
        // The click on "Events" during the search started no second one.
        QCOMPARE(OpenWorksheetCount(), 1);
        WorksheetGrid& sheet = NewestWorksheet();
        QCOMPARE(TextAt(sheet, 0, 0), std::string("<<>> Phenomena of Io (cancelled)"));
        QVERIFY(MainFrame->worksheetArea()->activeSubWindow());
        QCOMPARE(MainFrame->worksheetArea()->activeSubWindow()->windowTitle(),
                 QStringLiteral("<<>> Phenomena of Io (cancelled)"));
        // The events of the part searched: a few of Io's passages at least,
        // and the search stopped long before the window's end.
        const int kept = RowCount(sheet) - 2 - sheet.footerOn;
        QVERIFY2(kept >= 12, qPrintable(QString::number(kept)));
        const double JD0 = InstantToTTJD(start);
        const double last = std::stod(ExtraAt(sheet, 0, 1 + kept));
        QVERIFY2(last > JD0 && last < JD0 + 0.5 * Windows * 1.769, qPrintable(QString::number(last, 'f', 5)));

        // Its first events are those of the first four windows alone.
        const std::vector<std::string> firstRows = [&] {
            std::vector<std::string> texts;
            for (int row = 2; row < 12; ++row)
                texts.push_back(ExtraAt(sheet, 0, row) + " " + TextAt(sheet, 1, row));
            return texts;
        }();
        DatesFrom(*page, start, 4);
        events->click();
        QCOMPARE(OpenWorksheetCount(), 2);
        WorksheetGrid& shortWindow = NewestWorksheet();
        QCOMPARE(TextAt(shortWindow, 0, 0), std::string("<<>> Phenomena of Io"));
        for (int row = 2; row < 12; ++row)
            QCOMPARE(ExtraAt(shortWindow, 0, row) + " " + TextAt(shortWindow, 1, row),
                     firstRows[static_cast<std::size_t>(row - 2)]);
    }
};

QTEST_MAIN(CancelledTablesTest)
#include "cancelled_tables_qtest.moc"
