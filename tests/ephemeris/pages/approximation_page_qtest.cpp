// In the running program: the "5-Approximation" page of the selection
// sheet, its Blue approximation of the Sun from the Earth, the worksheets
// of its coefficients, test and evaluation, and its graphs.
#include "tests/shell/worksheet_support.h"

#include "ephemeris/pages/approximation_page.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/graph/graph_curves.h"
#include "shell/pages/enter_edit.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/where_page.h"
#include "shell/stations/stations.h"
#include "shell/worksheet/worksheet_writing.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"
#include "tests/shell/app_closing.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/progress_cancel_driver.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

int WorksheetCount()
{
    return MainFrame ? static_cast<int>(MainFrame->worksheetArea()->subWindowList().size()) : 0;
}

} // namespace

class ApproximationPageTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

    template <class T>
    static T* Child(QWidget* page, const char* name)
    {
        T* child = page->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }

    // The program started, the "5-Approximation" page shown, and the Blue
    // approximation of the Sun over ten days computed and drawn: the
    // graphics window is shown.
    ApproximationPage* computeAndDrawBlue(KelvaneApp& app)
    {
        if (!app.initInstance())
            return nullptr;
        HideSheetAfterRun = 0;
        BlueComputed = RedComputed = 0;
        InstallApproximationPage(*SelectionSheet);
        ShowSheetPage(Command::PageApproximations);
        auto* page = qobject_cast<ApproximationPage*>(SelectionSheet->page(PageIndexApproximation));
        if (!page)
            return nullptr;
        Child<QLineEdit>(page, "startText")->setText("2451545.0");
        Child<QComboBox>(page, "scale")->setCurrentIndex(0);
        Child<QPushButton>(page, "blueCompute")->click();
        Child<QPushButton>(page, "blueDraw")->click();
        return page;
    }

private slots:
    // File > Exit ends the event loop, and so the program, with the stations
    // written, whether the graphics window is shown or not: it only hides on
    // a close of its own, and must not hold the exit back.
    void exitWritesTheStationsWithTheGraphShownOrNot_data()
    {
        QTest::addColumn<bool>("graphShown");
        QTest::newRow("graphics window shown") << true;
        QTest::newRow("graphics window closed") << false;
    }
    void exitWritesTheStationsWithTheGraphShownOrNot()
    {
        QFETCH(bool, graphShown);
        QFile::remove(folders.stationFile());
        auto app = std::make_unique<KelvaneApp>(OpenUserProfile());
        QVERIFY(computeAndDrawBlue(*app));
        QVERIFY(GraphFrame && GraphFrame->isVisible());
        if (!graphShown)
            GraphFrame->close();
        QCOMPARE(GraphFrame->isVisible(), graphShown);

        MainFrame->command(Command::PageWhere)->trigger();
        auto* where = qobject_cast<WherePageWidget*>(SelectionSheet->page(PageIndexWhere));
        QVERIFY(where);
        where->stationList()->setEditText("Horta");
        where->latitudeEdit()->setText("38 32 N");
        where->longitudeEdit()->setText("28 38 W");
        Child<QPushButton>(where, "Insert")->click();
        QVERIFY(Stations.count("Horta"));

        QTimer::singleShot(0, [] { MainFrame->command(Command::Exit)->trigger(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!MainFrame->isVisible());
        app->exitInstance();
        app.reset();
        QFile stations(folders.stationFile());
        QVERIFY(stations.open(QIODevice::ReadOnly));
        QVERIFY(stations.readAll().contains("[Horta]\r\n"));
    }

    // Draw, View > Graph and the toolbar's graph button bring back a
    // graphics window that the window manager minimized.
    void aMinimizedGraphComesBackThroughTheProgramsCommands()
    {
        KelvaneApp app(OpenUserProfile());
        ApproximationPage* page = computeAndDrawBlue(app);
        QVERIFY(page);
        test_app::AppClosing closing{app};
        QAction* graph = MainFrame->command(Command::Graph);
        QVERIFY(graph->isEnabled());
        auto* toolbar = MainFrame->findChild<QToolBar*>();
        QVERIFY(toolbar);
        auto* graphButton = qobject_cast<QToolButton*>(toolbar->widgetForAction(graph));
        QVERIFY(graphButton);
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"Draw", [page] { Child<QPushButton>(page, "blueDraw")->click(); }},
            {"View > Graph", [graph] { graph->trigger(); }},
            {"the toolbar's button", [graphButton] { graphButton->click(); }},
        };
        for (const auto& [name, command] : commands) {
            GraphFrame->showMinimized();
            QVERIFY(GraphFrame->isMinimized());
            command();
            QVERIFY2(!GraphFrame->isMinimized(), name);
            QVERIFY2(GraphFrame->isVisible(), name);
            QCOMPARE(GraphHidden, 0);
        }
    }

    void sunFromTheEarthThroughThePage()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        test_app::AppClosing closing{app};
        HideSheetAfterRun = 0;
        BlueComputed = RedComputed = 0;
        QVERIFY(SelectionSheet);
        InstallApproximationPage(*SelectionSheet);
        ShowSheetPage(Command::PageApproximations);
        auto* page = qobject_cast<ApproximationPage*>(SelectionSheet->page(PageIndexApproximation));
        QVERIFY(page);
        QCOMPARE(SelectionSheet->tabText(PageIndexApproximation), QString("5-Approximation"));

        // The fixed bodies, then the loaded set; Sun from the Earth at first.
        auto* target = Child<QComboBox>(page, "target");
        auto* centre = Child<QComboBox>(page, "centre");
        QVERIFY(target->count() >= 17);
        QCOMPARE(target->itemText(16), QString("4 Vesta"));
        QCOMPARE(target->itemData(16).toInt(), 1300);
        QCOMPARE(target->currentText(), QString("Sun"));
        QCOMPARE(centre->currentText(), QString("Earth"));
        QCOMPARE(Child<QLineEdit>(page, "frameText")->text(), QString("Geometric J2000 equator"));
        if (target->count() > 17)
            QCOMPARE(target->itemData(17).toInt(), 99);

        // Compute the Blue approximation from JD 2451545.0 TT over 10 days.
        Child<QLineEdit>(page, "startText")->setText("2451545.0");
        Child<QComboBox>(page, "scale")->setCurrentIndex(0);
        const int before = WorksheetCount();
        Child<QPushButton>(page, "blueCompute")->click();
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(WorksheetCount(), before + 1);
        QVERIFY(CurrentDocument);
        WorksheetGrid& coefficients = *CurrentDocument->worksheet;
        QCOMPARE(coefficients.kind, KindPlainTable);
        QCOMPARE(TextAt(coefficients, 0, 0), std::string("Approximation by Chebyshev Polynomials (Blue)"));
        QCOMPARE(TextAt(coefficients, 0, 3), std::string("c "));
        QCOMPARE(TextAt(coefficients, 2, 3), std::string("Variance"));
        QCOMPARE(TextAt(coefficients, 0, 4), std::string("01"));
        QCOMPARE(BlueComputed, static_cast<unsigned char>(1));
        QCOMPARE(WorksheetComputed, 1);

        // The numerical test: differences far below 1e-8 AU.
        Child<QPushButton>(page, "blueTest")->click();
        QCOMPARE(WorksheetCount(), before + 2);
        WorksheetGrid& test = *CurrentDocument->worksheet;
        QCOMPARE(test.kind, KindJoinedDateMajor);
        RelayoutSheet(test);
        QCOMPARE(TextAt(test, 0, 0), std::string("Test of Chebyshev Polynomials (Blue)"));
        QCOMPARE(test.textTable.rows, 10);
        for (int row = 0; row < 10; ++row)
            QVERIFY(std::fabs(std::stod(test.textTable.At(row, 0))) < 1e-8);

        // The evaluation of XYZ, laid out as state rows.
        Child<QPushButton>(page, "blueEvaluate")->click();
        QCOMPARE(WorksheetCount(), before + 3);
        WorksheetGrid& evaluation = *CurrentDocument->worksheet;
        QCOMPARE(evaluation.kind, KindEphemerisEquator);
        RelayoutSheet(evaluation);
        QCOMPARE(TextAt(evaluation, 0, 0), std::string("Evaluation of Chebyshev Polynomials (Blue)"));
        QCOMPARE(evaluation.ephemerisResults.rows, 10);

        // The drawings.
        GraphAvailable = 0;
        Child<QPushButton>(page, "blueDraw")->click();
        QCOMPARE(GraphAvailable, 1);
        QVERIFY(GraphCurves.bluePresent);
        Child<QPushButton>(page, "redDraw")->click();
        QCOMPARE(folders.prompt.messages.back(), QString("Red is not computed"));
        Child<QPushButton>(page, "blueGraphTest")->click();
        QVERIFY(GraphFrame);
        QCOMPARE(GraphFrame->windowTitle(), QString("Evaluation minus Computation"));
        QVERIFY(GraphCurves.differenceMode);

        // "<<>>" turns the start into a date, and back.
        Child<QPushButton>(page, "<<>>")->click();
        QVERIFY2(Child<QLineEdit>(page, "startText")->text().startsWith("2000/01/01 12"),
                 qPrintable(Child<QLineEdit>(page, "startText")->text()));
        Child<QPushButton>(page, "<<>>")->click();
        QCOMPARE(Child<QLineEdit>(page, "startText")->text(), QString("    2451545.00000"));

        // Help.
        page->findChild<QPushButton*>("help")->click();
        QCOMPARE(folders.help.topics.back(), QString("Approximations.htm"));
    }

    // The longest runs of the page, a hundred thousand points of the Moon:
    // the test sheet cancelled keeps its first dates and says so in its
    // title; a graph cancelled leaves the graph as it was.
    void longTestsAndGraphsStopOnCancel()
    {
        folders.prompt.messages.clear();
        KelvaneApp app(OpenUserProfile());
        test_app::AppClosing closing {app};
        ApproximationPage* page = computeAndDrawBlue(app);
        QVERIFY(page);
        auto* target = Child<QComboBox>(page, "target");
        target->setCurrentIndex(target->findText(QStringLiteral("Moon")));
        QCOMPARE(target->currentText(), QStringLiteral("Moon"));
        Child<QSpinBox>(page, "blueCoefficients")->setValue(30);
        Child<QSpinBox>(page, "blueTestTerms")->setValue(30);
        Child<QPushButton>(page, "blueCompute")->click();
        Child<QPushButton>(page, "blueDraw")->click();
        QVERIFY(GraphCurves.bluePresent);
        const std::vector<double> drawn = GraphCurves.blue;
        QCOMPARE(drawn.size(), std::size_t {101});

        constexpr int Points = 100'000;
        Child<QSpinBox>(page, "blueTestPoints")->setValue(Points);
        const int before = WorksheetCount();
        {
            test_progress::CancelWhenShown user;
            Child<QPushButton>(page, "blueTest")->click();
            QVERIFY2(user.cancelled, "no progress window showed");
            QVERIFY(user.hadCancelButton);
        }
        QCOMPARE(WorksheetCount(), before + 1);
        WorksheetGrid& test = *CurrentDocument->worksheet;
        QCOMPARE(TextAt(test, 0, 0), std::string("Test of Chebyshev Polynomials (Blue) (cancelled)"));
        QVERIFY2(test.textTable.rows > 0 && test.textTable.rows < Points,
                 qPrintable(QString::number(test.textTable.rows)));
        QCOMPARE(test.dateCount, test.textTable.rows);

        Child<QSpinBox>(page, "blueGraphPoints")->setValue(Points);
        {
            test_progress::CancelWhenShown user;
            Child<QPushButton>(page, "blueGraphTest")->click();
            QVERIFY2(user.cancelled, "no progress window showed");
            QVERIFY(user.hadCancelButton);
        }
        QVERIFY(!GraphCurves.differenceMode);
        QVERIFY(GraphCurves.blue == drawn);
        QCOMPARE(WorksheetCount(), before + 1);
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
    }
};

QTEST_MAIN(ApproximationPageTest)
#include "approximation_page_qtest.moc"
