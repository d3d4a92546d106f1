#include "shell/graph/graph_view.h"

#include "core/math/units.h"

#include "shell/frame/app_state.h"
#include "shell/graph/derivative_dialog.h"
#include "shell/graph/graph_curves.h"
#include "shell/graph/graph_map_source.h"
#include "shell/graph/graph_search.h"
#include "shell/frame/help_topics.h"
#include "shell/pages/input_number_dialog.h"
#include "shell/print/print_graph_dialog.h"

#include "core/text/date_format.h"
#include "core/time/julian_day.h"

#include "platform/clipboard.h"
#include "platform/print_service.h"
#include "platform/printed_file.h"
#include "platform/user_prompt.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include <cfloat>
#include <cmath>

GrView::GrView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResetCurveRange(GraphCurves);
    GraphCurves.mapMode = false;
    GraphCurves.bluePresent = GraphCurves.redPresent = false;
    GraphCurves.rootOffset = 0.0;
}

GrView::~GrView() = default;

void GrView::setStatusPanes(QLabel* first, QLabel* second)
{
    panes_[0] = first;
    panes_[1] = second;
}

void GrView::updateView()
{
    update();
}

void GrView::setMapSource(std::shared_ptr<GraphMapSource> map)
{
    map_ = std::move(map);
    GraphCurves.mapMode = map_ != nullptr;
    update();
}

bool GrView::mapShown() const
{
    return GraphCurves.mapMode && map_;
}

void GrView::setPane(int pane, const QString& text)
{
    if (QLabel* label = panes_[pane - 1]) {
        label->setText(text);
        label->repaint();
    }
}

void GrView::difference()
{
    if (!CombineCurves(GraphCurves, true))
        return;
    update();
    ShowGraphWindow();
}

void GrView::sum()
{
    if (CombineCurves(GraphCurves, false))
        update();
}

void GrView::toggleReadoutForm()
{
    if (GraphCurves.mapMode)
        return;
    GraphCurves.dateReadoutAsJd = !GraphCurves.dateReadoutAsJd;
    showReadout();
}

void GrView::findRoot(int curve)
{
    if (!CurveSearchable(GraphCurves, curve))
        return;
    GraphCurves.selectedCurve = curve;
    GraphCurves.rootOffset = AskNumber(this, QStringLiteral("Offset ?"), 0.0, 0.0);
    (void)FindCurveRoot(GraphCurves);
    showReadout();
    ShowGraphWindow();
}

void GrView::findExtremum(int curve)
{
    if (!CurveSearchable(GraphCurves, curve))
        return;
    GraphCurves.selectedCurve = curve;
    (void)FindCurveExtremum(GraphCurves);
    showReadout();
    ShowGraphWindow();
}

void GrView::showDerivative()
{
    if (GraphCurves.mapMode || !AnyCurvePresent(GraphCurves))
        return;
    DerivativeDialog dialog(GraphCurves, this);
    dialog.exec();
}

void GrView::showHelp()
{
    ShowHelpTopic(QStringLiteral("Graphs.htm"));
}

void GrView::print()
{
    // The eclipse map prints too: printing draws what the view draws.
    if (GraphCurves.mapMode ? !map_ : !AnyCurvePresent(GraphCurves))
        return;
    // Ending a preview comes back to the choice.
    for (;;) {
        PrintGraphDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            break;
        if (dialog.choice == PrintGraphDialog::PrintChoice) {
            int from = 1;
            int to = 1;
            if (Printing().askPrint(this, 1, from, to))
                (void)PrintReplacingFile(Printing().printer(),
                                         [this](QPrinter& printer) { return printOn(printer); });
            break;
        }
        Printing().preview(this, [this](QPrinter* printer) { (void)printOn(*printer); });
    }
    ShowGraphWindow();
}

bool GrView::printOn(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        Prompt().inform(QStringLiteral("The printer could not be started."));
        return false;
    }
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    if (mapShown())
        map_->draw(painter, page.toRect());
    else
        DrawCurves(painter, page, printer.logicalDpiX(), printer.logicalDpiY(), GraphCurves);
    return EndPrintedPages(painter);
}

void GrView::showReadout()
{
    const GraphCurveState& curves = GraphCurves;
    if (curves.lastX == DBL_MAX) {
        setPane(1, QStringLiteral("Not found"));
        setPane(2, QString());
        return;
    }
    const QString x = curves.dateReadoutAsJd
                          ? QString::asprintf("%f", curves.lastX)
                          : QString::fromStdString(FormatDate(nullptr, InstantFromJD(TimeScaleTT, curves.lastX)));
    setPane(1, x);
    CopyTextToClipboard(x);
    setPane(2, curves.lastY == DBL_MAX ? QString() : QString::asprintf("%g", curves.lastY));
}

void GrView::leftClick(QPointF point)
{
    if (GraphCurves.mapMode) {
        if (!map_)
            return;
        double lx, ly, longitude, latitude;
        MapViewportToLogical(width(), height(), point.x(), point.y(), lx, ly);
        if (!map_->unproject(lx, ly, longitude, latitude))
            return;
        setPane(1, QString::asprintf("%.1f\u00b0%c", std::fabs(longitude), longitude < 0 ? 'W' : 'E'));
        setPane(2, QString::asprintf("%.1f\u00b0%c", std::fabs(latitude), latitude < 0 ? 'S' : 'N'));
        return;
    }
    if (!AnyCurvePresent(GraphCurves))
        return;
    LogicalPointToCurve(GraphCurves, screen_.logicalX(point.x()), screen_.logicalY(point.y()), GraphCurves.lastX,
                        GraphCurves.lastY);
    showReadout();
}

void GrView::rightClick(QPointF point)
{
    if (!mapShown())
        return;
    double lx, ly, longitude, latitude;
    MapViewportToLogical(width(), height(), point.x(), point.y(), lx, ly);
    if (!map_->unproject(lx, ly, longitude, latitude))
        return;
    map_->showLocalCircumstances(this, longitude * RadiansPerDegree, latitude * RadiansPerDegree);
}

void GrView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (mapShown()) {
        map_->draw(painter, rect());
        return;
    }
    if (!AnyCurvePresent(GraphCurves))
        return;
    screen_ = DrawCurves(painter, QRectF(rect()), logicalDpiX(), logicalDpiY(), GraphCurves);
    GraphCurves.xScale = screen_.curves.xScale;
    GraphCurves.yScale = screen_.curves.yScale;
}

void GrView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftClick(event->position());
    else if (event->button() == Qt::RightButton)
        rightClick(event->position());
    QWidget::mousePressEvent(event);
}
