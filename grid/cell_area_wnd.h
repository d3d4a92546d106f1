#pragma once
// The window of the data cells: paints them, frames the active cell and
// turns keys, mouse buttons, drags and the wheel into moves of the cursor.

#include "grid/cell_properties.h"
#include "grid/grid_rect.h"

#include <QTimer>
#include <QWidget>

class CellGrid;
class GridSheetState;

class CellAreaWnd : public QWidget {
    Q_OBJECT

public:
    explicit CellAreaWnd(CellGrid* owner);

    CellGrid* grid;
    GridSheetState* sheet = nullptr;
    CellProperties paintCell;
    int hasFocus = 0;
    int keyRepeatCount = 0;
    int typeCaptured = 0;
    GridRect focusRect;
    // A 2-pixel sizing line shown while a heading border is dragged
    // (-1 when none).
    int focusLineX = -1;
    int focusLineY = -1;
    QTimer dragTimer;

    void SetFocusLine(int x, int y);
    // The rows Page Up and Page Down move to from the cursor row.
    int PageUpRow() const;
    int PageDownRow() const;
    // The size of one auto-scroll step for a pointer `beyond` pixels past
    // an edge (negative left or above), and whether to pause after it.
    static int DragStep(int beyond, int unit, int power, bool& pause);
    // The key step with acceleration, counting this key-down.
    int KeyStep();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PaintCells(QPainter& p, const QRect& clip);
    void PressCell(int col, int row);
    void DragLoopStep();
    void StopDrag();
    QPoint lastDragPoint_;
    int dragKeyFlags_ = 0;
};

// The key flags (left 1, right 2, Shift 4, Control 8) of an input event.
int MouseKeyFlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
