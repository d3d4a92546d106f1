// The graphics window with curves fitted to known functions: drawing (a
// picture kept as graphics_window.png in the build tree), the read-out of a
// click, the root, extremum and derivative commands, printing to PDF, and
// hiding instead of closing.
#include "shell/frame/app_state.h"
#include "shell/graph/derivative_dialog.h"
#include "shell/graph/graph_command_ids.h"
#include "shell/graph/graph_curves.h"
#include "shell/graph/graph_layout.h"
#include "shell/graph/graph_map_source.h"
#include "shell/graph/graph_view.h"
#include "shell/graph/graphics_window.h"
#include "shell/pages/input_number_dialog.h"
#include "tests/shell/graph_test_curves.h"
#include "tests/shell/modal_driver.h"
#include "tests/shell/pdf_text.h"

#include "platform/clipboard.h"
#include "platform/print_service.h"
#include "platform/replacing_write.h"
#include "platform/user_prompt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <numbers>

using graph_testing::FunctionPiece;
using graph_testing::Start;
using test_modal::Click;
using test_modal::WhenModal;

namespace {

QString PdfText(const QString& path)
{
    return test_pdf::PdfText(path, true);
}

int PdfPages(const QString& path)
{
    return static_cast<int>(PdfText(path).count(QLatin1Char('\f')));
}

// A map whose longitude and latitude are a tenth of the map's units.
class TenthDegreeMap : public GraphMapSource {
public:
    int draws = 0;
    double shownLongitude = 0, shownLatitude = 0;
    int shown = 0;

    void draw(QPainter&, const QRect&) override { ++draws; }
    bool unproject(double x, double y, double& longitude, double& latitude) override
    {
        longitude = x / 10;
        latitude = y / 10;
        return true;
    }
    void showLocalCircumstances(QWidget*, double longitude, double latitude) override
    {
        ++shown;
        shownLongitude = longitude;
        shownLatitude = latitude;
    }
};

} // namespace

class GraphicsWindowTest : public QObject {
    Q_OBJECT

    ChebyshevPiece sine = FunctionPiece([](double d) { return std::sin(d); }, Start, Start + 10);
    ChebyshevPiece cosine = FunctionPiece([](double d) { return 0.5 * std::cos(d); }, Start, Start + 10);
    ChebyshevPiece flat = FunctionPiece([](double) { return 5.0; }, Start, Start + 10, 5);
    GRFrame* frame = nullptr;
    RecordingClipboard clipboard;
    RecordingPrompt prompt;

    GrView* view() const { return frame->view(); }
    QString pane(int n) const { return frame->statusPane(n)->text(); }

    void drawBoth()
    {
        ClearCurves(GraphCurves, -1);
        SampleCurve(GraphCurves, 201, 0, sine, BlueCurve, CurveBySeries, 0);
        SampleCurve(GraphCurves, 201, 0, cosine, RedCurve, CurveBySeries, 0);
        PresentGraph();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        view()->repaint();
    }

    // The view point of a curve point: day d, value y.
    QPoint pointOf(double day, double y) const
    {
        const GraphCurveState& c = GraphCurves;
        const double intervals = c.points - 1;
        QImage probe(view()->size(), QImage::Format_RGB32);
        QPainter painter(&probe);
        const CurveDeviceMapping map =
            DrawCurves(painter, QRectF(view()->rect()), view()->logicalDpiX(), view()->logicalDpiY(), c);
        return QPoint(qRound(map.deviceX(day / (c.xEnd - c.xStart) * intervals * map.curves.xScale)),
                      qRound(map.deviceY(y * map.curves.yScale)));
    }

private slots:
    void initTestCase()
    {
        InstallClipboard(&clipboard);
        InstallUserPrompt(&prompt);
        CreateGraphicsWindow();
        frame = qobject_cast<GRFrame*>(GraphFrame);
        QVERIFY(frame);
        frame->resize(800, 600);
    }

    void cleanupTestCase()
    {
        DestroyGraphicsWindow();
        InstallClipboard(nullptr);
        InstallUserPrompt(nullptr);
    }

    void startsHiddenAndClosingOnlyHides()
    {
        QCOMPARE(frame->windowTitle(), QStringLiteral("Graphics"));
        QVERIFY(!frame->isVisible());
        QCOMPARE(GraphHidden, 1);
        QCOMPARE(GraphAvailable, 0);
        drawBoth();
        QCOMPARE(GraphAvailable, 1);
        QCOMPARE(GraphHidden, 0);
        QVERIFY(frame->isVisible());
        frame->close();
        QVERIFY(!frame->isVisible());
        QCOMPARE(GraphHidden, 1);
        QCOMPARE(qobject_cast<GRFrame*>(GraphFrame), frame);
    }

    void gridAndSelectionSheetCommandsHideTheWindow()
    {
        drawBoth();
        frame->command(GraphCommand::Grid)->trigger();
        QVERIFY(!frame->isVisible());
        QCOMPARE(GraphHidden, 1);
        QCOMPARE(SheetVisible, 0);
        drawBoth();
        frame->command(GraphCommand::SelectionSheet)->trigger();
        QVERIFY(!frame->isVisible());
        QCOMPARE(SheetVisible, 1);
    }

    void screenshotShowsBothCurvesAndTheAxes()
    {
        drawBoth();
        const QImage image = view()->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/graphics_window.png")));
        QVERIFY(frame->grab().save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/graphics_frame.png")));
        int blue = 0, red = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                    ++blue;
                if (c.red() > 200 && c.blue() < 60 && c.green() < 60)
                    ++red;
                if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                    ++dark;
            }
        }
        QVERIFY2(blue > 1500, qPrintable(QString::number(blue)));
        QVERIFY2(red > 1500, qPrintable(QString::number(red)));
        QVERIFY2(dark > 100, "no labels");
        // The blue curve (sin) passes through its maximum at pi/2.
        const QPoint top = pointOf(std::numbers::pi / 2, 1.0);
        const QColor atTop = image.pixelColor(top);
        QVERIFY2(atTop.blue() > 200 && atTop.red() < 100, qPrintable(atTop.name()));
    }

    void leftClickReadsTheDateAndCopiesIt()
    {
        drawBoth();
        GraphCurves.dateReadoutAsJd = false;
        const QPoint at = pointOf(2.5, 0.25);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        QVERIFY(std::fabs(GraphCurves.lastX - (Start + 2.5)) < 0.02);
        QVERIFY(std::fabs(GraphCurves.lastY - 0.25) < 0.02);
        // JD 2451547.5 is 2000 January 4, 0h.
        QVERIFY2(pane(1).startsWith(QStringLiteral("2000/01/03 23:")) || pane(1).startsWith(QStringLiteral("2000/01/04 00:")),
                 qPrintable(pane(1)));
        QCOMPARE(clipboard.last(), pane(1));
        QCOMPARE(pane(2), QString::asprintf("%g", GraphCurves.lastY));

        frame->command(GraphCommand::ReadoutForm)->trigger();
        QCOMPARE(pane(1), QString::asprintf("%f", GraphCurves.lastX));
        QCOMPARE(clipboard.last(), pane(1));
        frame->command(GraphCommand::ReadoutForm)->trigger();
        QVERIFY(pane(1).startsWith(QStringLiteral("2000/01/")));
    }

    void rootOfTheBlueCurveNearTheClick()
    {
        drawBoth();
        GraphCurves.dateReadoutAsJd = true;
        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOf(3.0, 0.0));
        WhenModal([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Offset ?"));
            dialog.accept();
        });
        frame->command(GraphCommand::RootOfBlue)->trigger();
        QVERIFY(std::fabs(GraphCurves.lastX - (Start + std::numbers::pi)) < 1e-6);
        QCOMPARE(pane(1), QString::asprintf("%f", GraphCurves.lastX));
        QCOMPARE(GraphCurves.selectedCurve, BlueCurve);

        // The red curve (0.5 cos) with an offset of 0.25: cos d = 0.5 at pi/3.
        GraphCurves.lastX = Start + 1.2;
        WhenModal([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(QStringLiteral("0.25"));
            dialog.accept();
        });
        frame->command(GraphCommand::RootOfRed)->trigger();
        QVERIFY(std::fabs(GraphCurves.lastX - (Start + std::numbers::pi / 3)) < 1e-6);
        QCOMPARE(GraphCurves.rootOffset, 0.25);
    }

    void aFlatCurveShowsNotFound()
    {
        ClearCurves(GraphCurves, -1);
        SampleCurve(GraphCurves, 50, 0, flat, BlueCurve, CurveBySeries, 0);
        PresentGraph();
        view()->repaint();
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(300, 200));
        WhenModal([](QDialog& dialog) { dialog.reject(); });  // cancelled: offset 0
        frame->command(GraphCommand::RootOfBlue)->trigger();
        QCOMPARE(pane(1), QStringLiteral("Not found"));
        QCOMPARE(pane(2), QString());
        QCOMPARE(GraphCurves.rootOffset, 0.0);
        frame->command(GraphCommand::ExtremumOfBlue)->trigger();
        QCOMPARE(pane(1), QStringLiteral("Not found"));
    }

    void extremumOfTheRedCurve()
    {
        drawBoth();
        GraphCurves.dateReadoutAsJd = true;
        GraphCurves.lastX = Start + 2.8;  // 0.5 cos has its minimum at pi
        frame->command(GraphCommand::ExtremumOfRed)->trigger();
        QVERIFY(std::fabs(GraphCurves.lastX - (Start + std::numbers::pi)) < 1e-6);
        QCOMPARE(pane(2), QString::asprintf("%g", GraphCurves.lastY));
        QVERIFY(std::fabs(GraphCurves.lastY + 0.5) < 1e-8);
    }

    void derivativeStartsAtTheClickedDateAndIsCopied()
    {
        drawBoth();
        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOf(1.0, 0.8));
        const double clicked = GraphCurves.lastX;
        DerivativeDialog dialog(GraphCurves);
        QCOMPARE(dialog.dateEdit()->text(), QString::asprintf("%.15g", clicked));
        dialog.dateEdit()->setText(QString::asprintf("%.6f", Start + 1.0));
        dialog.compute();
        QVERIFY(QRegularExpression(QStringLiteral("^0\\.\\d{12}$")).match(dialog.resultEdit()->text()).hasMatch());
        QCOMPARE(clipboard.last(), dialog.resultEdit()->text());
        QVERIFY(std::fabs(dialog.resultEdit()->text().toDouble() - std::cos(1.0)) < 1e-9);
        dialog.redButton()->setChecked(true);
        dialog.compute();
        QVERIFY(std::fabs(dialog.resultEdit()->text().toDouble() + 0.5 * std::sin(1.0)) < 1e-9);

        dialog.dateEdit()->setText(QStringLiteral("tomorrow"));
        const int messages = prompt.messages.size();
        dialog.compute();
        QCOMPARE(prompt.messages.size(), messages + 1);
        QCOMPARE(dialog.resultEdit()->text(), QString());
    }

    void differenceAndSumNeedBothCurves()
    {
        ClearCurves(GraphCurves, -1);
        SampleCurve(GraphCurves, 201, 0, sine, BlueCurve, CurveBySeries, 0);
        frame->command(GraphCommand::Difference)->trigger();
        QVERIFY(!GraphCurves.differenceMode);
        drawBoth();
        frame->command(GraphCommand::Sum)->trigger();
        QVERIFY(GraphCurves.sumMode);
        QVERIFY(!GraphCurves.redPresent);
        QVERIFY(std::fabs(GraphCurves.blue[0] - 0.5) < 1e-9);
    }

    void mapModeReadsPlacesAndLeavesCurveCommandsAlone()
    {
        drawBoth();
        auto map = std::make_shared<TenthDegreeMap>();
        view()->setMapSource(map);
        QVERIFY(GraphCurves.mapMode);
        view()->repaint();
        QVERIFY(map->draws > 0);

        // Left of the centre and below it: west and south.
        const QPoint at(view()->width() / 4, view()->height() * 3 / 4);
        double lx, ly;
        MapViewportToLogical(view()->width(), view()->height(), at.x(), at.y(), lx, ly);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        QCOMPARE(pane(1), QString::asprintf("%.1f\u00b0W", std::fabs(lx / 10)));
        QCOMPARE(pane(2), QString::asprintf("%.1f\u00b0S", std::fabs(ly / 10)));
        QVERIFY(lx < 0 && ly < 0);

        // A right click asks for the local circumstances there, in radians.
        QTest::mouseClick(view(), Qt::RightButton, {}, at);
        QCOMPARE(map->shown, 1);
        QVERIFY(std::fabs(map->shownLongitude - lx / 10 * std::numbers::pi / 180) < 1e-12);
        QVERIFY(std::fabs(map->shownLatitude - ly / 10 * std::numbers::pi / 180) < 1e-12);

        // The curve commands do nothing on the map: no question, no change.
        const QString before = pane(1);
        // (A dialog that opened would run an event loop, and this timer
        // would close it.)
        bool asked = false;
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, [&asked] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        closer.start();
        for (int command : {GraphCommand::RootOfBlue, GraphCommand::RootOfRed, GraphCommand::ExtremumOfBlue,
                            GraphCommand::ExtremumOfRed, GraphCommand::Difference, GraphCommand::Sum,
                            GraphCommand::ReadoutForm})
            frame->command(command)->trigger();
        closer.stop();
        QVERIFY(!asked);
        QCOMPARE(pane(1), before);
        QVERIFY(GraphCurves.redPresent);
        QVERIFY(!GraphCurves.sumMode && !GraphCurves.differenceMode);

        // New curves end map mode.
        ClearCurves(GraphCurves, -1);
        QVERIFY(!GraphCurves.mapMode);
        view()->setMapSource(nullptr);
    }

    void printsOnePageToPdfAndPreviewComesBack()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
        PdfPrintService printing(pdf);
        printing.previewPath = folder.filePath(QStringLiteral("preview.pdf"));
        ScopedPrintService scoped(printing);
        drawBoth();

        // Preview first: the dialog comes back, then Print.
        WhenModal([](QDialog& first) {
            WhenModal([](QDialog& second) { Click(second, "print"); });
            Click(first, "preview");
        });
        frame->command(GraphCommand::MenuPrint)->trigger();
        QCOMPARE(printing.previews, 1);
        QCOMPARE(printing.printDialogs, 1);
        QCOMPARE(PdfPages(pdf), 1);
        QCOMPARE(PdfPages(printing.previewPath), 1);
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("+1")) && text.contains(QStringLiteral("+0.4")) && text.contains(QStringLiteral("-0.6")),
                 qPrintable(text));
        QVERIFY(frame->isVisible());

        // Quit prints nothing.
        WhenModal([](QDialog& dialog) { Click(dialog, "quit"); });
        frame->command(GraphCommand::Print)->trigger();
        QCOMPARE(printing.printDialogs, 1);
    }

    // Printing the graph into a PDF file on a full disk says so and keeps
    // the earlier file; the next print writes the page.
    void aFullDiskIsSaidWhenTheGraphPrintsToAFile()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
        {
            QFile earlier(pdf);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("the earlier file");
        }
        PdfPrintService printing(pdf);
        ScopedPrintService scoped(printing);
        drawBoth();
        prompt.messages.clear();
        {
            FailingWriteStep full(WriteStep::Write, ENOSPC);
            ScopedWriteFaults faults(full);
            WhenModal([](QDialog& dialog) { Click(dialog, "print"); });
            frame->command(GraphCommand::Print)->trigger();
        }
        QCOMPARE(printing.printDialogs, 1);
        QCOMPARE(prompt.messages, QStringList{pdf + QStringLiteral(" could not be written:\nNo space left on device")});
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the earlier file"));
        kept.close();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("graph.pdf")});

        prompt.messages.clear();
        WhenModal([](QDialog& dialog) { Click(dialog, "print"); });
        frame->command(GraphCommand::Print)->trigger();
        QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messages.join('|')));
        QCOMPARE(PdfPages(pdf), 1);
    }
};

QTEST_MAIN(GraphicsWindowTest)
#include "graphics_window_qtest.moc"
