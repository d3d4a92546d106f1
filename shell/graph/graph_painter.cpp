#include "shell/graph/graph_painter.h"

#include "shell/graph/graph_curves.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace {

// The curves' pens: blue 0xFF0000 and red 0x0000FF as the settings write
// colours (0x00BBGGRR), 0.7 mm wide.
constexpr double CurvePenWidth = 70.0;
const QColor BluePen(0, 0, 255);
const QColor RedPen(255, 0, 0);
constexpr double LabelHeight = 400.0;  // 4 mm

QString SignedLabel(double value)
{
    return QString::asprintf("%+g", value);
}

// A label from its grid line's point, right and down, moved back inside
// the area where it would run past the right or the bottom edge (the last
// vertical line, the lowest horizontal one).
QRectF DrawLabel(QPainter& painter, const QRectF& area, QPointF topLeft, const QString& text)
{
    const QSizeF size = QFontMetricsF(painter.font(), painter.device()).size(0, text);
    QRectF box(topLeft, size);
    if (box.right() > area.right())
        box.moveRight(area.right());
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    if (box.left() < area.left())
        box.moveLeft(area.left());
    if (box.top() < area.top())
        box.moveTop(area.top());
    QRectF drawn;
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text, &drawn);
    return drawn;
}

void DrawCurve(QPainter& painter, const CurveDeviceMapping& map, const std::vector<double>& values,
               const QColor& colour)
{
    QPolygonF line;
    line.reserve(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        line.append(QPointF(map.deviceX(static_cast<double>(i) * map.curves.xScale),
                            map.deviceY(values[i] * map.curves.yScale)));
    QPen pen(colour, CurvePenWidth * map.pixelsPerUnitX);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    if (line.size() == 1)
        painter.drawPoint(line.front());
    else
        painter.drawPolyline(line);
}

} // namespace

CurveDeviceMapping DrawCurves(QPainter& painter, const QRectF& area, double dpiX, double dpiY,
                              const GraphCurveState& curves)
{
    CurveDeviceMapping map;
    map.left = area.left();
    map.top = area.top();
    map.pixelsPerUnitX = dpiX / 2540.0;
    map.pixelsPerUnitY = dpiY / 2540.0;
    if (!AnyCurvePresent(curves) || curves.mapMode)
        return map;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(LabelHeight * map.pixelsPerUnitY)));
    painter.setFont(font);
    const QSizeF m = QFontMetricsF(font, painter.device()).size(0, QStringLiteral("M"));
    map.curves = MapCurves(area.width() / map.pixelsPerUnitX, area.height() / map.pixelsPerUnitY,
                           m.width() / map.pixelsPerUnitX, m.height() / map.pixelsPerUnitY, curves.points,
                           curves.yMin, curves.yMax);
    const CurveMapping& c = map.curves;
    const double right = std::max(curves.points - 1, 1) * c.xScale;
    const double lastPoint = std::max(curves.points - 1, 0) * c.xScale;

    QPen dotted(RedPen, 1.0, Qt::DotLine);
    dotted.setCosmetic(true);
    QPen zeroLine(BluePen, 2.0, Qt::SolidLine);
    zeroLine.setCosmetic(true);
    QPen text(Qt::black);

    // Vertical lines every x step from the first point, labelled with the
    // days from it, at the height of 0 when the range holds it.
    const double xRange = curves.xEnd - curves.xStart;
    const double labelY = (c.yMin <= 0.0 && 0.0 <= c.yMax) ? 0.0 : c.yMin;
    for (double days : TickValues(0.0, xRange, TickStep(xRange))) {
        const double lx = days / xRange * lastPoint;
        painter.setPen(dotted);
        painter.drawLine(QPointF(map.deviceX(lx), map.deviceY(c.yMax * c.yScale)),
                         QPointF(map.deviceX(lx), map.deviceY(c.yMin * c.yScale)));
        painter.setPen(text);
        map.labels.push_back(DrawLabel(
            painter, area, QPointF(map.deviceX(lx), map.deviceY(labelY * c.yScale)), SignedLabel(days)));
    }

    // Horizontal lines at the multiples of the y step, with the zero line
    // solid when the curves cross it.
    const bool crossesZero = c.yMin < 0.0 && 0.0 < c.yMax;
    for (double y : TickValues(c.yMin, c.yMax, TickStep(c.yMax - c.yMin))) {
        const bool isZero = y == 0.0 && crossesZero;
        painter.setPen(isZero ? zeroLine : dotted);
        painter.drawLine(QPointF(map.deviceX(0.0), map.deviceY(y * c.yScale)),
                         QPointF(map.deviceX(right), map.deviceY(y * c.yScale)));
        if (!isZero) {
            painter.setPen(text);
            map.labels.push_back(DrawLabel(
                painter, area, QPointF(map.deviceX(0.0), map.deviceY(y * c.yScale)), SignedLabel(y)));
        }
    }

    if (curves.bluePresent)
        DrawCurve(painter, map, curves.blue, BluePen);
    if (curves.redPresent)
        DrawCurve(painter, map, curves.red, RedPen);
    painter.restore();
    return map;
}
