// Draws the graphics window's curves, their grid lines and labels on a
// screen or a printer page.
#pragma once

#include "shell/graph/graph_layout.h"

#include <QRectF>

#include <vector>

class QPainter;
struct GraphCurveState;

// Logical hundredths of a millimetre (y upwards) on a device area.
struct CurveDeviceMapping {
    CurveMapping curves;
    double left = 0.0, top = 0.0;            // the area's corner in device pixels
    double pixelsPerUnitX = 96.0 / 2540.0;   // device pixels per hundredth of a millimetre
    double pixelsPerUnitY = 96.0 / 2540.0;
    std::vector<QRectF> labels; // where the axis labels were drawn, device pixels

    double deviceX(double logicalX) const { return left + (logicalX - curves.originX) * pixelsPerUnitX; }
    double deviceY(double logicalY) const { return top + (curves.originY - logicalY) * pixelsPerUnitY; }
    double logicalX(double deviceX) const { return (deviceX - left) / pixelsPerUnitX + curves.originX; }
    double logicalY(double deviceY) const { return curves.originY - (deviceY - top) / pixelsPerUnitY; }
};

// Draws the curves present into `area` (device pixels) of a device with the
// given resolution; nothing when no curve is present. Returns the mapping
// used.
CurveDeviceMapping DrawCurves(QPainter& painter, const QRectF& area, double dpiX, double dpiY,
                              const GraphCurveState& curves);
