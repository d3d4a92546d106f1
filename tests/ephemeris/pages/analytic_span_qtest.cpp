// The end of the analytic theories' span (the end of 8000/12/31 TT) in the running
// program: the one-row-a-date tables ("Illumination", the osculating
// elements) leave blank cells for the days past it, and the tables that
// search or fit over days (the general Run, "Rising, Transit, Setting",
// "Phases and Eclipses", the eclipse buttons of a phases list) refuse with
// the span's message before anything is computed: no worksheet, no rows of
// "no event" dots, no "No Eclipse".
#include "tests/shell/worksheet_support.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/moon_phases_request.h"
#include "tests/ephemeris/pages/scripted_bodies.h"
#include "tests/ephemeris/pages/coordinates_dialog.h"
#include "tests/ephemeris/pages/when_dialog.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"

#include "ephemeris/pages/body_chooser.h"
#include "ephemeris/pages/eclipse_actions_install.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/pages/frame_dialogs.h"
#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/positions/frame_choice.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"
#include "shell/pages/when_page.h"
#include "shell/worksheet/worksheet_buttons.h"

#include "core/engine/analytic_theory.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"

#include "grid/cell_type.h"
#include "tests/shell/app_test_folders.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace {

const QString SpanMessage = QStringLiteral("Analytic theories from -4712/01/01 to 8000/12/31 only");

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Whether every cell of the table's row has a figure, or none has.
bool RowIsFilled(const WorksheetGrid& sheet, int row)
{
    for (int c = 0; c < sheet.textTable.columns; ++c)
        if (IsBlank(sheet.textTable.At(row, c)))
            return false;
    return true;
}

bool RowIsBlank(const WorksheetGrid& sheet, int row)
{
    for (int c = 0; c < sheet.textTable.columns; ++c)
        if (!IsBlank(sheet.textTable.At(row, c)))
            return false;
    return true;
}

} // namespace

class AnalyticSpanTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    ScriptedBodies bodies;
    std::unique_ptr<KelvaneApp> app;
    EphemerisPage* page = nullptr;

    void chooseBodies(std::vector<BodyId> ids)
    {
        bodies.answers.push_back({std::move(ids), false});
        page->chooseBodies();
    }
    // The Run refused with the span's message and no worksheet left open.
    void checkRunRefused()
    {
        folders.prompt.messages.clear();
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(folders.prompt.messages, QStringList {SpanMessage});
        QCOMPARE(OpenWorksheetCount(), 0);
    }

private slots:
    void initTestCase()
    {
        InstallBodyChooser(&bodies);
        app = StartMainWindow();
        QVERIFY(app);
        page = ShowEphemerisPage();
        QVERIFY(page);
        InstallEphemerisEclipseActions();
        HideSheetAfterRun = 0;
    }
    void cleanupTestCase()
    {
        InstallEclipseActions(nullptr);
        EndMainWindow(app);
        InstallBodyChooser(nullptr);
    }
    void init()
    {
        CloseAllWorksheets();
        folders.prompt.messages.clear();
        UseAnalyticTheory = true;
    }

    // Year 100,002 (TT JD 38246045.0): Jupiter's row was light time
    // 11426m.09 and magnitude 22.0; now blank. Across the span's end, the
    // moments up to the end of 8000/12/31 keep their figures.
    void illuminationLeavesBlankRowsPastTheSpan()
    {
        PlanetSelection = {JupiterId};
        DatesFrom(*page, InstantFromJD(TimeScaleTT, 38246045.0), 1);
        page->findChild<QPushButton*>("Illumination")->click();
        QCOMPARE(folders.prompt.messages, QStringList {"Pluto from 1700/01/01 to 2100/01/24 only"});
        QCOMPARE(OpenWorksheetCount(), 1);
        {
            WorksheetGrid& sheet = NewestWorksheet();
            QCOMPARE(sheet.textTable.rows, 1);
            QVERIFY(RowIsBlank(sheet, 0));
        }

        CloseAllWorksheets();
        DatesFrom(*page, InstantFromCalendar(8000, 12, 30, 12, 0, 0.0, TimeScaleTT), 3);
        page->findChild<QPushButton*>("Illumination")->click();
        QCOMPARE(OpenWorksheetCount(), 1);
        WorksheetGrid& sheet = NewestWorksheet();
        QCOMPARE(sheet.textTable.rows, 3);
        QVERIFY(RowIsFilled(sheet, 0));
        QVERIFY(RowIsFilled(sheet, 1));
        QVERIFY(RowIsBlank(sheet, 2));
        AddDefaultPlanetSelection();
    }

    // Jupiter's osculating elements: e = 954589675741 in year 100,002; now
    // the days past the span's end are blank and those before keep figures.
    void elementsLeaveBlankRowsPastTheSpan()
    {
        chooseBodies({JupiterId});
        ChooseFamily(QStringLiteral("Orbital elements Date"), [] {});
        page->chooseCoordinates();
        QCOMPARE(FrameCodeText(page->frameCode()).substr(0, 1), std::string("O"));
        DatesFrom(*page, InstantFromCalendar(8000, 12, 30, 12, 0, 0.0, TimeScaleTT), 3);
        page->findChild<QPushButton*>("Run")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(OpenWorksheetCount(), 1);
        WorksheetGrid& sheet = NewestWorksheet();
        // Jupiter's block: its heading row and a row per date.
        QCOMPARE(sheet.textTable.rows, 3);
        QVERIFY(RowIsFilled(sheet, 0));
        QVERIFY(RowIsFilled(sheet, 1));
        QVERIFY(RowIsBlank(sheet, 2));

        CloseAllWorksheets();
        DatesFrom(*page, InstantFromJD(TimeScaleTT, 38246045.0), 1);
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(OpenWorksheetCount(), 1);
        QVERIFY(RowIsBlank(NewestWorksheet(), 0));
    }

    void generalRunAcrossTheSpanEndIsRefused()
    {
        chooseBodies({JupiterId, MoonId});
        ChooseFamily(QStringLiteral("Geocentric Data ..."), [] {
            WhenDialog(QStringLiteral("Geocentric frame"), [](QDialog& dialog) { dialog.accept(); });
        });
        page->chooseCoordinates();
        DatesFrom(*page, InstantFromCalendar(8000, 12, 30, 12, 0, 0.0, TimeScaleTT), 3);
        checkRunRefused();
        // Two days, the last the span's: computed.
        DatesFrom(*page, InstantFromCalendar(8000, 12, 30, 12, 0, 0.0, TimeScaleTT), 2);
        folders.prompt.messages.clear();
        page->findChild<QPushButton*>("Run")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(OpenWorksheetCount(), 1);
        QCOMPARE(NewestWorksheet().bodyIds.size(), std::size_t {4});
    }

    // The Sun's rising and setting for a week across the span's end: no
    // worksheet of "no event" dots.
    void risingTransitSettingAcrossTheSpanEndIsRefused()
    {
        chooseBodies({SunId});
        ChooseTopocentricTable(QStringLiteral("Rising, Transit, Setting"));
        page->chooseCoordinates();
        QCOMPARE(FrameCodeText(page->frameCode()).substr(0, 1), std::string("R"));
        DatesFrom(*page, InstantFromCalendar(8000, 12, 28, 0, 0, 0.0, TimeScaleUT), 7);
        checkRunRefused();
    }

    // "Phases and Eclipses" for 8001 is refused and that of 8000, whose
    // year the span holds to its end, written. The list of 7999 is written;
    // an eclipse button whose date is moved past the span opens no report
    // and says no "No Eclipse".
    void eclipsesPastTheSpanAreRefused()
    {
        (void)AskMoonPhasesOfYear(*page, "8001");
        QCOMPARE(folders.prompt.messages, QStringList {SpanMessage});
        QCOMPARE(OpenWorksheetCount(), 0);

        folders.prompt.messages.clear();
        QVERIFY(AskMoonPhasesOfYear(*page, "8000"));
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(OpenWorksheetCount(), 1);
        CloseAllWorksheets();

        folders.prompt.messages.clear();
        CKelvaneDoc* document = AskMoonPhasesOfYear(*page, "7999");
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(document);
        WorksheetGrid& phases = *document->worksheet;
        QCOMPARE(phases.kind, KindMoonPhases);
        RelayoutSheet(phases);
        const int row = 5;
        for (int col : {2, 5}) {
            // The phase's date, shown left of its button, moved into 8001.
            CellProperties cell;
            phases.ReadCell(col - 1, row, cell);
            QVERIFY(!cell.text.isEmpty());
            cell.text = QStringLiteral("8001/01/10 12:00");
            phases.WriteCell(col - 1, row, cell);
            folders.prompt.messages.clear();
            (void)CellButtonClicked(phases, 0, col, row, CellEventButtonClicked);
            QCOMPARE(folders.prompt.messages, QStringList {SpanMessage});
            QCOMPARE(OpenWorksheetCount(), 1);
            QVERIFY(!phases.eclipse);
        }
    }
};

QTEST_MAIN(AnalyticSpanTest)
#include "analytic_span_qtest.moc"
