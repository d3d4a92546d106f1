// In the running program: "Phases and Eclipses" of the "3-Ephemeris" page
// for 2017, a click on the eclipse button beside the new Moon of August 21,
// the global report it opens, and that report's own buttons: the local
// circumstances after the "Observer Position" dialog, the central path and
// the world map in the graphics window.
#include "tests/shell/modal_driver.h"
#include "tests/ephemeris/pages/eclipse_app_closing.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/moon_phases_request.h"
#include "tests/ephemeris/pages/sheet_clicks.h"

#include "ephemeris/pages/eclipse_actions_install.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/pages/position_dialog.h"
#include "ephemeris/eclipses/eclipse_mollweide.h"
#include "ephemeris/pages/eclipse_map_view.h"
#include "ephemeris/pages/local_pop_dialog.h"
#include "ephemeris/eclipses/solar_eclipse.h"
#include "ephemeris/eclipses/solar_eclipse_path.h"
#include "shell/graph/graph_curves.h"
#include "shell/graph/graph_view.h"
#include "shell/graph/graphics_window.h"

#include "core/time/time_scales.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/worksheet/eclipse_actions.h"
#include "shell/worksheet/worksheet_writing.h"

#include "core/engine/station.h"
#include "grid/cell_area_wnd.h"
#include "platform/profile_settings.h"
#include "tests/shell/app_test_folders.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

class SolarEclipseButtonTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

private slots:

    void newMoonButtonOpensTheSolarEclipseReports()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        EclipseAppClosing closing{app};
        InstallEphemerisEclipseActions();
        HideSheetAfterRun = 0;
        DeltaTMode = DeltaTUserDefined;
        UserDeltaTSeconds = 70.3;

        auto* page = ShowEphemerisPage();
        QVERIFY(page);
        CKelvaneDoc* phasesDocument = AskMoonPhasesOfYear(*page, "2017");
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QVERIFY(phasesDocument);
        WorksheetGrid& phases = *phasesDocument->worksheet;
        QCOMPARE(phases.kind, KindMoonPhases);
        RelayoutSheet(phases);
        const int august = PhaseRowOn(phases, "2017/08/21");
        QVERIFY(august >= 0);
        QCOMPARE(TextAt(phases, 2, august), std::string("Central "));

        MainFrame->showNormal();
        MainFrame->resize(1600, 900);
        const int before = WorksheetCount();
        QVERIFY(ClickCell(*phasesDocument, 2, august));

        // The global circumstances, with its buttons in the last row.
        QCOMPARE(WorksheetCount(), before + 1);
        CKelvaneDoc* reportDocument = CurrentDocument;
        WorksheetGrid& report = *reportDocument->worksheet;
        QVERIFY(&report != &phases);
        RelayoutSheet(report);
        QCOMPARE(report.kind, KindEclipseReport);
        QCOMPARE(TextAt(report, 0, 0), std::string("<<>> Total Eclipse of the Sun"));
        QVERIFY(report.eclipse);
        QCOMPARE(report.eclipse->title, std::string("Total Solar Eclipse of 2017/08/21"));
        QCOMPARE(TextAt(report, 0, 4), std::string("Eclipse begins"));
        QCOMPARE(TextAt(report, 0, 13), std::string("Press button for ..."));
        QCOMPARE(TextAt(report, 2, 13), std::string("Path"));
        QCOMPARE(WorksheetComputed, 1);

        // "Path": the central path, one row per UT minute.
        QVERIFY(ClickCell(*reportDocument, 2, 13));
        QCOMPARE(WorksheetCount(), before + 2);
        WorksheetGrid& path = *CurrentDocument->worksheet;
        RelayoutSheet(path);
        QCOMPARE(TextAt(path, 0, 0), std::string("<<>> Total Solar Eclipse"));
        QCOMPARE(TextAt(path, 0, 3), std::string("UT"));
        QVERIFY2(TextAt(path, 0, 4) == "16:49" || TextAt(path, 0, 4) == "16:50", TextAt(path, 0, 4).c_str());

        // "Local circumstances": the dialog offers the station, the user
        // types Carbondale, Illinois.
        QString offered;
        test_modal::WhenModal([&offered](QDialog& dialog) {
            auto* pos = qobject_cast<PosDlg*>(&dialog);
            if (!pos) {
                dialog.reject();
                return;
            }
            offered = pos->longitudeEdit()->text();
            pos->longitudeEdit()->setText("89 13 W");
            pos->latitudeEdit()->setText("37 43");
            pos->altitudeEdit()->setText("120");
            test_modal::Click(dialog, "OK");
        });
        QVERIFY(ClickCell(*reportDocument, 1, 13));
        QCOMPARE(offered.toStdString(), CurrentStationRecord().longitudeText);
        QCOMPARE(WorksheetCount(), before + 3);
        WorksheetGrid& local = *CurrentDocument->worksheet;
        RelayoutSheet(local);
        QCOMPARE(TextAt(local, 0, 0), std::string("<<>> Local circumstances of Solar eclipse"));
        QCOMPARE(TextAt(local, 0, 2), std::string("Longitude: 89 13 W - Latitude: 37 43"));
        QVERIFY2(StartsWith(TextAt(local, 0, 3), "Total eclipse - mag:"), TextAt(local, 0, 3).c_str());
        QCOMPARE(TextAt(local, 0, 8), std::string("Maximum eclipse"));

        // Cancelled, the dialog leaves no worksheet.
        test_modal::WhenModal([](QDialog& dialog) { test_modal::Click(dialog, "Cancel"); });
        QVERIFY(ClickCell(*reportDocument, 1, 13));
        QCOMPARE(WorksheetCount(), before + 3);

        // "Graph": the world map in the graphics window, centred on the
        // eclipse's row 4.
        const SolarEclipseRef august2017 = report.eclipse;
        QVERIFY(ClickCell(*reportDocument, 3, 13));
        GrView* view = GraphView();
        QVERIFY(view);
        QVERIFY(GraphCurves.mapMode);
        auto* map = dynamic_cast<EclipseMapSource*>(view->mapSource());
        QVERIFY(map);
        QCOMPARE(map->eclipse(), august2017);
        QCOMPARE(GraphAvailable, 1);
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const double* row4 = august2017->circumstances.data.data() + LocalNoonRow * 3;
        const double scale = std::min(view->width() / 2320.0, view->height() / 1160.0);
        const auto pixelOf = [&](EclipseMapPoint p) {
            return QPoint(qRound(view->width() / 2.0 + p.x * scale), qRound(view->height() / 2.0 - p.y * scale));
        };
        const QPoint centre = pixelOf({0, 0});
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre);
        auto* frame = qobject_cast<GRFrame*>(view->window());
        QVERIFY(frame);
        QCOMPARE(frame->statusPane(1)->text(),
                 QString::asprintf("%.1f\u00b0W", std::fabs(row4[CircumstanceLongitudeColumn])));

        // A right click on the central line of 18:25 UT sees the total
        // eclipse.
        CentralPathTable(*august2017);
        const Matrix& line = august2017->centralPath;
        int at1825 = -1;
        for (int i = 0; i < line.rows; ++i)
            if (TextAt(path, 0, 4 + i) == "18:25")
                at1825 = i;
        QVERIFY(at1825 >= 0);
        const QPoint onLine = pixelOf(MollweideProject(line.data[at1825 * line.columns + PathCentreLatitude],
                                                       line.data[at1825 * line.columns + PathCentreLongitude]));
        QString seen;
        test_modal::WhenModal([&seen](QDialog& dialog) {
            if (auto* pop = qobject_cast<LocalPop*>(&dialog))
                seen = pop->field("eclipse")->text();
            test_modal::Click(dialog, "OK");
        });
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, onLine);
        QCOMPARE(seen, QStringLiteral("Total"));

        // Another eclipse computed (the annular one of February 26) does not
        // move the map: a right click at the centre still reads August's
        // row 4.
        const int february = PhaseRowOn(phases, "2017/02/26");
        QVERIFY(february >= 0);
        QVERIFY(ClickCell(*phasesDocument, 2, february));
        QCOMPARE(CurrentDocument->worksheet->eclipse->type, static_cast<int>(AnnularEclipse));
        QString longitude, latitude;
        test_modal::WhenModal([&](QDialog& dialog) {
            if (auto* pop = qobject_cast<LocalPop*>(&dialog)) {
                longitude = pop->field("longitude")->text();
                latitude = pop->field("latitude")->text();
            }
            test_modal::Click(dialog, "OK");
        });
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, centre);
        QCOMPARE(longitude, QString::asprintf("%.1f", row4[CircumstanceLongitudeColumn]));
        QCOMPARE(latitude, QString::asprintf("%.1f", row4[CircumstanceLatitudeColumn]));
        QVERIFY(folders.prompt.messages.isEmpty());
    }
};

QTEST_MAIN(SolarEclipseButtonTest)
#include "solar_eclipse_button_qtest.moc"
