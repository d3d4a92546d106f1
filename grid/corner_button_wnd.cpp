#include "grid/corner_button_wnd.h"

#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"
#include "grid/heading_wnds.h"
#include "grid/paint_support.h"

#include <QMouseEvent>
#include <QPainter>

CornerButtonWnd::CornerButtonWnd(CellGrid* owner)
    : QWidget(owner)
    , grid(owner)
{
    setMouseTracking(true);
}

void CornerButtonWnd::paintEvent(QPaintEvent*)
{
    if (!sheet)
        return;
    QPainter p(this);
    grid->NotifyPaintDC(&p, nullptr, SectionCorner);
    p.fillRect(rect(), ToQColor(SystemColourId::ButtonFace));
    p.setFont(sheet->defaultFont ? *sheet->defaultFont : grid->font());
    CellProperties cell;
    grid->ReadCellResolved(-1, -1, cell);
    GridRect whole{0, 0, width(), height()};
    grid->CellTypeOf(cell)->DrawCell(p, whole, -1, -1, cell, 0, 0);
}

void CornerButtonWnd::mousePressEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    const QPoint point = event->position().toPoint();
    const GridRect whole{0, 0, width(), height()};
    if (event->button() == Qt::LeftButton) {
        if (sizingArmed) {
            sizing = 1;
            return;
        }
        grid->NotifyCornerLeftButton(1, whole, point, 0);
    } else if (event->button() == Qt::RightButton) {
        grid->NotifyCornerRightButton(1, whole, point, 0);
        if (sheet->popupMenus)
            grid->PopupMenu(-1, -1, SectionCorner, mapToGlobal(point));
    }
}

void CornerButtonWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    const QPoint point = event->position().toPoint();
    if (sizing) {
        if (sizingHeight) {
            int height = std::max(0, point.y());
            grid->NotifyTopHeadingSizing(height);
            grid->SetTopHeadingHeight(height);
        } else {
            int width = std::max(0, point.x());
            grid->NotifySideHeadingSizing(width);
            grid->SetSideHeadingWidth(width);
        }
        grid->LayoutChildren();
        return;
    }
    if (event->buttons() != Qt::NoButton)
        return;
    sizingArmed = 0;
    if (sheet->userSizing > 0) {
        if (width() - point.x() <= 4 && grid->AllowSideHeadingSizing()) {
            sizingArmed = 1;
            sizingHeight = 0;
            ShowGridCursor(this, static_cast<int>(sheet->sizeWECursor));
            return;
        }
        if (height() - point.y() <= 4 && grid->AllowTopHeadingSizing()) {
            sizingArmed = 1;
            sizingHeight = 1;
            ShowGridCursor(this, static_cast<int>(sheet->sizeNSCursor));
            return;
        }
    }
    ShowGridCursor(this, static_cast<int>(sheet->arrowCursor));
}

void CornerButtonWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    const QPoint point = event->position().toPoint();
    const GridRect whole{0, 0, width(), height()};
    if (event->button() == Qt::LeftButton) {
        sizing = 0;
        grid->NotifyCornerLeftButton(0, whole, point, 0);
    } else if (event->button() == Qt::RightButton) {
        grid->NotifyCornerRightButton(0, whole, point, 0);
    }
}

void CornerButtonWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!sheet || event->button() != Qt::LeftButton)
        return;
    grid->NotifyCornerDoubleClick(GridRect{0, 0, width(), height()}, event->position().toPoint(), 0);
}
