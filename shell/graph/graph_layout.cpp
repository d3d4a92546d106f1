#include "shell/graph/graph_layout.h"

#include "shell/graph/graph_curves.h"

#include <algorithm>
#include <cmath>

double TickStep(double range)
{
    if (!(range > 0.0) || !std::isfinite(range))
        return 0.0;
    double step = range / 10;
    double scale = 1.0;
    while (step * scale < 1.0)
        scale *= 10;
    while (step * scale > 10.0)
        scale /= 10;
    return std::round(step * scale) / scale;
}

std::vector<double> TickValues(double from, double to, double step, int limit)
{
    std::vector<double> values;
    if (!(step > 0.0) || !std::isfinite(from) || !std::isfinite(to) || to < from)
        return values;
    for (double k = std::ceil(from / step - 1e-9); static_cast<int>(values.size()) < limit; k += 1) {
        const double value = k * step;
        if (value > to + step * 1e-9)
            break;
        values.push_back(std::fabs(value) < step * 1e-9 ? 0.0 : value);
    }
    return values;
}

CurveMapping MapCurves(double width, double height, double mWidth, double mHeight, int points, double yMin,
                       double yMax)
{
    CurveMapping mapping;
    if (!(yMax > yMin) || !std::isfinite(yMax - yMin)) {
        // A flat curve is drawn across the middle of a small range.
        const double centre = std::isfinite(yMin) ? yMin : 0.0;
        const double half = centre != 0.0 ? std::fabs(centre) / 10 : 1.0;
        yMin = centre - half;
        yMax = centre + half;
    }
    mapping.yMin = yMin;
    mapping.yMax = yMax;
    mapping.xScale = std::max(width - 4 * (mWidth / 2), 1.0) / std::max(points - 1, 1);
    mapping.yScale = std::max(height - 2 * (mHeight / 2), 1.0) / (yMax - yMin);
    mapping.originX = -mWidth / 2;
    mapping.originY = yMax * mapping.yScale + mHeight / 2;
    return mapping;
}

void LogicalPointToCurve(const GraphCurveState& curves, double logicalX, double logicalY, double& x, double& y)
{
    const int intervals = std::max(curves.points - 1, 1);
    x = curves.xStart + (logicalX + 1) / curves.xScale * (curves.xEnd - curves.xStart) / intervals;
    y = logicalY / curves.yScale;
}

void MapViewportToLogical(double viewportWidth, double viewportHeight, double px, double py, double& lx,
                          double& ly)
{
    const double scale = std::min(viewportWidth / 2320.0, viewportHeight / 1160.0);
    if (!(scale > 0.0)) {
        lx = ly = 0.0;
        return;
    }
    lx = (px - viewportWidth / 2) / scale;
    ly = -(py - viewportHeight / 2) / scale;
}
