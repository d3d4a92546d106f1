// In the running program: "Phases and Eclipses" of the "3-Ephemeris" page
// for 2000, a click on the "Total" button beside the full Moon of January
// 21, and the lunar eclipse report it opens in a worksheet of its own.
#include "tests/ephemeris/pages/eclipse_app_closing.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/moon_phases_request.h"
#include "tests/ephemeris/pages/sheet_clicks.h"

#include "ephemeris/pages/eclipse_actions_install.h"
#include "ephemeris/pages/ephemeris_page.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/worksheet/eclipse_actions.h"
#include "shell/worksheet/worksheet_writing.h"

#include "grid/cell_area_wnd.h"
#include "platform/profile_settings.h"
#include "platform/user_prompt.h"
#include "tests/shell/app_test_folders.h"

#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class LunarEclipseButtonTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

private slots:

    void fullMoonButtonOpensTheLunarEclipseReport()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        EclipseAppClosing closing{app};
        InstallEphemerisEclipseActions();
        LunarEclipseCorrection.current = 0;  // Danjon
        HideSheetAfterRun = 0;

        // The user asks for the phases of one year from 2000.
        auto* page = ShowEphemerisPage();
        QVERIFY(page);
        CKelvaneDoc* phasesDocument = AskMoonPhasesOfYear(*page, "2000");
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(phasesDocument);
        WorksheetGrid& phases = *phasesDocument->worksheet;
        QCOMPARE(phases.kind, KindMoonPhases);
        RelayoutSheet(phases);
        QCOMPARE(TextAt(phases, 0, 5), std::string("  953   "));
        QCOMPARE(TextAt(phases, 5, 5), std::string("Total"));
        const int before = WorksheetCount();

        // The user clicks the button beside the full Moon of 2000 January 21,
        // in a window wide enough to show the whole list.
        MainFrame->showNormal();
        MainFrame->resize(1600, 900);
        phasesDocument->view->show();
        QVERIFY(QTest::qWaitForWindowExposed(phasesDocument->view));
        QWidget* area = static_cast<QWidget*>(phases.cellArea);
        const QPoint at = PointOfCell(phases, *area, 5, 5);
        QVERIFY(at.x() >= 0);
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);

        QCOMPARE(WorksheetCount(), before + 1);
        WorksheetGrid& report = *CurrentDocument->worksheet;
        QVERIFY(&report != &phases);
        RelayoutSheet(report);
        QCOMPARE(report.kind, KindTextReport);
        QVERIFY(QString::fromStdString(TextAt(report, 0, 0)).startsWith("<<>> Full Moon : 2000/01/21 04:"));
        // NASA: umbral magnitude 1.3246, greatest eclipse 04:43:34 UT.
        QVERIFY2(QString::fromStdString(TextAt(report, 0, 1)).startsWith("Total Eclipse, mag 1.32"),
                 TextAt(report, 0, 1).c_str());
        QVERIFY2(QString::fromStdString(TextAt(report, 0, 2)).startsWith("Middle of Eclipse : 2000/01/21 04:43:"),
                 TextAt(report, 0, 2).c_str());
        const char* rows[] = {"enters penumbra", "enters umbra",  "enters totality",
                              "leaves totality", "leaves umbra", "leaves penumbra"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(TextAt(report, 0, 4 + i), std::string(rows[i]));
        QCOMPARE(RowCount(report), 10 + report.footerOn);  // the timing footer below
        QCOMPARE(WorksheetComputed, 1);
        QVERIFY(folders.prompt.messages.isEmpty());

        // The other buttons of the "Moon Phenomena" group write their tables
        // for the dates of "1-When".
        page->stepsEdit()->setText("2");
        page->singleDateBox()->setChecked(false);
        const struct {
            const char* button;
            const char* title;
        } tables[] = {
            {"Orb Events", "<<>> MOON - Orbital Events (nodes on the ecliptic of date) - TT"},
            {"max Decl.", "<<>> MOON - Declination (true equator of date) - TT"},
            {"Geo I", "MOON - Geocentric Data (1)"},
            {"Geo II", "MOON - Geocentric Data (2)"},
            {"Topocent.", "MOON - Topocentric Data"},
        };
        for (const auto& table : tables) {
            const int count = WorksheetCount();
            auto* button = page->findChild<QPushButton*>(table.button);
            QVERIFY2(button, table.button);
            button->click();
            QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
            QCOMPARE(WorksheetCount(), count + 1);
            WorksheetGrid& sheet = *CurrentDocument->worksheet;
            RelayoutSheet(sheet);
            QCOMPARE(TextAt(sheet, 0, 0), std::string(table.title));
            QCOMPARE(sheet.dateCount, 2);
        }
    }
};

QTEST_MAIN(LunarEclipseButtonTest)
#include "lunar_eclipse_button_qtest.moc"
