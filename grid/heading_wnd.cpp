#include "grid/heading_wnd.h"

#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/paint_support.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

void ShowGridCursor(QWidget* widget, int shape)
{
    switch (static_cast<GridCursor>(shape)) {
    case GridCursor::SizeWE: widget->setCursor(Qt::SizeHorCursor); break;
    case GridCursor::SizeNS: widget->setCursor(Qt::SizeVerCursor); break;
    default: widget->setCursor(Qt::ArrowCursor); break;
    }
}

HeadingWnd::HeadingWnd(CellGrid* owner, const HeadingAxis& axis)
    : QWidget(owner)
    , grid(owner)
    , axis(axis)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// ------------------------------------------------------------ painting ----

void HeadingWnd::paintEvent(QPaintEvent*)
{
    if (!sheet)
        return;
    QPainter p(this);
    grid->NotifyPaintDC(&p, nullptr, axis.section);
    p.setFont(sheet->defaultFont ? *sheet->defaultFont : grid->font());
    PaintCells(p);
}

void HeadingWnd::PaintHeadingCell(QPainter& p, GridRect rect, int col, int row, std::set<std::pair<int, int>>& painted,
                                  int selected)
{
    CellProperties& cell = readCell;
    grid->ReadCellResolved(col, row, cell);
    if (cell.IsJoined() && grid->currentSheet->joinsEnabled) {
        int originCol = col, originRow = row;
        if (cell.joinOrigin == 0) {
            originCol += cell.joinCols;
            originRow += cell.joinRows;
        }
        if (!painted.insert({originCol, originRow}).second)
            return;
        rect = (grid->*axis.headingCellRect)(originRow, originCol);
        grid->ReadCellResolved(originCol, originRow, cell);
        col = originCol;
        row = originRow;
    }
    p.save();
    grid->CellTypeOf(cell)->DrawCell(p, rect, col, row, cell, selected, 0);
    p.restore();
}

QColor HeadingWnd::HeadingBack() const
{
    const CellProperties& d = sheet->headingDefaultCell;
    return d.Has(CellHasBackColor) ? ToQColor(d.backColor) : ToQColor(SystemColourId::Window);
}

// ---------------------------------------------------------- hit tests ----

int HeadingWnd::HitTest(QPoint point, int& col, int& row, GridRect& rect)
{
    col = row = -1;
    const GridSheetState& s = *sheet;
    int line = -1, lineStart = 0;
    (s.*axis.lineAt)(Along(point), line, lineStart);
    int headingLine = 0, headingStart = 0;
    for (int k = -(s.*axis.headingLineCount), sum = 0; k < 0; ++k) {
        const int size = HeadingLineSize(k);
        if (Across(point) >= sum && Across(point) < sum + size) {
            headingLine = k;
            headingStart = sum;
            break;
        }
        sum += size;
    }
    if (line < 0 || headingLine == 0 || Along(point) < 0)
        return 1;
    const int lineEnd = lineStart + LineSize(line);
    const int headingEnd = headingStart + HeadingLineSize(headingLine);
    if (axis.linesAlongX) {
        col = line;
        row = headingLine;
        rect = GridRect{lineStart, headingStart, lineEnd, headingEnd};
    } else {
        col = headingLine;
        row = line;
        rect = GridRect{headingStart, lineStart, headingEnd, lineEnd};
    }
    return 0;
}

void HeadingWnd::HoverTest(QPoint point)
{
    const GridSheetState& s = *sheet;
    sizing.sizingArmed = 0;
    if (s.userSizing > 0) {
        // Borders across x come first: the top heading's column borders,
        // the side heading's own column borders.
        const bool armed = axis.linesAlongX ? ArmLineBorder(point) || ArmHeadingBorder(point)
                                            : ArmHeadingBorder(point) || ArmLineBorder(point);
        if (armed)
            return;
    }
    ShowGridCursor(this, static_cast<int>(s.arrowCursor));
}

bool HeadingWnd::ArmLineBorder(QPoint point)
{
    const GridSheetState& s = *sheet;
    const int count = s.*axis.lineCount;
    int sum = 0;
    for (int i = (s.*axis.shownLineFrom)(0); i < count; i = (s.*axis.shownLineFrom)(i + 1)) {
        sum += LineSize(i);
        if (sum > s.*axis.visibleExtent + 3)
            break;
        if (std::abs(Along(point) - sum) > 3)
            continue;
        // A hidden line right after the border opens again.
        int target = i;
        if (i + 1 < count && LineSize(i + 1) == 0)
            target = i + 1;
        if (!(grid->*axis.allowLineSizing)(target))
            return false;
        Arm(0, target);
        LineBorderArmed(point);
        ShowGridCursor(this, static_cast<int>(s.*axis.lineBorderCursor));
        return true;
    }
    return false;
}

bool HeadingWnd::ArmHeadingBorder(QPoint point)
{
    const GridSheetState& s = *sheet;
    int border = s.*axis.headingTotal;
    for (int k = -1; k >= -(s.*axis.headingLineCount); --k) {
        if (std::abs(Across(point) - border) <= 3) {
            if (!(grid->*axis.allowHeadingSizing)())
                return false;
            Arm(1, k);
            ShowGridCursor(this, static_cast<int>(s.*axis.headingBorderCursor));
            return true;
        }
        border -= HeadingLineSize(k);
    }
    return false;
}

void HeadingWnd::Arm(int heading, int index)
{
    sizing.sizingArmed = 1;
    sizing.sizingHeading = heading;
    sizing.sizingIndex = index;
}

// -------------------------------------------------------------- mouse ----

void HeadingWnd::mousePressEvent(QMouseEvent* event)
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
        pressedOnCell_ = false;
        if (sizing.sizingArmed) {
            sizing.sizing = 1;
            grid->cellArea->setFocus();
            sizing.sizingStartPos = sizing.sizingHeading ? Across(point) : Along(point);
            const int index = sizing.sizingIndex;
            sizing.sizingStartSize = sizing.sizingHeading ? HeadingLineSize(index) : LineSize(index);
            sizing.sizingStartTotal = s.*axis.headingTotal;
            return;
        }
        if (!hit)
            return;
        pressedOnCell_ = true;
        LeftButtonOnCell(col, row, 1);
        const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 1, rect, point);
        (grid->*axis.notifyLeftButton)(col, row, 1, rect, point, handled);
    } else if (event->button() == Qt::RightButton && hit) {
        const int handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
        (grid->*axis.notifyRightButton)(col, row, 1, rect, point, handled);
        if (s.popupMenus)
            grid->PopupMenu(col, row, axis.section, mapToGlobal(point));
    }
}

void HeadingWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    const QPoint point = event->position().toPoint();
    if (!sizing.sizing) {
        if (event->buttons() == Qt::NoButton)
            HoverTest(point);
        else if (pressedOnCell_ && (event->buttons() & Qt::LeftButton))
            DragFromCell(point);
        return;
    }
    if (sizing.sizingHeading)
        SizeHeadingLine(point);
    else
        SizeLine(point);
}

void HeadingWnd::SizeHeadingLine(QPoint point)
{
    GridSheetState& s = *sheet;
    const int delta = Across(point) - sizing.sizingStartPos;
    const int k = -sizing.sizingIndex - 1;
    (s.*axis.headingLineSizes)[static_cast<std::size_t>(k)] = std::max(0, sizing.sizingStartSize + delta);
    int total = std::max(0, sizing.sizingStartTotal + delta);
    (grid->*axis.notifyHeadingSizing)(total);
    s.*axis.headingTotal = std::min(std::max(total, 0), MaxHeadingSize);
    grid->LayoutChildren();
}

void HeadingWnd::SizeLine(QPoint point)
{
    GridSheetState& s = *sheet;
    const int line = sizing.sizingIndex;
    const int size = ResizeLine(line, point);
    if (s.userSizing == 1) {
        (grid->*axis.fitHeadingLines)();
        update();
        const int edge = (grid->*axis.lineStart)(line) + size;
        grid->cellArea->SetFocusLine(axis.linesAlongX ? edge : -1, axis.linesAlongX ? -1 : edge);
    } else {
        grid->RepaintAllParts();
    }
}

void HeadingWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    if (sizing.sizing && event->button() == Qt::LeftButton) {
        if (sizing.sizingHeading)
            (grid->*axis.notifyHeadingSized)(s.*axis.headingTotal);
        else
            FinishLineSizing(sizing.sizingIndex);
        sizing.sizing = 0;
        grid->cellArea->SetFocusLine(-1, -1);
        if (axis.repaintCellAreaWhenSized)
            grid->cellArea->update();
        grid->LayoutChildren();
        return;
    }
    if (pressedOnCell_ && event->button() == Qt::LeftButton) {
        pressedOnCell_ = false;
        EndDragFromCell(point);
    }
    CellHit hit;
    if (!HitCellNotPressed(point, hit))
        return;
    if (event->button() == Qt::LeftButton) {
        LeftButtonOnCell(hit.col, hit.row, 0);
        (grid->*axis.notifyLeftButton)(hit.col, hit.row, 0, hit.rect, point, hit.handled);
    } else if (event->button() == Qt::RightButton) {
        (grid->*axis.notifyRightButton)(hit.col, hit.row, 0, hit.rect, point, hit.handled);
    }
}

void HeadingWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!sheet || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (sizing.sizingArmed) {
        // A heading line's border does nothing on a double click.
        if (!sizing.sizingHeading)
            FitLineOnDoubleClick(point);
        return;
    }
    CellHit hit;
    if (HitCellNotPressed(point, hit))
        (grid->*axis.notifyDoubleClick)(hit.col, hit.row, hit.rect, point, hit.handled);
}

bool HeadingWnd::HitCellNotPressed(QPoint point, CellHit& hit)
{
    if (HitTest(point, hit.col, hit.row, hit.rect) != 0)
        return false;
    hit.handled = grid->CellTypeAt(hit.col, hit.row)->OnLeftButton(hit.col, hit.row, 0, hit.rect, point);
    return true;
}
