#pragma once
// The top heading (heading rows above the cells) and the side heading
// (heading columns left of them). Their cells are ordinary cells at
// negative indexes; the user sizes columns, rows and the headings by
// dragging borders.

#include "grid/cell_properties.h"
#include "grid/grid_rect.h"

#include <QWidget>

class CellGrid;
class GridSheetState;

// What a heading is doing with the mouse.
struct HeadingSizingState {
    int sizingArmed = 0;    // the pointer is over a sizable border
    int sizing = 0;         // a drag is in progress
    int sizingHeading = 0;  // 1: a heading row (top) or heading column (side)
    int sizingIndex = 0;
    int sizingStartSize = 0;
    int sizingStartPos = 0;
    int sizingStartTotal = 0;
};

class TopHeadingWnd : public QWidget {
    Q_OBJECT

public:
    explicit TopHeadingWnd(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    CellProperties readCell;
    HeadingSizingState sizing;
    int dragColumn = -1;
    int dropColumn = -1;

    // Heading cell under a point; 1 and (-1, -1) outside.
    int HitTest(QPoint point, int& col, int& row, GridRect& rect);
    // Arms sizing when the pointer is over a border.
    void HoverTest(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class SideHeadingWnd : public QWidget {
    Q_OBJECT

public:
    explicit SideHeadingWnd(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    CellProperties readCell;
    HeadingSizingState sizing;
    int uniformDivisor = 1;
    int lastPaintedRow = 0;

    int HitTest(QPoint point, int& col, int& row, GridRect& rect);
    void HoverTest(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Applies a cursor shape of the sheet to a widget.
void ShowGridCursor(QWidget* widget, int shape);
