#pragma once
// The top heading (heading rows above the cells) and the side heading
// (heading columns left of them). Their cells are ordinary cells at
// negative indexes; the user sizes columns, rows and the headings by
// dragging borders.

#include "grid/heading_wnd.h"

class TopHeadingWnd : public HeadingWnd {
    Q_OBJECT

public:
    explicit TopHeadingWnd(CellGrid* owner);

    int dragColumn = -1;
    int dropColumn = -1;

protected:
    void PaintCells(QPainter& p) override;
    void LeftButtonOnCell(int col, int row, int down) override;
    int ResizeLine(int col, QPoint point) override;
    void FinishLineSizing(int col) override;
    void FitLineOnDoubleClick(QPoint point) override;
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
