// Nothing a user has to read is cut off, at the default font and at 1.25
// and 2 times its size: the graphics window's axis labels lie inside its
// view, the labels of the local-circumstances dialog are whole, and every
// dialog is wide enough for its title beside the title bar's buttons.
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/graph_test_curves.h"

#include "ephemeris/pages/frame_dialogs.h"
#include "ephemeris/pages/local_pop_dialog.h"
#include "ephemeris/pages/position_dialog.h"
#include "ephemeris/pages/precession_dialog.h"
#include "shell/graph/derivative_dialog.h"
#include "shell/graph/graph_curves.h"
#include "shell/graph/graph_painter.h"
#include "shell/graph/graph_view.h"
#include "shell/graph/graphics_window.h"
#include "shell/pages/calendar_dialog.h"
#include "shell/pages/input_number_dialog.h"
#include "shell/pages/scrolling_dialog.h"
#include "shell/print/print_options_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using graph_testing::FunctionPiece;
using graph_testing::Start;

namespace {

// The application font at `scale` times its size while the guard lives.
class ScaledFont {
public:
    explicit ScaledFont(double scale) : saved_(QApplication::font())
    {
        QFont font = saved_;
        font.setPointSizeF(saved_.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~ScaledFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

// The narrowest title bar that shows the title whole: the title in the bold
// face title bars use, beside a window icon and three buttons, each as wide
// as the bar is high (a line and a half).
int TitleBarNeed(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 4 * (3 * metrics.height() / 2);
}

// Each text of a label or button of the dialog fits its widget.
void ExpectWholeTexts(QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        const QSize need = metrics.size(Qt::TextShowMnemonic, label->text());
        const QRect inside = label->contentsRect();
        QVERIFY2(inside.width() >= need.width() && inside.height() >= metrics.height(),
                 qPrintable(QStringLiteral("label \"%1\": %2 x %3 for %4 x %5")
                                .arg(label->text())
                                .arg(inside.width())
                                .arg(inside.height())
                                .arg(need.width())
                                .arg(metrics.height())));
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int need = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(button->width() >= need, qPrintable(QStringLiteral("button \"%1\"").arg(button->text())));
    }
}

} // namespace

class NothingClippedTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    std::unique_ptr<KelvaneApp> app;

    void addScales()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("1.25 times") << 1.25;
        QTest::newRow("2 times") << 2.0;
    }

private slots:
    void initTestCase()
    {
        app = StartMainWindow();
        QVERIFY(app);
        QVERIFY(GraphFrame);
    }
    void cleanupTestCase() { EndMainWindow(app); }

    void graphLabelsLieInsideTheView_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("days");
        QTest::newRow("across zero") << -1.0 << 1.0 << 10.0;
        QTest::newRow("above zero") << 3.0 << 8.0 << 100.0;
        QTest::newRow("below zero") << -2500.0 << -1200.0 << 365.0;
    }
    void graphLabelsLieInsideTheView()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, days);
        const double middle = (low + high) / 2, half = (high - low) / 2;
        const ChebyshevPiece piece =
            FunctionPiece([=](double d) { return middle + half * std::sin(d * 6.283185307179586 / days); },
                          Start, Start + days);
        ClearCurves(GraphCurves, -1);
        SampleCurve(GraphCurves, 201, 0, piece, BlueCurve, CurveBySeries, 0);
        PresentGraph();
        QVERIFY(QTest::qWaitForWindowExposed(GraphFrame));

        // The view of the window at its size when the program opens it.
        auto* frame = qobject_cast<GRFrame*>(GraphFrame);
        QVERIFY(frame);
        QWidget* view = frame->view();
        QImage picture(view->size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        const CurveDeviceMapping map =
            DrawCurves(painter, QRectF(view->rect()), view->logicalDpiX(), view->logicalDpiY(), GraphCurves);
        QVERIFY(map.labels.size() >= 4);
        const QRectF inside(view->rect());
        for (const QRectF& label : map.labels)
            QVERIFY2(inside.contains(label),
                     qPrintable(QStringLiteral("a label at %1, %2 of %3 x %4")
                                    .arg(label.left())
                                    .arg(label.top())
                                    .arg(label.width())
                                    .arg(label.height())));
        HideGraphWindow();
    }

    void localCircumstancesLabelsAreWhole_data() { addScales(); }
    void localCircumstancesLabelsAreWhole()
    {
        QFETCH(double, scale);
        ScaledFont font(scale);
        LocalPopTexts texts;
        texts.longitude = "12.3";
        texts.latitude = "-45.6";
        texts.eclipseType = "Total";
        texts.magnitude = "1.023";
        texts.duration = "2m34s";
        LocalPop dialog(texts, MainFrame);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ExpectWholeTexts(dialog);
    }

    void dialogTitlesAreWhole_data() { addScales(); }
    void dialogTitlesAreWhole()
    {
        QFETCH(double, scale);
        ScaledFont font(scale);
        WindowFrameDialogs frameDialogs(MainFrame);
        const std::function<QDialog*()> dialogs[] = {
            [&] { return new CoordinatesDlg(EarthId, FrameCode {}, frameDialogs, MainFrame); },
            [] { return new TopocentricDataDialog(FrameCode {}, MainFrame); },
            [] { return new LocalPop(LocalPopTexts {}, MainFrame); },
            [] { return new DerivativeDialog(GraphCurves, MainFrame); },
            [] { return new InputNumberDialog(QStringLiteral("Offset ?"), 0.0, MainFrame); },
            [] { return new CalendarDialog(MainFrame); },
            [] { return new ScrollingDialog(ScrollingValues {}, MainFrame); },
            [] { return new PrintOptionsDialog(MainFrame); },
            [] { return new PrecessionDlg(MainFrame); },
            [] { return new PosDlg(ObserverPosition {}, MainFrame); },
        };
        for (const auto& make : dialogs) {
            std::unique_ptr<QDialog> dialog(make());
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            const QString title = dialog->windowTitle();
            QVERIFY2(dialog->width() >= TitleBarNeed(title),
                     qPrintable(QStringLiteral("\"%1\" is %2 wide for %3")
                                    .arg(title)
                                    .arg(dialog->width())
                                    .arg(TitleBarNeed(title))));
            ExpectWholeTexts(*dialog);
        }
    }
};

QTEST_MAIN(NothingClippedTest)
#include "nothing_clipped_qtest.moc"
