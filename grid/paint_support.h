#pragma once
// Drawing helpers that keep the grid's pixel rules: rectangles with
// exclusive right and bottom, lines that leave out their end point.

#include "grid/colour.h"
#include "grid/grid_rect.h"

#include <QColor>
#include <QRect>

class QPainter;

inline QColor ToQColor(ColourRef c) { return QColor(ColourRed(c), ColourGreen(c), ColourBlue(c)); }
inline QColor ToQColor(SystemColourId id) { return ToQColor(SystemColour(id)); }
inline QRect ToQRect(const GridRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline GridRect ToGridRect(const QRect& r) { return GridRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

void FillGridRect(QPainter& p, const GridRect& r, const QColor& colour);
// Pixels x, y0 .. y1 - 1 (or y1 + 1 .. y0 going up: the end is left out).
void VerticalLine(QPainter& p, int x, int y0, int y1, const QColor& colour);
void HorizontalLine(QPainter& p, int y, int x0, int x1, const QColor& colour);
