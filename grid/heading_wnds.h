#pragma once
// The top heading (heading rows above the cells) and the side heading
// (heading columns left of them). Their cells are ordinary cells at
// negative indexes; the user sizes columns, rows and the headings by
// dragging borders.

#include "grid/heading_wnd.h"

#include <QTimer>

class TopHeadingWnd : public HeadingWnd {
    Q_OBJECT

public:
    explicit TopHeadingWnd(CellGrid* owner);

    // The column pressed for moving and, while it is dragged, the
    // position it would be dropped before (columnCount: after the last).
    int dragColumn = -1;
    int dropColumn = -1;
    // While the pointer is left or right of the heading, the view scrolls
    // one column a tick.
    QTimer columnDragTimer;

    // The drop position for a pointer at x in the heading: the column
    // under it, or the next one in the right half of its cell.
    int DropPositionAt(int x) const;

protected:
    void PaintCells(QPainter& p) override;
    void LeftButtonOnCell(int col, int row, int down) override;
    int ResizeLine(int col, QPoint point) override;
    void FinishLineSizing(int col) override;
    void FitLineOnDoubleClick(QPoint point) override;
    void DragFromCell(QPoint point) override;
    void EndDragFromCell(QPoint point) override;

private:
    void ScrollColumnDrag();
    void ShowDropLine();
    int columnDragDirection_ = 0;
};

class SideHeadingWnd : public HeadingWnd {
    Q_OBJECT

public:
    explicit SideHeadingWnd(CellGrid* owner);

    int uniformDivisor = 1;
    int lastPaintedRow = 0;

protected:
    void PaintCells(QPainter& p) override;
    void LineBorderArmed(QPoint point) override;
    int ResizeLine(int row, QPoint point) override;
    void FinishLineSizing(int row) override;

private:
    void StoreRowHeight(int row, int height);
};
