#include "grid/paint_support.h"

#include <QPainter>

void FillGridRect(QPainter& p, const GridRect& r, const QColor& colour)
{
    if (!r.IsEmpty())
        p.fillRect(ToQRect(r), colour);
}

void VerticalLine(QPainter& p, int x, int y0, int y1, const QColor& colour)
{
    if (y1 > y0)
        p.fillRect(QRect(x, y0, 1, y1 - y0), colour);
    else if (y0 > y1)
        p.fillRect(QRect(x, y1 + 1, 1, y0 - y1), colour);
}

void HorizontalLine(QPainter& p, int y, int x0, int x1, const QColor& colour)
{
    if (x1 > x0)
        p.fillRect(QRect(x0, y, x1 - x0, 1), colour);
    else if (x0 > x1)
        p.fillRect(QRect(x1 + 1, y, x0 - x1, 1), colour);
}
