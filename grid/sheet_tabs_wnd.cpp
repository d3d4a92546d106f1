#include "grid/sheet_tabs_wnd.h"

#include "grid/cell_grid.h"
#include "grid/paint_support.h"

#include <QPainter>

SheetTabsWnd::SheetTabsWnd(CellGrid* owner)
    : QWidget(owner)
    , grid(owner)
{
}

void SheetTabsWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(SystemColourId::ButtonFace));
}
