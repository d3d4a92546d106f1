#include "grid/heading_wnds.h"

#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"
#include "grid/paint_support.h"

#include <QMouseEvent>
#include <QPainter>

#include <set>
#include <utility>

void ShowGridCursor(QWidget* widget, int shape)
{
    switch (static_cast<GridCursor>(shape)) {
    case GridCursor::SizeWE: widget->setCursor(Qt::SizeHorCursor); break;
    case GridCursor::SizeNS: widget->setCursor(Qt::SizeVerCursor); break;
    default: widget->setCursor(Qt::ArrowCursor); break;
    }
}

namespace {

// Draws one heading cell (a joined one once, over its block).
void PaintHeadingCell(CellGrid& grid, QPainter& p, CellProperties& cell, GridRect rect, int col, int row,
                      bool vertical, std::set<std::pair<int, int>>& painted, int selected)
{
    const GridSheetState& s = *grid.currentSheet;
    grid.ReadCellResolved(col, row, cell);
    if (cell.IsJoined() && s.joinsEnabled) {
        int originCol = col, originRow = row;
        if (cell.joinOrigin == 0) {
            originCol += cell.joinCols;
            originRow += cell.joinRows;
        }
        if (!painted.insert({originCol, originRow}).second)
            return;
        rect = vertical ? grid.SideHeadingCellRect(originRow, originCol) : grid.TopHeadingCellRect(originRow, originCol);
        grid.ReadCellResolved(originCol, originRow, cell);
        col = originCol;
        row = originRow;
    }
    p.save();
    grid.CellTypeOf(cell)->DrawCell(p, rect, col, row, cell, selected, 0);
    p.restore();
}

QColor HeadingBack(const GridSheetState& s)
{
    const CellProperties& d = s.headingDefaultCell;
    return d.Has(CellHasBackColor) ? ToQColor(d.backColor) : ToQColor(SystemColourId::Window);
}

} // namespace

// ---------------------------------------------------------------- top ----

TopHeadingWnd::TopHeadingWnd(CellGrid* owner)
    : QWidget(owner)
    , grid(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TopHeadingWnd::paintEvent(QPaintEvent*)
{
    if (!sheet)
        return;
    const GridSheetState& s = *sheet;
    QPainter p(this);
    grid->NotifyPaintDC(&p, nullptr, SectionTopHeading);
    p.setFont(s.defaultFont ? *s.defaultFont : grid->font());
    std::set<std::pair<int, int>> painted;
    int y = 0;
    int rightEdge = 0;
    for (int r = -s.topHeadingRowCount; r < 0; ++r) {
        const int h = s.HeadingRowHeight(r);
        if (h == 0)
            continue;
        int x = 0;
        for (int c = 0; c < s.columnCount; ++c) {
            if (c == s.lockedColumns && c < s.leftColumn)
                c = s.leftColumn;
            if (c >= s.columnCount)
                break;
            const int w = s.ColumnWidth(c);
            if (w == 0)
                continue;
            const int selected = (dragColumn >= 0 && c == dragColumn && s.columnDragMove) ? 1 : 0;
            PaintHeadingCell(*grid, p, readCell, GridRect{x, y, x + w, y + h}, c, r, false, painted, selected);
            x += w;
            if (x > s.visibleWidth)
                break;
        }
        rightEdge = std::max(rightEdge, x);
        y += h;
    }
    FillGridRect(p, GridRect{rightEdge, 0, width(), std::max(s.topHeadingHeight, height())}, HeadingBack(s));
    if (y < height())
        FillGridRect(p, GridRect{0, y, rightEdge, height()}, HeadingBack(s));
}

int TopHeadingWnd::HitTest(QPoint point, int& col, int& row, GridRect& rect)
{
    col = row = -1;
    const GridSheetState& s = *sheet;
    int hitCol = -1, left = 0;
    s.ColumnAtX(point.x(), hitCol, left);
    int hitRow = 0, top = 0;
    for (int r = -s.topHeadingRowCount, sum = 0; r < 0; ++r) {
        const int h = s.HeadingRowHeight(r);
        if (point.y() >= sum && point.y() < sum + h) {
            hitRow = r;
            top = sum;
            break;
        }
        sum += h;
    }
    if (hitCol < 0 || hitRow == 0 || point.x() < 0)
        return 1;
    col = hitCol;
    row = hitRow;
    rect = GridRect{left, top, left + s.ColumnWidth(hitCol), top + s.HeadingRowHeight(hitRow)};
    return 0;
}

void TopHeadingWnd::HoverTest(QPoint point)
{
    const GridSheetState& s = *sheet;
    sizing.sizingArmed = 0;
    if (s.userSizing > 0) {
        int sum = 0;
        for (int c = 0; c < s.columnCount; ++c) {
            if (c == s.lockedColumns && c < s.leftColumn)
                c = s.leftColumn;
            if (c >= s.columnCount)
                break;
            sum += s.ColumnWidth(c);
            if (sum > s.visibleWidth + 3)
                break;
            if (std::abs(point.x() - sum) > 3)
                continue;
            int target = c;
            if (c + 1 < s.columnCount && s.ColumnWidth(c + 1) == 0)
                target = c + 1;
            if (grid->AllowColumnSizing(target)) {
                sizing.sizingArmed = 1;
                sizing.sizingHeading = 0;
                sizing.sizingIndex = target;
                ShowGridCursor(this, static_cast<int>(s.sizeWECursor));
                return;
            }
            break;
        }
        int border = s.topHeadingHeight;
        for (int r = -1; r >= -s.topHeadingRowCount; --r) {
            if (std::abs(point.y() - border) <= 3) {
                if (grid->AllowTopHeadingSizing()) {
                    sizing.sizingArmed = 1;
                    sizing.sizingHeading = 1;
                    sizing.sizingIndex = r;
                    ShowGridCursor(this, static_cast<int>(s.sizeNSCursor));
                    return;
                }
                break;
            }
            border -= s.HeadingRowHeight(r);
        }
    }
    ShowGridCursor(this, static_cast<int>(s.arrowCursor));
}

void TopHeadingWnd::mousePressEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (grid->editing)
        grid->EndCellEdit(0, 0, 0, 1, QString());
    int col = -1, row = -1;
    GridRect rect;
    const bool hit = HitTest(point, col, row, rect) == 0;
    if (event->button() == Qt::LeftButton) {
        if (sizing.sizingArmed) {
            sizing.sizing = 1;
            grid->cellArea->setFocus();
            sizing.sizingStartPos = sizing.sizingHeading ? point.y() : point.x();
            sizing.sizingStartSize = sizing.sizingHeading ? s.HeadingRowHeight(sizing.sizingIndex) : s.ColumnWidth(sizing.sizingIndex);
            sizing.sizingStartTotal = s.topHeadingHeight;
            return;
        }
        if (!hit)
            return;
        if (grid->AllowColumnMove(col))
            dragColumn = col;
        const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 1, rect, point);
        grid->NotifyTopHeadingLeftButton(col, row, 1, rect, point, handled);
    } else if (event->button() == Qt::RightButton && hit) {
        const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
        grid->NotifyTopHeadingRightButton(col, row, 1, rect, point, handled);
        if (s.popupMenus)
            grid->PopupMenu(col, row, SectionTopHeading, mapToGlobal(point));
    }
}

void TopHeadingWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (!sizing.sizing) {
        if (event->buttons() == Qt::NoButton)
            HoverTest(point);
        return;
    }
    if (sizing.sizingHeading) {
        const int dy = point.y() - sizing.sizingStartPos;
        const int k = -sizing.sizingIndex - 1;
        s.topHeadingRowHeights[static_cast<std::size_t>(k)] = std::max(0, sizing.sizingStartSize + dy);
        int total = std::max(0, sizing.sizingStartTotal + dy);
        grid->NotifyTopHeadingSizing(total);
        s.topHeadingHeight = std::min(std::max(total, 0), MaxHeadingSize);
        grid->LayoutChildren();
        return;
    }
    const int col = sizing.sizingIndex;
    const int x = std::max(point.x(), grid->ColumnLeft(col));
    int width = sizing.sizingStartSize + (x - sizing.sizingStartPos);
    width = std::max(0, width);
    grid->NotifyColumnSizing(col, width);
    grid->SetColumnWidth(col, width);
    if (s.userSizing == 1) {
        grid->FitTopHeadingRows();
        update();
        grid->cellArea->SetFocusLine(grid->ColumnLeft(col) + width, -1);
    } else {
        grid->RepaintAllParts();
    }
}

void TopHeadingWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (sizing.sizing && event->button() == Qt::LeftButton) {
        if (sizing.sizingHeading) {
            grid->NotifyTopHeadingSized(s.topHeadingHeight);
        } else {
            const int col = sizing.sizingIndex;
            int width = s.ColumnWidth(col);
            const int before = width;
            grid->NotifyColumnSized(col, width);
            if (width != before)
                grid->SetColumnWidth(col, width);
        }
        sizing.sizing = 0;
        grid->cellArea->SetFocusLine(-1, -1);
        grid->cellArea->update();
        grid->LayoutChildren();
        return;
    }
    int col = -1, row = -1;
    GridRect rect;
    if (HitTest(point, col, row, rect) != 0)
        return;
    const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
    if (event->button() == Qt::LeftButton) {
        dragColumn = -1;
        grid->NotifyTopHeadingLeftButton(col, row, 0, rect, point, handled);
    } else if (event->button() == Qt::RightButton) {
        grid->NotifyTopHeadingRightButton(col, row, 0, rect, point, handled);
    }
}

void TopHeadingWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!sheet || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (sizing.sizingArmed) {
        // Only a column border fits on a double click; a heading-row
        // border does nothing.
        if (!sizing.sizingHeading && sheet->fitOnDoubleClick == 1) {
            const int col = sizing.sizingIndex;
            grid->FitColumnsToContent(col, col, 20, 1);
            HoverTest(point);
        }
        return;
    }
    int col = -1, row = -1;
    GridRect rect;
    if (HitTest(point, col, row, rect) != 0)
        return;
    const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
    grid->NotifyTopHeadingDoubleClick(col, row, rect, point, handled);
}

// --------------------------------------------------------------- side ----

SideHeadingWnd::SideHeadingWnd(CellGrid* owner)
    : QWidget(owner)
    , grid(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SideHeadingWnd::paintEvent(QPaintEvent*)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    QPainter p(this);
    grid->NotifyPaintDC(&p, nullptr, SectionSideHeading);
    p.setFont(s.defaultFont ? *s.defaultFont : grid->font());
    std::set<std::pair<int, int>> painted;
    int y = 0;
    int r = 0;
    for (; r < s.rowCount; ++r) {
        if (r == s.lockedRows && r < s.topRow)
            r = s.topRow;
        if (r >= s.rowCount)
            break;
        const int h = s.RowHeight(r);
        if (h == 0)
            continue;
        int x = 0;
        for (int c = -s.sideHeadingColumnCount; c < 0; ++c) {
            const int w = s.HeadingColumnWidth(c);
            if (w == 0)
                continue;
            PaintHeadingCell(*grid, p, readCell, GridRect{x, y, x + w, y + h}, c, r, true, painted, 0);
            x += w;
        }
        y += h;
        lastPaintedRow = r;
        if (y > s.visibleHeight)
            break;
    }
    FillGridRect(p, GridRect{0, y, std::max(s.sideHeadingWidth, width()), height()}, HeadingBack(s));
}

int SideHeadingWnd::HitTest(QPoint point, int& col, int& row, GridRect& rect)
{
    col = row = -1;
    const GridSheetState& s = *sheet;
    int hitRow = -1, top = 0;
    s.RowAtY(point.y(), hitRow, top);
    int hitCol = 0, left = 0;
    for (int c = -s.sideHeadingColumnCount, sum = 0; c < 0; ++c) {
        const int w = s.HeadingColumnWidth(c);
        if (point.x() >= sum && point.x() < sum + w) {
            hitCol = c;
            left = sum;
            break;
        }
        sum += w;
    }
    if (hitRow < 0 || hitCol == 0 || point.y() < 0)
        return 1;
    col = hitCol;
    row = hitRow;
    rect = GridRect{left, top, left + s.HeadingColumnWidth(hitCol), top + s.RowHeight(hitRow)};
    return 0;
}

void SideHeadingWnd::HoverTest(QPoint point)
{
    const GridSheetState& s = *sheet;
    sizing.sizingArmed = 0;
    if (s.userSizing > 0) {
        int border = s.sideHeadingWidth;
        for (int c = -1; c >= -s.sideHeadingColumnCount; --c) {
            if (std::abs(point.x() - border) <= 3) {
                if (grid->AllowSideHeadingSizing()) {
                    sizing.sizingArmed = 1;
                    sizing.sizingHeading = 1;
                    sizing.sizingIndex = c;
                    ShowGridCursor(this, static_cast<int>(s.sizeWECursor));
                    return;
                }
                break;
            }
            border -= s.HeadingColumnWidth(c);
        }
        int sum = 0;
        for (int r = 0; r < s.rowCount; ++r) {
            if (r == s.lockedRows && r < s.topRow)
                r = s.topRow;
            if (r >= s.rowCount)
                break;
            sum += s.RowHeight(r);
            if (sum > s.visibleHeight + 3)
                break;
            if (std::abs(point.y() - sum) > 3)
                continue;
            int target = r;
            if (r + 1 < s.rowCount && s.RowHeight(r + 1) == 0)
                target = r + 1;
            if (grid->AllowRowSizing(target)) {
                sizing.sizingArmed = 1;
                sizing.sizingHeading = 0;
                sizing.sizingIndex = target;
                if (s.uniformRowHeights && s.defaultRowHeight > 0) {
                    // Rows above the pointer; at least one, so that a drag
                    // just above the first border never divides by zero.
                    uniformDivisor = std::max(1, point.y() / s.defaultRowHeight);
                }
                ShowGridCursor(this, static_cast<int>(s.sizeNSCursor));
                return;
            }
            break;
        }
    }
    ShowGridCursor(this, static_cast<int>(s.arrowCursor));
}

void SideHeadingWnd::mousePressEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (grid->editing)
        grid->EndCellEdit(0, 0, 0, 1, QString());
    int col = -1, row = -1;
    GridRect rect;
    const bool hit = HitTest(point, col, row, rect) == 0;
    if (event->button() == Qt::LeftButton) {
        if (sizing.sizingArmed) {
            sizing.sizing = 1;
            grid->cellArea->setFocus();
            sizing.sizingStartPos = sizing.sizingHeading ? point.x() : point.y();
            sizing.sizingStartSize = sizing.sizingHeading ? s.HeadingColumnWidth(sizing.sizingIndex) : s.RowHeight(sizing.sizingIndex);
            sizing.sizingStartTotal = s.sideHeadingWidth;
            return;
        }
        if (!hit)
            return;
        const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 1, rect, point);
        grid->NotifySideHeadingLeftButton(col, row, 1, rect, point, handled);
    } else if (event->button() == Qt::RightButton && hit) {
        const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
        grid->NotifySideHeadingRightButton(col, row, 1, rect, point, handled);
        if (s.popupMenus)
            grid->PopupMenu(col, row, SectionSideHeading, mapToGlobal(point));
    }
}

void SideHeadingWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (!sizing.sizing) {
        if (event->buttons() == Qt::NoButton)
            HoverTest(point);
        return;
    }
    if (sizing.sizingHeading) {
        const int dx = point.x() - sizing.sizingStartPos;
        const int k = -sizing.sizingIndex - 1;
        s.sideHeadingWidths[static_cast<std::size_t>(k)] = std::max(0, sizing.sizingStartSize + dx);
        int total = std::max(0, sizing.sizingStartTotal + dx);
        grid->NotifySideHeadingSizing(total);
        s.sideHeadingWidth = std::min(std::max(total, 0), MaxHeadingSize);
        grid->LayoutChildren();
        return;
    }
    const int row = sizing.sizingIndex;
    int height;
    if (s.uniformRowHeights)
        height = std::max(1, point.y()) / std::max(1, uniformDivisor);
    else
        height = std::max(0, sizing.sizingStartSize + (point.y() - sizing.sizingStartPos));
    grid->NotifyRowSizing(row, height);
    if (s.uniformRowHeights)
        s.defaultRowHeight = height;
    else if (row >= 0 && row < static_cast<int>(s.rowHeights.size()))
        s.rowHeights[static_cast<std::size_t>(row)] = height;
    grid->UpdateLockedRowsHeight();
    if (s.userSizing == 1) {
        grid->FitSideHeadingColumns();
        update();
        grid->cellArea->SetFocusLine(-1, grid->RowTop(row) + height);
    } else {
        grid->RepaintAllParts();
    }
}

void SideHeadingWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (sizing.sizing && event->button() == Qt::LeftButton) {
        if (sizing.sizingHeading) {
            grid->NotifySideHeadingSized(s.sideHeadingWidth);
        } else {
            const int row = sizing.sizingIndex;
            int height = s.RowHeight(row);
            grid->NotifyRowSized(row, height);
            if (s.uniformRowHeights)
                s.defaultRowHeight = height;
            else if (row >= 0 && row < static_cast<int>(s.rowHeights.size()))
                s.rowHeights[static_cast<std::size_t>(row)] = height;
        }
        sizing.sizing = 0;
        grid->cellArea->SetFocusLine(-1, -1);
        grid->LayoutChildren();
        return;
    }
    int col = -1, row = -1;
    GridRect rect;
    if (HitTest(point, col, row, rect) != 0)
        return;
    const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
    if (event->button() == Qt::LeftButton)
        grid->NotifySideHeadingLeftButton(col, row, 0, rect, point, handled);
    else if (event->button() == Qt::RightButton)
        grid->NotifySideHeadingRightButton(col, row, 0, rect, point, handled);
}

void SideHeadingWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!sheet || event->button() != Qt::LeftButton || sizing.sizingArmed)
        return;
    const QPoint point = event->position().toPoint();
    int col = -1, row = -1;
    GridRect rect;
    if (HitTest(point, col, row, rect) != 0)
        return;
    const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
    grid->NotifySideHeadingDoubleClick(col, row, rect, point, handled);
}
