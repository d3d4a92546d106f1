// The loaded minor planets chosen on "3-Ephemeris" across the load of
// another set on "4-Minor Planets": each stays chosen where the new set
// holds the same body (by number, by name when unnumbered), at its new
// place, and is removed, with the user told, where it does not; the
// "Bodies" text and the Run follow the bodies as they now are.
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/pages/minor_planets_page.h"

#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/when_dialog.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "tests/minorplanets/pages/minor_planets_page_driver.h"
#include "tests/minorplanets/pages/page_button.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/worksheet_support.h"

#include "ephemeris/pages/body_selection_dialog.h"
#include "ephemeris/pages/body_selection_tree.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/positions/body_selection_model.h"
#include "ephemeris/positions/ephemeris_selection.h"

#include "core/bodies/body_name.h"
#include "core/engine/analytic_theory.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "shell/pages/selection_frame.h"

#include "platform/file_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

using namespace minor_planet_tests;

constexpr double Epoch = 2451545.0;

MinorPlanetRecord Body(int number, const char* name, double r)
{
    return Record(number, name, {CircularState(r, 0.3 * r)});
}

// The set the program starts with: Astraea first, Hebe second, Melpomene
// fourth, and an unnumbered body.
MinorPlanetSet FirstSet()
{
    return SetAtEpoch(Epoch,
                      {Body(5, "Astraea", 2.57), Body(6, "Hebe", 2.42), Body(7, "Iris", 2.39),
                       Body(18, "Melpomene", 2.30), Body(0, "2004 MN4", 0.92)});
}

// Four bodies: Hebe first and Astraea third, the unnumbered body last, no
// Melpomene; second another body called "Astraea", of a number of its own.
MinorPlanetSet SecondSet()
{
    return SetAtEpoch(Epoch,
                      {Body(6, "Hebe", 2.42), Body(12345, "Astraea", 2.20), Body(5, "Astraea", 2.57),
                       Body(0, "2004 MN4", 0.92)});
}

MinorPlanetSet SetWithoutThem()
{
    return SetAtEpoch(Epoch, {Body(7, "Iris", 2.39), Body(9, "Metis", 2.39), Body(0, "2004 XY", 1.5)});
}

} // namespace

class SelectionAcrossLoadsTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    QTemporaryDir program;
    RecordingFileChooser files;
    std::unique_ptr<ProgramOnSetFolder> started;
    EphemerisPage* ephemeris = nullptr;
    MinorPlanetsPage* minorPlanets = nullptr;

    QString saved(const QString& name, const MinorPlanetSet& set)
    {
        const QString path = folders.work.filePath(name);
        std::string reason;
        if (SaveMinorPlanetFile(path.toStdString(), set, &reason))
            qWarning("%s", reason.c_str());
        return path;
    }
    // "Bodies" on "3-Ephemeris": the tree cleared with "Reset", the loaded
    // minor planets of these numbers Ctrl+clicked, OK.
    void chooseMinorPlanets(std::set<int> numbers)
    {
        SelectionSheet->setCurrentIndex(PageIndexEphemeris);
        WhenDialog(QStringLiteral("BodySelectionDlg"), [numbers](QDialog& dialog) {
            auto* selection = qobject_cast<BodySelectionDlg*>(&dialog);
            QVERIFY(selection);
            ClickButton(dialog, QStringLiteral("Reset"));
            BodySelectionModel& model = selection->tree()->model();
            for (int i = 0; i < model.Count(); ++i) {
                // "%5d %s": the number, a blank, the name.
                const int number = std::atoi(model.At(i).name.c_str());
                if (IsLoadedMinorPlanet(model.At(i).id) && numbers.count(number) == 1) {
                    model.PressItem(i, TreeButton::Left, {false, true});
                    (void)model.ClickItem(i, TreeButton::Left, {false, true});
                }
            }
            ClickButton(dialog, QStringLiteral("OK"));
        });
        PageButton(*ephemeris, "Bodies")->click();
    }
    void load(const QString& path)
    {
        SelectionSheet->setCurrentIndex(PageIndexMinorPlanets);
        files.answers << path;
        PageButton(*minorPlanets, "Load a Binary File")->click();
        SelectionSheet->setCurrentIndex(PageIndexEphemeris);
    }
    QString bodiesText() const
    {
        return ephemeris->findChild<QLineEdit*>(QStringLiteral("bodiesText"))->text();
    }
    // Run on one date at the sets' epoch: the bodies of its worksheet.
    std::vector<BodyId> run()
    {
        SelectionSheet->setCurrentIndex(PageIndexEphemeris);
        DatesFrom(*ephemeris, InstantFromJD(TimeScaleTT, Epoch), 1);
        const int before = OpenWorksheetCount();
        PageButton(*ephemeris, "Run")->click();
        if (OpenWorksheetCount() == before)
            return {};
        return NewestWorksheet().bodyIds;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(program.isValid());
        saved(QStringLiteral("LargestAsteroids.bin"), FirstSet());
        started = std::make_unique<ProgramOnSetFolder>(program.path(), files);
        QVERIFY(started->app);
        minorPlanets = ShowMinorPlanetsPage();
        ephemeris = ShowEphemerisPage();
        QVERIFY(minorPlanets && ephemeris);
        QCOMPARE(MinorPlanetCount, 5);
        UseAnalyticTheory = true;
    }
    void cleanupTestCase() { started.reset(); }
    void init()
    {
        folders.prompt.messages.clear();
        folders.prompt.questions.clear();
        folders.prompt.answers.clear();
        CloseAllWorksheets();
    }

    void theChosenBodiesFollowTheirNewPlacesOrAreRemoved()
    {
        chooseMinorPlanets({5, 6, 18, 0});
        QCOMPARE(SelectedBodies, (std::vector<BodyId> {99, 199, 399, 499}));
        QCOMPARE(bodiesText(), QString("4 bodies selected"));

        // Hebe is now first, Astraea third, the unnumbered body fourth;
        // Melpomene is gone.
        load(saved(QStringLiteral("second.bin"), SecondSet()));
        QCOMPARE(MinorPlanetCount, 4);
        QCOMPARE(folders.prompt.messages, QStringList {"Invalid selection(s) removed"});
        QCOMPARE(SelectedBodies, (std::vector<BodyId> {99, 299, 399}));
        QCOMPARE(MinorPlanetChosen, 1);
        QCOMPARE(bodiesText(), QString("3 bodies selected"));

        folders.prompt.messages.clear();
        const std::vector<BodyId> computed = run();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(computed, (std::vector<BodyId> {99, 299, 399}));
        QCOMPARE(BodyName(computed[0]), std::string("    6 Hebe"));
        QCOMPARE(BodyName(computed[1]), std::string("    5 Astraea"));
        QCOMPARE(BodyName(computed[2]), std::string(" ---- 2004 MN4"));

        // Two bodies left: the "Bodies" text names them.
        chooseMinorPlanets({5, 6});
        QCOMPARE(bodiesText(), QString("    6 Hebe     5 Astraea"));
        folders.prompt.messages.clear();
        load(saved(QStringLiteral("first.bin"), FirstSet()));
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(SelectedBodies, (std::vector<BodyId> {99, 199}));
        QCOMPARE(bodiesText(), QString("    5 Astraea     6 Hebe"));
        QCOMPARE(run(), (std::vector<BodyId> {99, 199}));
    }

    // A set that holds none of the chosen bodies leaves nothing chosen,
    // and a Run says so rather than writing a sheet without rows.
    void aSetWithoutTheChosenBodiesLeavesNothingToRun()
    {
        load(saved(QStringLiteral("first.bin"), FirstSet()));
        chooseMinorPlanets({5, 6, 18});
        QCOMPARE(SelectedBodies, (std::vector<BodyId> {99, 199, 399}));
        folders.prompt.messages.clear();
        load(saved(QStringLiteral("others.bin"), SetWithoutThem()));
        QCOMPARE(folders.prompt.messages, QStringList {"Invalid selection(s) removed"});
        QCOMPARE(SelectedBodies, std::vector<BodyId> {});
        QCOMPARE(MinorPlanetChosen, 0);
        QCOMPARE(bodiesText(), QString("0 bodies selected"));
        folders.prompt.messages.clear();
        QCOMPARE(run(), std::vector<BodyId> {});
        QCOMPARE(folders.prompt.messages, QStringList {"No planet selected or invalid selection"});
        QCOMPARE(OpenWorksheetCount(), 0);
    }

    // Bodies of the tree other than the loaded set stay whatever is loaded.
    void planetsStayChosenAcrossALoad()
    {
        load(saved(QStringLiteral("first.bin"), FirstSet()));
        SelectedBodies = {MarsId, 199};
        folders.prompt.messages.clear();
        load(saved(QStringLiteral("others.bin"), SetWithoutThem()));
        QCOMPARE(SelectedBodies, std::vector<BodyId> {MarsId});
        QCOMPARE(bodiesText(), QString("Mars"));
        QCOMPARE(folders.prompt.messages, QStringList {"Invalid selection(s) removed"});
    }
};

QTEST_MAIN(SelectionAcrossLoadsTest)
#include "selection_across_loads_qtest.moc"
