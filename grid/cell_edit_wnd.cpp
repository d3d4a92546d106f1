/*
 * Runs the in-place cell editor, a plain text editor with no wrap, scroll bars or frame that the
 * grid lays over a cell. Keys that end an edit (Tab, Enter, Escape, and Up or Down while the
 * editor has not grown) set the next cell and the cancel flag, then call Finish, which hands the
 * text to the grid's EndCellEdit. When focus leaves, the text is kept if focus stays inside the
 * grid and the edit is cancelled otherwise. As the text changes, Grow enlarges the editor toward
 * cell edges within its parent.
 */
#include "grid/cell_edit_wnd.h"

#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

CellEditWnd::CellEditWnd(CellGrid* owner)
    : QPlainTextEdit(owner)
    , grid(owner)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(1);
    hide();
    // Every text change may enlarge the editor; Grow does nothing unless autoGrow is set and the
    // editor is shown.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Grow(); });
}

void CellEditWnd::StartEditing()
{
    // Both heights start equal; while they stay equal, Up and Down leave the cell instead of
    // moving inside the text.
    initialHeight = currentHeight = height();
    cancelled = false;
    moveAfter = false;
    selectAll();
}

void CellEditWnd::Finish()
{
    // finishing_ blocks re-entry while EndCellEdit runs; focusOutEvent checks it as well.
    if (finishing_ || !grid->editing)
        return;
    finishing_ = true;
    // The edited cell is noted before the call so a refusal can be recognised: the grid is still
    // editing that same cell and the editor is still shown.
    const int editCol = grid->editColumn, editRow = grid->editRow;
    grid->EndCellEdit(moveAfter ? 1 : 0, nextCol, nextRow, cancelled ? 1 : 0, toPlainText());
    finishing_ = false;
    if (grid->editing && grid->editColumn == editCol && grid->editRow == editRow && isVisible()) {
        // Refused: back to the edited cell.
        setFocus();
        return;
    }
    // Focus returns to the cell area only after the edit has really ended.
    if (!grid->editing)
        grid->cellArea->setFocus();
}

void CellEditWnd::keyPressEvent(QKeyEvent* event)
{
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Shift+Tab and Backtab move one column left and Tab one column right; the row stays the
        // same.
        nextCol = grid->editColumn + ((shift || event->key() == Qt::Key_Backtab) ? -1 : 1);
        nextRow = grid->editRow;
        moveAfter = true;
        Finish();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        nextCol = grid->editColumn;
        // Enter moves one row down and Shift+Enter one row up.
        nextRow = grid->editRow + (shift ? -1 : 1);
        moveAfter = true;
        Finish();
        return;
    case Qt::Key_Escape:
        cancelled = true;
        moveAfter = false;
        Finish();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Once Grow has changed the height, Up and Down are left to the text editor for moving
        // between lines.
        if (currentHeight == initialHeight) {
            nextCol = grid->editColumn;
            nextRow = grid->editRow + (event->key() == Qt::Key_Up ? -1 : 1);
            moveAfter = true;
            Finish();
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    // A printable character first goes to AllowEditChar, which can refuse it or replace it; a
    // replaced character is inserted directly instead of the key's own text.
    if (!text.isEmpty() && text.at(0).isPrint()) {
        int character = text.at(0).unicode();
        GridSheetState& s = *grid->currentSheet;
        if (!grid->AllowEditChar(s.activeColumn, s.activeRow, this, character))
            return;
        if (character != text.at(0).unicode()) {
            insertPlainText(QString(QChar(character)));
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CellEditWnd::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // There is no second Finish while one is running, none when no edit is open, and none when the
    // editor is hidden.
    if (finishing_ || !grid->editing || !isVisible())
        return;
    QWidget* next = QApplication::focusWidget();
    // If focus moves to the grid or one of its children, the text is kept; if it moves anywhere
    // else, or to no widget, the edit is cancelled.
    if (!next || (next != grid && !grid->isAncestorOf(next)))
        cancelled = true;
    Finish();
}

bool CellEditWnd::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab are caught here because QWidget::event would otherwise use them to move
        // focus before keyPressEvent sees them.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void CellEditWnd::Grow()
{
    if (!autoGrow || !isVisible() || !parentWidget())
        return;
    QWidget* host = parentWidget();
    const QFontMetrics metrics(font());
    // The room runs from 2 pixels right of the editor to the parent's right and bottom edges, and
    // is at least 1 pixel each way.
    const QRect room(x() + 2, y(), std::max(1, host->width() - x() - 2), std::max(1, host->height() - y()));
    // The measured text carries an extra " X X", so the needed box is larger than the text alone.
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, toPlainText() + QStringLiteral(" X X"));
    int right = x() + width();
    int bottom = y() + height();
    // Each edge only moves outward, never shrinks, and never goes past the parent.
    if (needed.right() + 1 > right)
        right = std::min(host->width(), needed.right() + 1);
    if (needed.bottom() + 1 > bottom)
        bottom = std::min(host->height(), needed.bottom() + 1);
    // Over the cell area, a grown edge is pushed out to the edge of the cell it lands in, when
    // HitTestCell returns 0 there; for example, a right edge at 137 inside a cell spanning 120 to
    // 160 becomes 160.
    if (host == grid->cellArea) {
        int col = 0, row = 0;
        GridRect cell;
        if (right > x() + width() && grid->HitTestCell(right - 1, y(), col, row, cell) == 0)
            right = std::min(host->width(), cell.right);
        if (bottom > y() + height() && grid->HitTestCell(x(), bottom - 1, col, row, cell) == 0)
            bottom = std::min(host->height(), cell.bottom);
    }
    if (right != x() + width() || bottom != y() + height()) {
        resize(right - x(), bottom - y());
        // Recording the new height stops Up and Down from leaving the cell.
        currentHeight = height();
    }
}
