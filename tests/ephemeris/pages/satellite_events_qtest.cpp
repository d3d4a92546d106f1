// In the running program: the "Events" button of the "3-Ephemeris" page for
// Io over a week from 2019 January 1, and the worksheet of its phenomena.
#include "tests/shell/worksheet_support.h"

#include "ephemeris/pages/ephemeris_page.h"

#include "core/time/julian_day.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"
#include "tests/shell/app_test_folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

class SatelliteEventsPageTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

private slots:
    void ioEventsForAWeek()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        struct Closing {
            KelvaneApp& app;
            ~Closing()
            {
                if (MainFrame)
                    MainFrame->close();
                app.exitInstance();
            }
        } closing{app};
        HideSheetAfterRun = 0;
        QVERIFY(SelectionSheet);
        InstallEphemerisPage(*SelectionSheet);
        // 2019 January 1, 0h TT: four periods of Io from there.
        StartInstant = InstantFromJD(TimeScaleTT, 2458484.5);
        SelectionSheet->setCurrentIndex(PageIndexWhen);
        ShowSheetPage(Command::PageEphemeris);
        auto* page = qobject_cast<EphemerisPage*>(SelectionSheet->page(PageIndexEphemeris));
        QVERIFY(page);
        page->stepsEdit()->setText("4");
        page->singleDateBox()->setChecked(false);
        page->satelliteCombo()->setCurrentIndex(0);
        QVERIFY(page->satelliteCombo()->currentText().startsWith("Io"));
        page->findChild<QPushButton*>("Events")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY2(folders.prompt.questions.isEmpty(), qPrintable(folders.prompt.questions.join('|')));

        QVERIFY(CurrentDocument);
        WorksheetGrid& sheet = *CurrentDocument->worksheet;
        QCOMPARE(sheet.kind, KindTextReport);
        QCOMPARE(TextAt(sheet, 0, 0), std::string("<<>> Phenomena of Io"));
        QCOMPARE(TextAt(sheet, 1, 1), std::string("Event"));
        QCOMPARE(TextAt(sheet, 2, 1), std::string("X(\")"));
        // 7.08 days: four passages behind Jupiter and four in front, each
        // seen as a disappearance into the shadow and a reappearance from
        // behind the disk, and two ingresses and two egresses in front.
        const int events = RowCount(sheet) - 2 - sheet.footerOn;
        QVERIFY2(events >= 22 && events <= 25, qPrintable(QString::number(events)));
        // The first: the eclipse of January 1, 04:08 UT in Sky & Telescope's table.
        QVERIFY2(QString::fromStdString(TextAt(sheet, 0, 2)).startsWith("2019/01/01 04"),
                 TextAt(sheet, 0, 2).c_str());
        QCOMPARE(TextAt(sheet, 1, 2), std::string("Eclipse disappear"));
        QCOMPARE(TextAt(sheet, 1, 3), std::string("Occult.  reappear"));
        QCOMPARE(ExtraAt(sheet, 0, 2).substr(0, 9), std::string("2458484.6"));
        double last = 0.0;
        for (int row = 2; row < 2 + events; ++row) {
            const double jd = std::stod(ExtraAt(sheet, 0, row));
            QVERIFY(jd > last);
            QVERIFY(jd < 2458484.5 + 4 * 1.769);
            last = jd;
            QVERIFY(!TextAt(sheet, 2, row).empty());
        }
        QCOMPARE(WorksheetComputed, 1);

        // Titan in 2019, with Saturn's rings wide open, passes clear of the
        // planet and its shadow: the question comes, and No opens nothing.
        QVERIFY(MainFrame->worksheetArea()->subWindowList().size() >= 1);
        const int before = static_cast<int>(MainFrame->worksheetArea()->subWindowList().size());
        page->stepsEdit()->setText("1");
        page->satelliteCombo()->setCurrentIndex(9);
        QVERIFY(page->satelliteCombo()->currentText().startsWith("Titan"));
        folders.prompt.answers = {false};
        page->findChild<QPushButton*>("Events")->click();
        QCOMPARE(folders.prompt.questions.size(), 1);
        QVERIFY(folders.prompt.questions.front().startsWith("No event found on this period!"));
        QVERIFY(folders.prompt.messages.isEmpty());
        QCOMPARE(static_cast<int>(MainFrame->worksheetArea()->subWindowList().size()), before);
    }
};

QTEST_MAIN(SatelliteEventsPageTest)
#include "satellite_events_qtest.moc"
