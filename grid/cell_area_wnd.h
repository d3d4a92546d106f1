#pragma once
// The window of the data cells: paints them, frames the active cell and
// turns keys, mouse buttons, drags and the wheel into moves of the cursor.

#include "grid/cell_properties.h"
#include "grid/grid_rect.h"

#include <QPixmap>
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

    // Cell tooltips: the cell under the pointer is the tool and the owner
    // gives its text (QueryCellHint). Taken from the sheet's cellTooltips
    // when the grid window is created.
    int tooltipsEnabled = 0;
    // The longest tooltip text; a longer one is cut.
    static constexpr int MaxTooltipLength = 79;
    // The tooltip text of a cell, as shown.
    QString CellTooltipText(int col, int row);

    // Painting through an off-screen picture of the window's size (mode
    // 1) or straight to the window (0). Result 1 when the picture cannot
    // be made; the cells are then painted straight.
    int SetDoubleBuffering(int mode);
    QPixmap offscreenBitmap;  // null while there is none
    int bufferMode = 0;

    void SetFocusLine(int x, int y);
    // The rows Page Up and Page Down move to from the cursor row.
    int PageUpRow() const;
    int PageDownRow() const;
    // The size of one auto-scroll step for a pointer `beyond` pixels past
    // an edge (negative left or above), and whether to pause after it.
    static int DragStep(int beyond, int unit, int power, bool& pause);
    // Whether a drag over line `hit` of a locked part moves the cursor one
    // line back instead: the cursor is in the scrolling part and lines
    // between it and the locked part are scrolled away (`firstScrolled` is
    // the first line shown after the locked ones).
    static bool StepsBackAcrossLocked(int hit, int cursor, int locked, int firstScrolled);
    // Milliseconds between the steps of a drag that scrolls one line at a
    // time without acceleration.
    static constexpr int UnacceleratedDragInterval = 30;
    // The key step with acceleration, counting this key-down.
    int KeyStep();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    // Paints the cells with `p` (the off-screen painter while double
    // buffering, then `screen` is the window's); returns the focus frame
    // to draw, empty when none.
    GridRect PaintCells(QPainter& p, QPainter* screen, const QRect& clip);
    void PressCell(int col, int row, bool scrollIntoView);
    void DragLoopStep();
    void StopDrag();
    bool ShowCellTooltip(QPoint point, QPoint globalPoint);
    QPoint lastDragPoint_;
    int tipColumn_ = -1;
    int tipRow_ = -1;
    int dragKeyFlags_ = 0;
};

// The key flags (left 1, right 2, Shift 4, Control 8) of an input event.
int MouseKeyFlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
