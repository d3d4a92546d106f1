// The "3-Ephemeris" page in the running main window: bodies, frame and
// dates chosen as a user would, Run, and the worksheet it writes.
#include "tests/shell/worksheet_support.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/scripted_bodies.h"
#include "tests/ephemeris/pages/coordinates_dialog.h"
#include "tests/ephemeris/pages/when_dialog.h"

#include "ephemeris/positions/elements_sheet_texts.h"
#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/positions/osculating_elements.h"
#include "ephemeris/positions/frame_choice.h"
#include "ephemeris/positions/jpl_choice.h"
#include "ephemeris/pages/body_chooser.h"
#include "ephemeris/pages/body_selection_tree.h"
#include "ephemeris/pages/planet_list_dialog.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/pages/frame_dialogs.h"
#include "ephemeris/pages/jpl_import_dialog.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/when_dates.h"
#include "shell/pages/when_page.h"
#include "shell/stations/stations.h"
#include "shell/worksheet/ephemeris_row_format.h"
#include "shell/worksheet/display_units.h"
#include "shell/worksheet/worksheet_clicks.h"
#include "shell/worksheet/worksheet_writing.h"

#include "core/bodies/minor_planet_names.h"
#include "core/engine/analytic_theory.h"
#include "core/engine/minor_planet_states.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include "platform/file_dialogs.h"
#include "platform/file_name_text.h"
#include "platform/profile_settings.h"
#include "platform/user_prompt.h"
#include "tests/shell/app_test_folders.h"
#include "tests/support/latin1_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// A frame dialog confirmed with these radios.
void ConfirmFrame(const QString& name, FrameRadios radios)
{
    WhenDialog(name, [radios](QDialog& dialog) {
        auto* frame = qobject_cast<FrameDialog*>(&dialog);
        QVERIFY(frame);
        frame->setRadios(radios);
        dialog.accept();
    });
}

// A loaded set of two minor planets whose states are never safe.
class UnsafeStates : public MinorPlanetStateProvider {
public:
    int Count() const override { return 2; }
    bool State(int index, double, double out[8]) const override
    {
        const double x = 2.5 + index;
        const double state[8] = {x, 0.0, 0.0, 0.0, 0.01, 0.0, x, 0.01};
        std::copy(state, state + 8, out);
        return false;
    }
    bool IsSafeDate(double) const override { return false; }
};

class TwoNames : public MinorPlanetNameProvider {
public:
    int Count() const override { return 2; }
    int Number(int index) const override { return index == 0 ? 433 : 0; }
    std::string Name(int index) const override { return index == 0 ? "Eros" : "1999 AB"; }
    std::string SetName() const override { return "TestSet"; }
};

int WorksheetCount()
{
    // Closed worksheets go at the next deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return MainFrame ? static_cast<int>(MainFrame->worksheetArea()->subWindowList().size()) : 0;
}

WorksheetGrid& NewestSheet()
{
    WorksheetGrid& grid = *CurrentDocument->worksheet;
    RelayoutSheet(grid);
    return grid;
}

std::string Fixed10(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10f", value);
    return text;
}

} // namespace

class EphemerisPageTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    ScriptedBodies bodies;
    RecordingFileChooser files;
    std::unique_ptr<KelvaneApp> app;
    EphemerisPage* page = nullptr;

    void setSteps(int steps, bool single = false)
    {
        page->stepsEdit()->setText(QString::number(steps));
        page->singleDateBox()->setChecked(single);
    }
    void chooseBodies(std::vector<BodyId> ids)
    {
        bodies.answers.push_back({std::move(ids), false});
        page->chooseBodies();
    }
    void chooseGeocentric(FrameRadios radios)
    {
        ChooseFamily(QStringLiteral("Geocentric Data ..."),
                     [radios] { ConfirmFrame(QStringLiteral("Geocentric frame"), radios); });
        page->chooseCoordinates();
    }

private slots:
    void initTestCase()
    {
        InstallBodyChooser(&bodies);
        InstallFileChooser(&files);
        app = StartMainWindow();
        QVERIFY(app);
        page = ShowEphemerisPage();
        QVERIFY(page);
        QCOMPARE(SelectionSheet->tabText(PageIndexEphemeris), QString("3-Ephemeris"));
    }
    void cleanupTestCase()
    {
        EndMainWindow(app);
        InstallBodyChooser(nullptr);
        InstallFileChooser(nullptr);
    }
    void init()
    {
        folders.prompt.messages.clear();
        folders.prompt.questions.clear();
        folders.prompt.answers.clear();
        CloseAllWorksheets();
        UseAnalyticTheory = true;
        GroupByName.current = 1;
        CoordinateForm.current = 0;
        StartInstant = J2000Instant;
        SelectionSheet->setCurrentIndex(PageIndexWhen);
        SelectionSheet->setCurrentIndex(PageIndexEphemeris);
    }

    void sunAndMarsGeocentricAgreeWithTheEngine()
    {
        chooseBodies({SunId, MarsId});
        QCOMPARE(page->bodiesText(), QString("Sun Mars"));
        QCOMPARE(page->findChild<QLineEdit*>("bodiesText")->text(), QString("Sun Mars"));

        // Geometric, equator, J2000 about the Earth.
        chooseGeocentric({0, 0, 0});
        QCOMPARE(FrameCodeText(page->frameCode()), std::string("0000"));
        QCOMPARE(CentreBody, EarthId);
        QCOMPARE(page->frameText(), QString("Geocentric geometric coordinates, referred to J2000 Equator."));
        setSteps(5);
        page->findChild<QPushButton*>("Run")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(WorksheetCount(), 1);
        QCOMPARE(StepCount.current, 5);
        QVERIFY(DateList.size() >= 5u);

        WorksheetGrid& sheet = NewestSheet();
        QCOMPARE(sheet.kind, KindEphemerisEquator);
        QCOMPARE(sheet.dateCount, 5);
        QCOMPARE(sheet.groupCount, 2);
        QCOMPARE(TextAt(sheet, 0, 0), std::string("Center : Earth, Plane: Equator"));
        QCOMPARE(TextAt(sheet, 0, 1), std::string("Geometric J2000 Coordinates"));
        QCOMPARE(RunTitle, std::string("PlanetaryGeocentric geometric coordinates, referred to J2000 Equator."));
        // By name: the Sun's block, then Mars's, each a heading row and five dates.
        const BodyId order[] = {SunId, MarsId};
        for (int g = 0; g < 2; ++g) {
            for (int d = 0; d < 5; ++d) {
                double state[8];
                QVERIFY(!ComputeBodyState(DateList[static_cast<std::size_t>(d)], order[g], EarthId, "0000", state));
                const int row = 2 + g * 6 + 1 + d;
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(TextAt(sheet, 1 + c, row), Fixed10(state[c]));
                QCOMPARE(TextAt(sheet, 7, row), Fixed10(state[6]));
            }
        }

        // Apparent, true equator of date: the sexagesimal form of the layout.
        chooseGeocentric({2, 0, 2});
        QCOMPARE(FrameCodeText(page->frameCode()), std::string("00NA"));
        CoordinateForm.current = 1;
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(WorksheetCount(), 2);
        WorksheetGrid& apparent = NewestSheet();
        QCOMPARE(TextAt(apparent, 0, 1), std::string("Corrected for Precession and Nutation, Light-Time and Aberration."));
        for (int g = 0; g < 2; ++g) {
            for (int d = 0; d < 5; ++d) {
                double state[8];
                QVERIFY(!ComputeBodyState(DateList[static_cast<std::size_t>(d)], order[g], EarthId, "00NA", state));
                std::string texts[8];
                FormatEphemerisRow(texts, state, true, CurrentDisplayUnits());
                const int row = 2 + g * 6 + 1 + d;
                for (int c = 0; c < 8; ++c)
                    QCOMPARE(TextAt(apparent, 1 + c, row), texts[c]);
            }
        }
    }

    void oneBodyOverThreeDatesIsPlanetary()
    {
        chooseBodies({MarsId});
        chooseGeocentric({0, 1, 0});
        setSteps(3);
        page->findChild<QPushButton*>("Run")->click();
        WorksheetGrid& sheet = NewestSheet();
        QCOMPARE(sheet.kind, KindEphemerisEcliptic);
        QCOMPARE(sheet.bodyIds.size(), 3u);
        QCOMPARE(TextAt(sheet, 0, 0), std::string("Center : Earth, Plane: Ecliptic"));
        QCOMPARE(RunTitle, "Planetary" + page->frameText().toStdString());
        QCOMPARE(RunBodyCount, 1);
    }

    void topocentricTitlesNameTheStation()
    {
        chooseBodies({SunId});
        ChooseFamily(QStringLiteral("Topocentric Data ..."), [] {
            WhenDialog(QStringLiteral("Topocentric data"), [](QDialog& dialog) {
                ConfirmFrame(QStringLiteral("Topocentric Frame"), {2, 2, 2});
                ClickButton(dialog, QStringLiteral("Coordinates"));
            });
        });
        page->chooseCoordinates();
        QCOMPARE(FrameCodeText(page->frameCode()), std::string("THNA"));
        setSteps(2);
        page->findChild<QPushButton*>("Run")->click();
        WorksheetGrid& sheet = NewestSheet();
        QCOMPARE(sheet.topocentric, 1);
        QCOMPARE(TextAt(sheet, 0, 0), std::string("Topocentric Coordinates, Plane: Horizon"));
        QCOMPARE(TextAt(sheet, 0, 1), std::string("Corrected for Precession and Nutation, Light-Time and Aberration."));
        const StationRecord& station = CurrentStation();
        QCOMPARE(TextAt(sheet, 0, 2), CurrentStationName + " - Altitude: " + std::to_string(station.altitude) + "m");
        QCOMPARE(TextAt(sheet, 0, 3),
                 "Latitude: " + station.latitudeText + " - Longitude: " + station.longitudeText);
        QCOMPARE(sheet.titleLineCount, 4);
    }

    void cancellingTheTopocentricFrameStillConfirms()
    {
        chooseGeocentric({1, 1, 1});  // "0EPL"
        ChooseFamily(QStringLiteral("Topocentric Data ..."), [] {
            WhenDialog(QStringLiteral("Topocentric data"), [](QDialog& dialog) {
                WhenDialog(QStringLiteral("Topocentric Frame"), [](QDialog& frame) { frame.reject(); });
                ClickButton(dialog, QStringLiteral("Coordinates"));
            });
        });
        page->chooseCoordinates();
        QCOMPARE(FrameCodeText(page->frameCode()), std::string("TEPL"));
        QCOMPARE(CentreBody, EarthId);
    }

    void stepsBelowOneAndBadNumbersAreRefused()
    {
        chooseBodies({MarsId});
        const int before = WorksheetCount();
        for (const char* steps : {"0", "-3"}) {
            page->stepsEdit()->setText(steps);
            page->singleDateBox()->setChecked(true);
            folders.prompt.messages.clear();
            page->findChild<QPushButton*>("Run")->click();
            QCOMPARE(folders.prompt.messages, QStringList{"The number of steps must be at least 1."});
            page->findChild<QPushButton*>("Geocentric")->click();
            page->findChild<QPushButton*>("Illumination")->click();
            page->findChild<QPushButton*>("Events")->click();
            QCOMPARE(folders.prompt.messages.size(), 4);
        }
        page->stepsEdit()->setText("2.5");
        folders.prompt.messages.clear();
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(folders.prompt.messages, QStringList{"Please enter a whole number."});
        setSteps(3);
        page->moonYearsEdit()->setText("0");
        folders.prompt.messages.clear();
        page->findChild<QPushButton*>("Phases and Eclipses")->click();
        QCOMPARE(folders.prompt.messages, QStringList{"The number of years must be at least 1."});
        page->moonYearsEdit()->setText("1");
        QCOMPARE(WorksheetCount(), before);
    }

    void moreThanAMillionStepsAreRefused()
    {
        chooseBodies({MarsId});
        const int before = WorksheetCount();
        const int stepCount = StepCount.current;
        for (const char* steps : {"1000001", "2147483647"}) {
            page->stepsEdit()->setText(steps);
            page->singleDateBox()->setChecked(true);
            folders.prompt.messages.clear();
            page->findChild<QPushButton*>("Run")->click();
            QCOMPARE(folders.prompt.messages, QStringList{"The number of steps must be at most 1,000,000."});
            QCOMPARE(StepCount.current, stepCount);
        }
        QCOMPARE(WorksheetCount(), before);
        setSteps(3);
    }

    void yearsTheTablesCannotDateAreRefused()
    {
        chooseBodies({MarsId});
        setSteps(1, true);
        const int before = WorksheetCount();
        const QString moonRange = "Moon Years: only years from -4712 to 287500 can be computed.";
        const std::pair<const char*, const char*> moonYears[] = {{"-5000", "1"},  {"-100000", "1"},
                                                                 {"287501", "1"}, {"2147483647", "1"},
                                                                 {"287500", "2"}, {"2000", "2147483647"}};
        for (const auto& [from, years] : moonYears) {
            page->moonFromYearEdit()->setText(from);
            page->moonYearsEdit()->setText(years);
            folders.prompt.messages.clear();
            page->findChild<QPushButton*>("Phases and Eclipses")->click();
            QCOMPARE(folders.prompt.messages, QStringList {moonRange});
        }
        page->moonFromYearEdit()->setText("2000");
        page->moonYearsEdit()->setText("1");
        for (const char* from : {"-5000", "287501", "2147483647"}) {
            page->fromYearEdit()->setText(from);
            for (const char* button : {"Geocentric", "Heliocentric"}) {
                folders.prompt.messages.clear();
                page->findChild<QPushButton*>(button)->click();
                QCOMPARE(
                    folders.prompt.messages,
                    QStringList {"Phenomena from Year: only years from -4712 to 287500 can be computed."});
            }
        }
        page->fromYearEdit()->setText("2000");
        QCOMPARE(WorksheetCount(), before);
    }

    void aListOfDatesIsNeverOverrun()
    {
        chooseBodies({MarsId});
        chooseGeocentric({0, 0, 0});
        DateStrings = {"2451545.0", "2451546.0", "2451547.5"};
        WhenPage->setStepsMode(StepsFromList);
        QVERIFY(BuildDateList(*WhenPage));
        QCOMPARE(DateList.size(), 3u);
        setSteps(8);
        page->findChild<QPushButton*>("Run")->click();
        WorksheetGrid& sheet = NewestSheet();
        QCOMPARE(sheet.dateCount, 3);
        QCOMPARE(sheet.bodyIds.size(), 3u);
        DateStrings.clear();
        WhenPage->setStepsMode(StepsInDuration);
        setSteps(5);
        QVERIFY(BuildDateList(*WhenPage));
    }

    void plutoCentreOutsideItsWindowIsRefused()
    {
        chooseBodies({MarsId});
        chooseGeocentric({0, 0, 0});
        CentreBody = PlutoId;
        StartInstant = InstantFromJD(TimeScaleTT, 2300000.5);  // 1585
        QVERIFY(BuildDateList(*WhenPage));
        setSteps(2);
        const int before = WorksheetCount();
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(folders.prompt.messages, QStringList{"Pluto from 1700/01/01 to 2100/01/24 only"});
        QCOMPARE(WorksheetCount(), before);
        CentreBody = EarthId;
    }

    void bodiesAndSelectionsOpenTheRealDialogs()
    {
        BodyChooser* scripted = InstallBodyChooser(nullptr);
        SelectedBodies = {MarsId};
        WhenDialog(QStringLiteral("BodySelectionDlg"), [](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Target Selection"));
            auto* selection = qobject_cast<BodySelectionDlg*>(&dialog);
            QVERIFY(selection);
            BodySelectionModel& model = selection->tree()->model();
            QCOMPARE(model.SelectedIds(), (std::vector<BodyId>{MarsId}));
            for (int i = 0; i < model.Count(); ++i) {
                if (model.At(i).id == VenusId || model.At(i).id == SaturnId) {
                    model.PressItem(i, TreeButton::Left, {false, true});
                    (void)model.ClickItem(i, TreeButton::Left, {false, true});
                }
            }
            ClickButton(dialog, QStringLiteral("OK"));
        });
        page->findChild<QPushButton*>("Bodies")->click();
        QCOMPARE(SelectedBodies, (std::vector<BodyId>{VenusId, MarsId, SaturnId}));
        QCOMPARE(page->bodiesText(), QString("3 bodies selected"));

        PlanetSelection = {JupiterId};
        WhenDialog(QStringLiteral("PlanetListDlg"), [](QDialog& dialog) {
            auto* list = qobject_cast<PlanetListDlg*>(&dialog);
            QVERIFY(list);
            list->list()->item(0)->setSelected(true);
            ClickButton(dialog, QStringLiteral("OK"));
        });
        page->findChild<QPushButton*>("Selections")->click();
        QCOMPARE(PlanetSelection, (std::vector<BodyId>{MercuryId, JupiterId}));
        InstallBodyChooser(scripted);
    }

    void orbitalElementsRunWritesTheElementsSheet()
    {
        chooseBodies({MarsId, JupiterId});
        setSteps(2);
        ChooseFamily(QStringLiteral("Orbital elements Date"), [] {});
        page->chooseCoordinates();
        QCOMPARE(FrameCodeText(page->frameCode()).substr(0, 2), std::string("O1"));
        page->findChild<QPushButton*>("Run")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(WorksheetCount(), 1);
        WorksheetGrid& sheet = NewestSheet();
        QCOMPARE(sheet.kind, KindJoinedDateMajor);
        QCOMPARE(RunTitle, std::string("Planetary Osculating Orbital Elements (Date)"));
        QCOMPARE(TextAt(sheet, 0, 0), std::string("Heliocentric Osculating Orbital Elements"));
        QCOMPARE(TextAt(sheet, 0, 1), std::string("referred to the Mean Ecliptic and Equinox of Date"));
        // Grouped by name: each body's block, a heading row and one row per date.
        const std::string code = FrameCodeText(page->frameCode());
        const BodyId order[] = {MarsId, JupiterId};
        std::vector<ElementsRowTexts> rows;
        for (int d = 0; d < 2; ++d) {
            for (int b = 0; b < 2; ++b) {
                OrbitalElements el;
                double v[6];
                QVERIFY(!ElementVector(InstantToTTJD(DateList[static_cast<std::size_t>(d)]), &el, order[b], v,
                                       code.c_str()));
                rows.push_back(FormatElementsRow(order[b], el, v));
                for (int c = 0; c < 7; ++c)
                    QCOMPARE(TextAt(sheet, 1 + c, 3 + b * 3 + 1 + d), rows.back().classical[static_cast<std::size_t>(c)]);
            }
        }
        // The "<<>>" line switches to the equinoctial elements (Jupiter, second date).
        CellClicked(sheet, 0, 2, 1, Qt::NoModifier);
        QCOMPARE(ExtraAt(sheet, 1, 3), std::string("L"));
        for (int c = 0; c < 7; ++c)
            QCOMPARE(TextAt(sheet, 1 + c, 8), rows[3].equinoctial[static_cast<std::size_t>(c)]);
    }

    void specialTablesNotYetAvailableLeaveNoWorksheet()
    {
        chooseBodies({MarsId, JupiterId});
        setSteps(2);
        // Satellite data of planets only: the message, and no worksheet.
        ChooseFamily(QStringLiteral("Geocentric Data ..."),
                     [] { ConfirmFrame(QStringLiteral("Geocentric frame"), {2, 2, 2}); });
        page->chooseCoordinates();
        QVERIFY(FrameCodeText(page->frameCode()).rfind("0DNA", 0) == 0);
        folders.prompt.messages.clear();
        const int before = WorksheetCount();
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(folders.prompt.messages, QStringList{"No planet selected or invalid selection"});
        QCOMPARE(WorksheetCount(), before);
        QCOMPARE(RunBodyCount, 0);
        // Mercury's geocentric phenomena are a table of the program now:
        // no message, and their worksheet.
        folders.prompt.messages.clear();
        page->planetCombo()->setCurrentIndex(page->planetCombo()->findData(MercuryId));
        page->findChild<QPushButton*>("Geocentric")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(WorksheetCount(), before + 1);
    }

    void plutoLeavesTheIlluminationPlanetsOutsideItsWindow()
    {
        StartInstant = InstantFromJD(TimeScaleTT, 2300000.5);
        QVERIFY(BuildDateList(*WhenPage));
        setSteps(2);
        PlanetSelection = {MarsId, PlutoId};
        page->findChild<QPushButton*>("Illumination")->click();
        QCOMPARE(folders.prompt.messages.value(0), QString("Pluto from 1700/01/01 to 2100/01/24 only"));
        QCOMPARE(PlanetSelection, (std::vector<BodyId>{MarsId}));
        // The table of the planets left.
        QCOMPARE(WorksheetCount(), 1);
        QCOMPARE(NewestSheet().bodyIds, (std::vector<BodyId>{MarsId}));
        PlanetSelection.clear();
        folders.prompt.messages.clear();
        page->findChild<QPushButton*>("Rotations")->click();
        QCOMPARE(folders.prompt.messages, (QStringList{"Pluto from 1700/01/01 to 2100/01/24 only",
                                               "No planet selected or invalid selection"}));
        QCOMPARE(WorksheetCount(), 1);
        AddDefaultPlanetSelection();
    }

    // Meeus, Astronomical Algorithms, example 42.a's date (1992 Nov 9, 0h TD).
    void physicalEphemerisButtonsWriteTheirWorksheets()
    {
        StartInstant = InstantFromJD(TimeScaleTT, 2448935.5);
        QVERIFY(BuildDateList(*WhenPage));
        setSteps(2);
        PlanetSelection = {MarsId, JupiterId};
        page->findChild<QPushButton*>("Illumination")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(WorksheetCount(), 1);
        {
            WorksheetGrid& sheet = NewestSheet();
            QCOMPARE(TextAt(sheet, 0, 0), std::string("Illumination of the Planets"));
            QCOMPARE(TextAt(sheet, 0, 1), std::string("Ephemeris for Physical Observations"));
            QCOMPARE(sheet.dateCount, 2);
            QCOMPARE(sheet.groupCount, 2);
            QCOMPARE(sheet.textTable.rows, 4);
            QCOMPARE(sheet.textTable.columns, 9);
            // Mars' illuminated fraction (Meeus 42.a: k = 0.901).
            QCOMPARE(sheet.textTable.At(0, 6), std::string("0.901"));
            QVERIFY(sheet.footerOn == 0 || !sheet.footerText.empty());
        }
        page->findChild<QPushButton*>("Rotations")->click();
        QCOMPARE(WorksheetCount(), 2);
        {
            WorksheetGrid& sheet = NewestSheet();
            QCOMPARE(TextAt(sheet, 0, 0), std::string("Rotation of the Planets"));
            QCOMPARE(sheet.textTable.columns, 8);
        }
        page->findChild<QPushButton*>("Saturn Rings")->click();
        QCOMPARE(WorksheetCount(), 3);
        {
            WorksheetGrid& sheet = NewestSheet();
            QCOMPARE(TextAt(sheet, 0, 0), std::string("The Rings of Saturn"));
            QCOMPARE(sheet.textTable.rows, 2);
            QCOMPARE(sheet.groupLabels, (std::vector<std::string>{"Saturn"}));
        }
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        PlanetSelection.clear();
        AddDefaultPlanetSelection();
    }

    void planetSelectionHoldsEightPlanetsHoweverOftenThePageIsMade()
    {
        EphemerisPage second;
        second.ensureInitialized();
        EphemerisPage third;
        third.ensureInitialized();
        QCOMPARE(PlanetSelection, (std::vector<BodyId>{100, 200, 400, 500, 600, 700, 800, 900}));
    }

    void unsafeMinorPlanetsAreAskedOnce()
    {
        UnsafeStates states;
        TwoNames names;
        ScopedMinorPlanetStateProvider scopedStates(states);
        ScopedMinorPlanetNameProvider scopedNames(names);
        SelectionSheet->setCurrentIndex(PageIndexWhen);
        SelectionSheet->setCurrentIndex(PageIndexEphemeris);
        QComboBox* combo = page->planetCombo();
        QCOMPARE(combo->count(), 14);
        QCOMPARE(combo->itemText(12), QString(" 433 Eros"));
        QCOMPARE(combo->itemData(12).toInt(), 99);
        QCOMPARE(combo->itemData(13).toInt(), 199);

        bodies.answers.push_back({{MarsId, 99, 199}, true});
        page->chooseBodies();
        QCOMPARE(page->bodiesText(), QString("3 bodies selected"));
        chooseGeocentric({0, 0, 0});
        setSteps(2);
        folders.prompt.answers = {true};
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(folders.prompt.questions, QStringList{"Minor Planets\nUnsafe date(s)\nskip all?"});
        QCOMPARE(folders.prompt.messages, QStringList{"Invalid selection(s) removed"});
        WorksheetGrid& skipped = NewestSheet();
        QCOMPARE(skipped.bodyIds, (std::vector<int>{MarsId, MarsId}));
        QCOMPARE(TextAt(skipped, 0, 0), std::string("Center : Earth, Plane: Equator [TestSet]"));

        folders.prompt.questions.clear();
        folders.prompt.messages.clear();
        folders.prompt.answers = {false};
        page->findChild<QPushButton*>("Run")->click();
        QCOMPARE(folders.prompt.questions.size(), 1);
        QVERIFY(folders.prompt.messages.isEmpty());
        WorksheetGrid& kept = NewestSheet();
        QCOMPARE(kept.bodyIds, (std::vector<int>{MarsId, 99, 199, MarsId, 99, 199}));
        SelectedBodies.clear();
        MinorPlanetChosen = 0;
    }

    void planetComboHoldsTheFixedBodies()
    {
        QComboBox* combo = page->planetCombo();
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->itemText(0), QString("Mercury"));
        QCOMPARE(combo->itemData(2).toInt(), MarsId);
        QCOMPARE(combo->itemText(11), QString("4 Vesta"));
        QCOMPARE(combo->itemData(11).toInt(), VestaId);
        QCOMPARE(page->satelliteCombo()->count(), 12);
        QVERIFY(page->satelliteCombo()->itemText(11).startsWith("Iapetus"));
    }

    void ceresPhenomenaOutsideTheWindowOpenNoWorksheet()
    {
        page->planetCombo()->setCurrentIndex(8);  // 1 Ceres
        page->fromYearEdit()->setText("1979");
        setSteps(1);
        page->findChild<QPushButton*>("Geocentric")->click();
        QCOMPARE(folders.prompt.messages, QStringList{"Ceres, Pallas, Juno and Vesta from 1979/11/23 to 2060/02/11 only"});
        QCOMPARE(WorksheetCount(), 0);
        QCOMPARE(PhenomenaBody, CeresId);
    }

    void theoryDialogChoosesTheJplFile()
    {
        const QString de405 = QStringLiteral(KELVANE_JPL_FIXTURES "/de405/UNIX.405");
        JplFilePath = "/earlier/path";
        files.answers = {de405};
        WhenDialog(QStringLiteral("Import a JPL file"), [de405](QDialog& dialog) {
            auto* jpl = qobject_cast<JplImportDlg*>(&dialog);
            QCOMPARE(jpl->pathEdit()->text(), QString("/earlier/path"));
            ClickButton(dialog, QStringLiteral("..."));
            QCOMPARE(jpl->pathEdit()->text(), de405);
            // Browsing changes the edit only.
            QCOMPARE(JplFilePath, std::string("/earlier/path"));
            ClickButton(dialog, QStringLiteral("use JPL"));
        });
        page->findChild<QPushButton*>("Theory ...")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(!UseAnalyticTheory);
        QCOMPARE(JplFilePath, de405.toStdString());
        QCOMPARE(JplFileName, std::string("/UNIX.405"));
        QVERIFY(NewWorksheet()->title.startsWith("/UNIX.405 grid "));

        WhenDialog(QStringLiteral("Import a JPL file"), [](QDialog& dialog) {
            qobject_cast<JplImportDlg*>(&dialog)->pathEdit()->setText("/nowhere/UNIX.406");
            ClickButton(dialog, QStringLiteral("use JPL"));
        });
        page->findChild<QPushButton*>("Theory ...")->click();
        QCOMPARE(folders.prompt.messages, QStringList{"Cannot open /nowhere/UNIX.406"});
        QVERIFY(UseAnalyticTheory);
        QVERIFY(NewWorksheet()->title.startsWith("VSOP grid "));

        WhenDialog(QStringLiteral("Import a JPL file"),
                   [](QDialog& dialog) { ClickButton(dialog, QStringLiteral("use VSOP")); });
        page->findChild<QPushButton*>("Theory ...")->click();
        QVERIFY(UseAnalyticTheory);
        QCOMPARE(JplFilePath, de405.toStdString());
    }

    // A JPL file in a folder whose name is not UTF-8 (Latin-1 "caf\xe9"):
    // "use JPL" on the path the dialog shows opens that very file.
    void theJplFileOfAFolderNamedInLatin1IsUsedAsItStands()
    {
        const testing_support::Latin1Folder latin1(QFile::encodeName(folders.work.path()).toStdString());
        QVERIFY(latin1.made());
        const std::string path = latin1.path() + "/UNIX.405";
        QCOMPARE(::symlink(KELVANE_JPL_FIXTURES "/de405/UNIX.405", path.c_str()), 0);
        JplFilePath = path;
        UseAnalyticTheories();
        WhenDialog(QStringLiteral("Import a JPL file"),
                   [](QDialog& dialog) { ClickButton(dialog, QStringLiteral("use JPL")); });
        page->findChild<QPushButton*>("Theory ...")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(!UseAnalyticTheory);
        QCOMPARE(JplFilePath, path);

        // A path there that opens nothing is named as it stands.
        const std::string nowhere = latin1.path() + "/nowhere/UNIX.406";
        JplFilePath = nowhere;
        WhenDialog(QStringLiteral("Import a JPL file"),
                   [](QDialog& dialog) { ClickButton(dialog, QStringLiteral("use JPL")); });
        page->findChild<QPushButton*>("Theory ...")->click();
        QCOMPARE(folders.prompt.messages, QStringList {"Cannot open " + FileNameText(nowhere)});
        QVERIFY(UseAnalyticTheory);
    }

    void pageIsDrawn()
    {
        SelectionSheet->setCurrentIndex(PageIndexEphemeris);
        QWidget* frame = SelectionSheet->window();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QImage image = frame->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/ephemeris_page.png")));
        QVERIFY(image.width() >= 300 && image.height() >= 200);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() >= 8, "the page looks blank");
        for (const char* name : {"Run", "Bodies", "Coordinate", "Events", "Phases and Eclipses"}) {
            auto* button = page->findChild<QPushButton*>(name);
            QVERIFY2(button && button->isVisible(), name);
        }
    }
};

QTEST_MAIN(EphemerisPageTest)
#include "ephemeris_page_qtest.moc"
