/*
 * Widget for a grid's cell area. It paints the visible cells of the sheet state through their cell
 * types, passes mouse, key, wheel, focus and tooltip events first to the cell type involved and
 * then to the owning CellGrid, and moves the cursor. Painting walks rows and columns from the
 * scroll position and records the active cell's rectangle for the focus frame. A left-button drag
 * past the edge scrolls on a single-shot timer whose step grows with the distance when
 * acceleration is on. While a cell type holds a press (typeCaptured), moves go to the active
 * cell's type and scrolling waits for the release.
 */
#include "grid/cell_area_wnd.h"

#include "grid/cell_grid.h"
#include "grid/data_source.h"
#include "grid/grid_keys.h"
#include "grid/grid_selection.h"
#include "grid/grid_sheet_state.h"
#include "grid/paint_support.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

// Translates Qt buttons and modifiers into the grid's mouse flag bits; the middle button, Alt and
// other modifiers are dropped.
int MouseKeyFlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int flags = 0;
    if (buttons & Qt::LeftButton) flags |= MouseLeftButton;
    if (buttons & Qt::RightButton) flags |= MouseRightButton;
    if (modifiers & Qt::ShiftModifier) flags |= MouseShift;
    if (modifiers & Qt::ControlModifier) flags |= MouseControl;
    return flags;
}

CellAreaWnd::CellAreaWnd(CellGrid* owner)
    : QWidget(owner)
    , grid(owner)
{
    // Strong focus so clicks and Tab give it keys; mouse tracking so moves without a button still
    // reach mouseMoveEvent; opaque painting because PaintCells fills past the last row and column.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Single-shot: each DragLoopStep decides whether to start it again and with which interval.
    dragTimer.setSingleShot(true);
    connect(&dragTimer, &QTimer::timeout, this, [this] { DragLoopStep(); });
}

// Invalidates the old 2-pixel lines before moving them and the new ones after; a negative
// coordinate means no line.
void CellAreaWnd::SetFocusLine(int x, int y)
{
    if (focusLineX >= 0) update(QRect(focusLineX, 0, 2, height()));
    if (focusLineY >= 0) update(QRect(0, focusLineY, width(), 2));
    focusLineX = x;
    focusLineY = y;
    if (focusLineX >= 0) update(QRect(focusLineX, 0, 2, height()));
    if (focusLineY >= 0) update(QRect(0, focusLineY, width(), 2));
}

// Mode 1 builds an off-screen picture of the widget's size at its device pixel ratio, filled with
// the cell-area back colour; any other mode drops the picture and returns 0. A failed allocation
// falls back to mode 0 and returns 1.
int CellAreaWnd::SetDoubleBuffering(int mode)
{
    offscreenBitmap = QPixmap();
    bufferMode = mode;
    if (mode != 1)
        return 0;
    const qreal ratio = devicePixelRatioF();
    // max(1, ...) keeps a zero-sized widget from asking for an empty picture.
    QPixmap bitmap(QSize(std::max(1, width()), std::max(1, height())) * ratio);
    if (bitmap.isNull()) {
        bufferMode = 0;
        return 1;
    }
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(ToQColor(grid->QueryBackColor(SectionCellArea)));
    offscreenBitmap = bitmap;
    update();
    return 0;
}

// The picture is rebuilt at the new size on every resize while buffering is on.
void CellAreaWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (bufferMode == 1)
        (void)SetDoubleBuffering(1);  // a failure leaves the painting direct
}

void CellAreaWnd::paintEvent(QPaintEvent* event)
{
    if (!sheet)
        return;
    QPainter p(this);
    GridRect frame;
    // Buffered painting draws the cells into the picture clipped to the damaged region, then
    // copies the visible part to the screen; the screen painter is passed along so the owner's
    // paint notification gets both.
    if (bufferMode == 1 && !offscreenBitmap.isNull()) {
        QPainter offscreen(&offscreenBitmap);
        offscreen.setClipRegion(event->region());
        frame = PaintCells(offscreen, &p, event->rect());
        offscreen.end();
        // The picture holds device pixels: the source rectangle is the
        // visible part at the picture's own pixel ratio.
        const qreal ratio = offscreenBitmap.devicePixelRatio();
        const QRectF visible(0, 0, sheet->visibleWidth, sheet->visibleHeight);
        p.drawPixmap(visible, offscreenBitmap,
                     QRectF(0, 0, visible.width() * ratio, visible.height() * ratio));
    } else {
        frame = PaintCells(p, nullptr, event->rect());
    }
    // The focus frame and focus lines go straight onto the screen after the cells, so they lie on
    // top in both modes.
    if (!frame.IsEmpty())
        grid->DrawFocusFrame(p, frame);
    if (focusLineX >= 0)
        p.fillRect(QRect(focusLineX, 0, 2, height()), Qt::black);
    if (focusLineY >= 0)
        p.fillRect(QRect(0, focusLineY, width(), 2), Qt::black);
}

// Returns the focus frame to draw, or an empty rectangle when the area has neither focus nor an
// open find dialog, or the active cell was not reached. It also sets the sheet's lastVisibleColumn
// and lastVisibleRow.
GridRect CellAreaWnd::PaintCells(QPainter& p, QPainter* screen, const QRect& clip)
{
    GridSheetState& s = *sheet;
    const QFont font = s.defaultFont ? *s.defaultFont : grid->font();
    p.setFont(font);
    if (screen) {
        screen->setFont(font);
        grid->NotifyPaintDC(screen, &p, SectionCellArea);
    } else {
        grid->NotifyPaintDC(&p, nullptr, SectionCellArea);
    }
    // These stay at the counts when everything fits and are lowered only when a column or row
    // crosses the view's edge.
    s.lastVisibleColumn = s.columnCount;
    s.lastVisibleRow = s.rowCount;
    // Origins of joined blocks already drawn, so a block spanning several grid cells is drawn
    // once.
    std::set<std::pair<int, int>> paintedOrigins;
    focusRect = GridRect{};
    bool haveFocusRect = false;
    bool rowsEnded = false, columnsEnded = false;
    int paintedWidth = 0;
    int y = 0;
    int r = 0;
    bool askedForRows = false;
    for (;;) {
        // Running out of rows asks the owner once per paint through EnsureRow; the walk ends if
        // the count was zero or did not grow.
        if (r >= s.rowCount) {
            // Past the last row: the owner may add more.
            if (askedForRows || s.rowCount == 0)
                break;
            askedForRows = true;
            int more = s.rowCount;
            const int before = s.rowCount;
            grid->EnsureRow(more);
            if (s.rowCount <= before)
                break;
        }
        // After the locked rows the walk jumps to the first scrolled row: with 2 locked rows and
        // topRow 10, rows 2 to 9 are skipped.
        if (r == s.lockedRows && r < s.topRow)
            r = s.topRow;
        // If the jump passes the end, the next pass reaches the check above, which may ask for
        // rows once or stop.
        if (r >= s.rowCount)
            continue;
        const int h = s.RowHeight(r);
        // Rows of height 0 are hidden and take no space; columns of width 0 are skipped the same
        // way below.
        if (h == 0) {
            ++r;
            continue;
        }
        int x = 0;
        columnsEnded = false;
        for (int c = s.ShownColumnFrom(0); c < s.columnCount; c = s.ShownColumnFrom(c + 1)) {
            const int w = s.ColumnWidth(c);
            if (w == 0)
                continue;
            GridRect rect{x, y, x + w, y + h};
            const bool visible = QRect(x, y, w, h).intersects(clip);
            const bool active = (c == s.activeColumn || s.wholeRowSelection) && r == s.activeRow;
            // The active cell is read even outside the clip so that its rectangle is known for the
            // focus frame.
            if (visible || active) {
                grid->ReadCellResolved(c, r, paintCell);
                int col = c, row = r;
                bool skip = false;
                // A joined cell takes the bounds of its whole block; the origin's properties are
                // read when the walked cell is not the origin.
                if (paintCell.IsJoined() && s.joinsEnabled) {
                    grid->CellBounds(row, rect, col);
                    skip = !paintedOrigins.insert({col, row}).second;
                    if (!skip && (col != c || row != r))
                        grid->ReadCellResolved(col, row, paintCell);
                }
                const bool isActive = (col == s.activeColumn || s.wholeRowSelection) && row == s.activeRow;
                // A joined block is drawn when any part of it meets the clip, even if the walked
                // grid cell does not.
                if (!skip && (visible || QRect(ToQRect(rect)).intersects(clip))) {
                    CellType* type = grid->CellTypeOf(paintCell);
                    p.save();
                    // The active cell, or every cell of the active row under whole-row selection,
                    // is drawn as current and never as selected; other cells ask the selection.
                    if (isActive) {
                        type->DrawCell(p, rect, col, row, paintCell, 0, 1);
                    } else {
                        const int selected = s.selection.IsCellSelected(col, row);
                        type->DrawCell(p, rect, col, row, paintCell, selected, 0);
                    }
                    // Black dividers mark where locked and scrolled columns meet: one at the right
                    // of the last locked column and, once scrolled, one at the left of the first
                    // scrolled column; rows work the same way below.
                    if (s.lockedColumns > 0) {
                        if (col == s.leftColumn && s.leftColumn >= s.lockedColumns)
                            VerticalLine(p, rect.left - 1, rect.top, rect.bottom + 1, Qt::black);
                        if (col == s.lockedColumns - 1)
                            VerticalLine(p, rect.right - 1, rect.top, rect.bottom + 1, Qt::black);
                    }
                    if (s.lockedRows > 0) {
                        if (row == s.topRow && s.topRow >= s.lockedRows)
                            HorizontalLine(p, rect.top - 1, rect.left, rect.right + 1, Qt::black);
                        if (row == s.lockedRows - 1)
                            HorizontalLine(p, rect.bottom - 1, rect.left, rect.right + 1, Qt::black);
                    }
                    p.restore();
                }
                // Only the first rectangle found for the active cell becomes the focus rectangle.
                if (isActive && !skip && !haveFocusRect) {
                    focusRect = rect;
                    haveFocusRect = true;
                }
            }
            x += w;
            // The column that crosses the right edge is the last visible one: with a view 300 wide
            // and columns of 64, the fifth column (x reaches 320) ends the row.
            if (x > s.visibleWidth) {
                s.lastVisibleColumn = c;
                columnsEnded = true;
                break;
            }
        }
        // Keeps the width of the last row walked, capped at the view, for a whole-row focus frame.
        paintedWidth = std::min(x, s.visibleWidth);
        // Space right of the last column is filled with the back colour, since the widget paints
        // opaque.
        if (!columnsEnded && x < s.visibleWidth)
            FillGridRect(p, GridRect{x, y, s.visibleWidth, y + h}, ToQColor(grid->QueryBackColor(SectionCellArea)));
        y += h;
        if (y > s.visibleHeight) {
            s.lastVisibleRow = r;
            rowsEnded = true;
            break;
        }
        ++r;
    }
    if (!rowsEnded && y < s.visibleHeight)
        FillGridRect(p, GridRect{0, y, s.visibleWidth, s.visibleHeight}, ToQColor(grid->QueryBackColor(SectionCellArea)));
    // The active cell is drawn either way; only the frame depends on focus.
    if (!(hasFocus || grid->findDialogOpen) || !haveFocusRect)
        return GridRect{};
    GridRect frame = focusRect;
    // Under whole-row selection the frame stretches across every painted column.
    if (s.wholeRowSelection) {
        frame.left = 0;
        frame.right = paintedWidth;
    }
    return frame;
}

// Lines to move per drag tick: base grows by one per unit of distance past the edge and is raised
// to power. With unit 64, 130 pixels past the right edge and power 2, base is 3 and the step 9.
// Division truncates toward zero, so 10 pixels past the left edge gives base 1 and 70 gives 2.
// Power 0 or less returns 1 with no pause; otherwise pause is set when the step is 1.
int CellAreaWnd::DragStep(int beyond, int unit, int power, bool& pause)
{
    pause = false;
    if (power <= 0)
        return 1;
    // Guards the divisions below against a zero or negative unit.
    if (unit <= 0)
        unit = 1;
    const int base = beyond < 0 ? 1 - beyond / unit : beyond / unit + 1;
    int step = 1;
    for (int i = 0; i < power; ++i)
        step *= base;
    pause = step == 1;
    return step;
}

// True when the pointer is over a locked line while the cursor is still in the scrolled part and
// the view is scrolled beyond the locked lines: with 3 locked columns, leftColumn 8 and the cursor
// at 8, a hit on column 1 steps back.
bool CellAreaWnd::StepsBackAcrossLocked(int hit, int cursor, int locked, int firstScrolled)
{
    return hit < locked && cursor >= locked && firstScrolled > locked;
}

// Navigation step for held keys: keyRepeatCount counts presses since the last real release, and
// each keyAccelDivisor presses raise g by one, giving g cubed plus one, that is 1, 2, 9, 28. While
// g is 0, presses after the first sleep keyRepeatDelay milliseconds. A divisor below 1 turns
// acceleration off.
int CellAreaWnd::KeyStep()
{
    const GridSheetState& s = *sheet;
    if (s.keyAccelDivisor < 1)
        return 1;
    ++keyRepeatCount;
    const int g = keyRepeatCount / s.keyAccelDivisor;
    if (s.keyRepeatDelay > 0 && g == 0 && keyRepeatCount > 1)
        grid->SleepMs(s.keyRepeatDelay);
    return g * g * g + 1;
}

// Walks up from the cursor subtracting row heights from the scrollable height until it goes
// negative, counting rows above the first as default height, and returns one row above the last
// counted. With 200 pixels, no locked rows, rows of 20 and the cursor at 30, rows 30 to 20 are
// counted and 19 is returned; the result can be negative.
int CellAreaWnd::PageUpRow() const
{
    const GridSheetState& s = *sheet;
    int rest = s.visibleHeight - s.lockedRowsHeight;
    int r = s.cursorRow;
    int last = r;
    while (rest >= 0) {
        rest -= r < 0 ? s.defaultRowHeight : s.RowHeight(r);
        last = r;
        --r;
    }
    return last - 1;
}

// Mirror of PageUpRow, counting rows past the end as default height: the same sheet takes the
// cursor from 30 to 41.
int CellAreaWnd::PageDownRow() const
{
    const GridSheetState& s = *sheet;
    int rest = s.visibleHeight - s.lockedRowsHeight;
    int r = s.cursorRow;
    int last = r;
    while (rest >= 0) {
        rest -= r >= s.rowCount ? s.defaultRowHeight : s.RowHeight(r);
        last = r;
        ++r;
    }
    return last + 1;
}

void CellAreaWnd::keyPressEvent(QKeyEvent* event)
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    // Resets gestureState, which the mouse handlers set to 1 for a left press, 2 for a right press
    // and 3 for a move while they run.
    s.gestureState = 0;
    int key = GridKeyFromQt(event->key(), (event->modifiers() & Qt::KeypadModifier) != 0);
    const bool navigation = key == GridKeyLeft || key == GridKeyRight || key == GridKeyUp || key == GridKeyDown
        || key == GridKeyPageUp || key == GridKeyPageDown;
    // Only arrows and page keys call KeyStep, so other keys do not advance the repeat count.
    const int step = navigation ? KeyStep() : 1;
    // Every key reaches the cell type and the owner, also those the grid
    // does nothing with (a key without a code as 0).
    const int handledByType = grid->CellTypeAt(s.activeColumn, s.activeRow)->OnKeyDown(s.activeColumn, s.activeRow, key);
    // The owner learns whether the type handled the key, but the cursor moves below regardless.
    grid->NotifyKeyDown(key, handledByType);
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    switch (key) {
    case GridKeyLeft: grid->MoveCurrentColumnTo(s.cursorColumn - step); break;
    case GridKeyRight: grid->MoveCurrentColumnTo(s.cursorColumn + step); break;
    case GridKeyUp: grid->MoveCurrentRowTo(s.cursorRow - step); break;
    case GridKeyDown: grid->MoveCurrentRowTo(s.cursorRow + step); break;
    case GridKeyPageUp: grid->MoveCurrentRowTo(PageUpRow()); break;
    case GridKeyPageDown: grid->MoveCurrentRowTo(PageDownRow()); break;
    case GridKeyHome:
        if (control)
            grid->MoveCurrentCell(0, 0);
        else
            grid->MoveCurrentColumnTo(0);
        break;
    case GridKeyEnd:
        if (control)
            grid->MoveCurrentCell(s.columnCount - 1, s.rowCount - 1);
        else
            grid->MoveCurrentColumnTo(s.columnCount - 1);
        break;
    default: break;
    }
    // Each character of the key's text goes to the active cell's type and then the owner; control
    // characters other than carriage return, tab and escape are dropped. The active cell is read
    // after the moves above, so typing goes to the cell the cursor landed on.
    const QString text = event->text();
    for (QChar ch : text) {
        if (ch.unicode() < 32 && ch != QLatin1Char('\r') && ch != QLatin1Char('\t') && ch != QChar(27))
            continue;
        int character = ch.unicode();
        CellType* type = grid->CellTypeAt(s.activeColumn, s.activeRow);
        const int handled = type->OnChar(s.activeColumn, s.activeRow, character);
        grid->NotifyChar(character, handled);
    }
    event->accept();
}

void CellAreaWnd::keyReleaseEvent(QKeyEvent* event)
{
    // Only a real release resets acceleration; releases generated by auto-repeat keep it.
    if (!event->isAutoRepeat())
        keyRepeatCount = 0;
    QWidget::keyReleaseEvent(event);
}

void CellAreaWnd::mousePressEvent(QMouseEvent* event)
{
    // Presses are ignored while a cell is being edited in place.
    if (!sheet || grid->editing)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    int col = -1, row = -1;
    GridRect rect;
    // HitTestCell returns 0 on a hit and fills col, row and the cell rectangle.
    const bool hit = grid->HitTestCell(point.x(), point.y(), col, row, rect) == 0;
    if (event->button() == Qt::LeftButton) {
        s.gestureState = 1;
        s.gestureKeyFlags = MouseKeyFlagsOf(event->buttons(), event->modifiers());
        int handled = 0;
        if (hit) {
            // The view holds still while a cell type has the button (a
            // push button in a partly shown column stays under the
            // pointer); it scrolls the cell into view on release.
            PressCell(col, row, false);
            handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 1, rect, point);
            // When the type takes the press, typeCaptured routes later moves to it and defers
            // scrolling to the release; otherwise the cursor is scrolled into view now.
            if (handled)
                typeCaptured = 1;
            else
                grid->BringCursorIntoView();
        } else {
            // A miss reports cell -1, -1 to the owner.
            col = row = -1;
        }
        grid->NotifyCellLeftButton(col, row, 1, rect, point, handled);
        s.gestureState = 0;
        // Starting point for a drag that continues from mouseMoveEvent and the timer.
        lastDragPoint_ = point;
    } else if (event->button() == Qt::RightButton) {
        s.gestureState = 2;
        int handled = 0;
        if (hit) {
            PressCell(col, row, true);
            handled = grid->CellTypeAt(col, row)->OnRightButton(col, row, 1, rect, point);
        } else {
            col = row = -1;
        }
        grid->NotifyCellRightButton(col, row, 1, rect, point, handled);
        s.gestureState = 0;
        // The context menu opens after the owner is notified, on a miss as well as a hit.
        if (s.popupMenus)
            grid->PopupMenu(col, row, SectionCellArea, mapToGlobal(point));
    }
}

// MergeOrigin gets copies of col and row, and these are compared with the cursor. When they match,
// the cursor stays put but the selection gesture is applied when multi-selection is on; otherwise
// the right button scrolls the new cell into view and the left keeps the view still.
void CellAreaWnd::PressCell(int col, int row, bool scrollIntoView)
{
    GridSheetState& s = *sheet;
    int originCol = col, originRow = row;
    CellProperties scratch;
    grid->MergeOrigin(scratch, originRow, originCol);
    if (originCol == s.cursorColumn && originRow == s.cursorRow) {
        // No move, but the press still starts (or keeps) a selection.
        if (s.multiSelection && !grid->editing) {
            grid->ApplySelectionGesture();
            grid->RedrawCell(col, row);
        }
        return;
    }
    if (scrollIntoView)
        grid->MoveCurrentCell(col, row);
    else
        grid->MoveCurrentCellKeepingView(col, row);
}

void CellAreaWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sheet)
        return;
    const QPoint point = event->position().toPoint();
    int col = -1, row = -1;
    GridRect rect;
    const bool hit = grid->HitTestCell(point.x(), point.y(), col, row, rect) == 0;
    if (!hit)
        col = row = -1;
    int handled = 0;
    if (event->button() == Qt::LeftButton) {
        // Any left release stops drag scrolling first.
        StopDrag();
        if (hit)
            handled = grid->CellTypeAt(col, row)->OnLeftButton(col, row, 0, rect, point);
        grid->NotifyCellLeftButton(col, row, 0, rect, point, handled);
        // A press the type kept scrolls the cursor into view only now.
        if (typeCaptured)
            grid->BringCursorIntoView();
        typeCaptured = 0;
    } else if (event->button() == Qt::RightButton) {
        if (hit)
            handled = grid->CellTypeAt(col, row)->OnRightButton(col, row, 0, rect, point);
        grid->NotifyCellRightButton(col, row, 0, rect, point, handled);
    }
}

void CellAreaWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click stands for the second press: it is not handled as a
    // press as well.
    if (!sheet || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    int col = -1, row = -1;
    GridRect rect;
    int handled = 0;
    if (grid->HitTestCell(point.x(), point.y(), col, row, rect) == 0)
        handled = grid->CellTypeAt(col, row)->OnDoubleClick(col, row, rect, point);
    else
        col = row = -1;
    grid->NotifyCellDoubleClick(col, row, rect, point, handled);
}

void CellAreaWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!sheet || grid->editing)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = event->position().toPoint();
    const int flags = MouseKeyFlagsOf(event->buttons(), event->modifiers());
    // While a type holds the press, moves go to the active cell's type whatever cell is under the
    // pointer, and no drag scrolling runs.
    if (typeCaptured) {
        const int handled = grid->CellTypeAt(s.activeColumn, s.activeRow)->OnMouseMove(s.activeColumn, s.activeRow, point, flags);
        grid->NotifyCellMouseMove(s.activeColumn, s.activeRow, point, flags, handled);
        return;
    }
    s.gestureState = 3;
    s.gestureKeyFlags = flags;
    int col = -1, row = -1;
    GridRect rect;
    int handled = 0;
    if (grid->HitTestCell(point.x(), point.y(), col, row, rect) == 0)
        handled = grid->CellTypeAt(col, row)->OnMouseMove(col, row, point, flags);
    else
        col = row = -1;
    if (tipColumn_ >= 0 && (col != tipColumn_ || row != tipRow_)) {
        // Another cell: the tip shown for the last one goes.
        tipColumn_ = tipRow_ = -1;
        QToolTip::hideText();
    }
    grid->NotifyCellMouseMove(col, row, point, flags, handled);
    s.gestureState = 0;
    // With the left button held, each move runs one drag step at once instead of waiting for the
    // timer.
    if (event->buttons() & Qt::LeftButton) {
        lastDragPoint_ = point;
        dragKeyFlags_ = flags;
        DragLoopStep();
    }
}

// One drag tick from the last pointer position. Outside the view the cursor moves DragStep lines
// past the edge on each axis crossed, and the timer restarts so scrolling continues while the
// pointer stays still. Inside, the cursor goes to the cell under the pointer and the timer stops,
// unless it is stepping back across locked lines.
void CellAreaWnd::DragLoopStep()
{
    if (!sheet)
        return;
    GridSheetState& s = *sheet;
    const QPoint point = lastDragPoint_;
    s.gestureState = 3;
    s.gestureKeyFlags = dragKeyFlags_;
    const int p = s.dragScrollPower;
    bool outside = false;
    bool pause = false;
    int interval = 0;
    // x equal to visibleWidth already counts as outside.
    if (point.x() < 0 || point.x() >= s.visibleWidth) {
        outside = true;
        bool stepPause = false;
        const int beyond = point.x() < 0 ? point.x() : point.x() - s.visibleWidth;
        const int step = DragStep(beyond, s.defaultColumnWidth, p, stepPause);
        pause = pause || stepPause;
        grid->MoveCurrentColumnTo(s.cursorColumn + (point.x() < 0 ? -step : step));
    }
    if (point.y() < 0 || point.y() >= s.visibleHeight) {
        outside = true;
        bool stepPause = false;
        const int beyond = point.y() < 0 ? point.y() : point.y() - s.visibleHeight;
        const int step = DragStep(beyond, s.defaultRowHeight, p, stepPause);
        pause = pause || stepPause;
        grid->MoveCurrentRowTo(s.cursorRow + (point.y() < 0 ? -step : step));
    }
    if (!outside) {
        int col = -1, row = -1;
        GridRect rect;
        bool steppingBack = false;
        if (grid->HitTestCell(point.x(), point.y(), col, row, rect) == 0) {
            if (s.lockedColumns > 0 || s.lockedRows > 0) {
                // Over a locked part the cursor steps back one line at a
                // time, bringing the lines scrolled away back into view,
                // until it reaches the locked part.
                const bool columnBack = StepsBackAcrossLocked(col, s.cursorColumn, s.lockedColumns, s.leftColumn);
                const bool rowBack = StepsBackAcrossLocked(row, s.cursorRow, s.lockedRows, s.topRow);
                // Each axis on its own: one line back where stepping back applies, otherwise
                // straight to the hit line.
                grid->MoveCurrentColumnTo(columnBack ? s.cursorColumn - 1 : col);
                grid->MoveCurrentRowTo(rowBack ? s.cursorRow - 1 : row);
                steppingBack = columnBack || rowBack;
            } else {
                grid->MoveCurrentCell(col, row);
            }
        }
        s.gestureState = 0;
        if (!steppingBack) {
            dragTimer.stop();
            return;
        }
        // Stepping back repeats on the timer until StepsBackAcrossLocked turns false for both
        // axes.
        dragTimer.start(p > 0 ? s.dragScrollDelay : UnacceleratedDragInterval);
        return;
    }
    s.gestureState = 0;
    // While the pointer stays outside, the view keeps scrolling: pause
    // after single steps when acceleration is on; without acceleration one
    // step per short tick, so the view does not race to the end.
    if (p > 0)
        interval = pause ? s.dragScrollDelay : 10;
    else
        interval = UnacceleratedDragInterval;
    // With acceleration on, steps above 1 follow every 10 milliseconds.
    dragTimer.start(interval);
}

void CellAreaWnd::StopDrag()
{
    dragTimer.stop();
    if (sheet)
        sheet->gestureState = 0;
}

// Each 120 units of wheel angle, one standard wheel step, scroll three rows; a positive delta
// scrolls up. The division truncates, so smaller deltas scroll nothing.
void CellAreaWnd::wheelEvent(QWheelEvent* event)
{
    if (!sheet)
        return;
    const int delta = event->angleDelta().y();
    grid->ScrollTopRowTo(sheet->topRow - (delta / 120) * 3);
    event->accept();
}

// Clears capture and key acceleration left from before, then redraws the active cell so its focus
// frame appears; negative active indices are drawn as 0.
void CellAreaWnd::focusInEvent(QFocusEvent* event)
{
    typeCaptured = 0;
    keyRepeatCount = 0;
    hasFocus = 1;
    grid->NotifyFocus(SectionCellArea);
    if (sheet)
        grid->RedrawCell(std::max(0, sheet->activeColumn), std::max(0, sheet->activeRow));
    QWidget::focusInEvent(event);
}

void CellAreaWnd::focusOutEvent(QFocusEvent* event)
{
    // Cleared before the redraw so PaintCells leaves the frame out, unless a find dialog is open.
    hasFocus = 0;
    if (sheet && grid->cellArea)
        grid->RedrawCell(std::max(0, sheet->activeColumn), std::max(0, sheet->activeRow));
    grid->NotifyFocusLost(SectionCellArea);
    QWidget::focusOutEvent(event);
}

// The owner supplies the hint text, which is cut to MaxTooltipLength characters.
QString CellAreaWnd::CellTooltipText(int col, int row)
{
    QString text;
    grid->QueryCellHint(col, row, 1, text);
    return text.left(MaxTooltipLength);
}

bool CellAreaWnd::ShowCellTooltip(QPoint point, QPoint globalPoint)
{
    int col = -1, row = -1;
    GridRect rect;
    if (!sheet || grid->HitTestCell(point.x(), point.y(), col, row, rect) != 0) {
        tipColumn_ = tipRow_ = -1;
        QToolTip::hideText();
        return false;
    }
    tipColumn_ = col;
    tipRow_ = row;
    // The tip goes away when the pointer leaves the cell.
    QToolTip::showText(globalPoint, CellTooltipText(col, row), this, ToQRect(rect));
    return true;
}

bool CellAreaWnd::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // With tooltips off the event is swallowed, so no tip appears.
        if (!tooltipsEnabled)
            return true;
        auto* help = static_cast<QHelpEvent*>(event);
        // Over no cell the event is marked ignored, yet true is still returned, so QWidget's own
        // tooltip handling does not run.
        if (!ShowCellTooltip(help->pos(), help->globalPos()))
            event->ignore();
        return true;
    }
    // Tab and Shift+Tab reach the grid's keys instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}
