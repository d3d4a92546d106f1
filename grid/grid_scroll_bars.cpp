/*
 * Ties the two QScrollBar subclasses to the grid's sheet state. UpdateVScrollBar and
 * UpdateHScrollBar write the sheet's position into a bar with its signals blocked, rebuilding
 * range and page step only when cached sheet values change. User actions come back through
 * actionTriggered, sliderMoved and sliderReleased into HandleAction and ThumbReleased, which
 * scroll the grid and then set the thumb from the sheet's new top row or left column. During a
 * drag a hint can follow the thumb, and tooltips show the hint for the current position. The
 * vertical bar may map many rows onto fewer positions; the horizontal bar counts columns past the
 * locked ones.
 */
#include "grid/grid_scroll_bars.h"

#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"
#include "grid/hint_wnd.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolTip>

#include <cmath>

namespace {

// The first row of the page before (back) or after the top row.
int PageRow(const GridSheetState& s, bool back)
{
    // Adds whole row heights from the top row while they fit below the locked rows; going back
    // stops at the first unlocked row. E.g. with 100 pixels available and 30-pixel rows, going
    // forward from row 10 adds rows 10, 11 and 12 (90 pixels) and returns 13.
    const int available = s.visibleHeight - s.lockedRowsHeight;
    int r = s.topRow;
    int sum = 0;
    if (back) {
        while (r - 1 >= s.lockedRows && sum + s.RowHeight(r - 1) <= available) {
            sum += s.RowHeight(r - 1);
            --r;
        }
    } else {
        while (r < s.rowCount && sum + s.RowHeight(r) <= available) {
            sum += s.RowHeight(r);
            ++r;
        }
    }
    return r;
}

int PageColumn(const GridSheetState& s, bool back)
{
    // The same walk over column widths, in the width right of the locked columns.
    const int available = s.visibleWidth - s.lockedColumnsWidth;
    int c = s.leftColumn;
    int sum = 0;
    if (back) {
        while (c - 1 >= s.lockedColumns && sum + s.ColumnWidth(c - 1) <= available) {
            sum += s.ColumnWidth(c - 1);
            --c;
        }
    } else {
        while (c < s.columnCount && sum + s.ColumnWidth(c) <= available) {
            sum += s.ColumnWidth(c);
            ++c;
        }
    }
    return c;
}

// A bar the layout hid has an empty rectangle; once its range changes the
// grid lays out again, so that the bar comes back when it is needed.
void LayOutAgainWhenHidden(QScrollBar& bar, CellGrid& grid)
{
    // Only a bar with no size gets the layout redone; a visible bar just keeps its new range.
    if (bar.width() <= 0 || bar.height() <= 0)
        grid.LayoutChildren();
}

// What both bars do with an event before the scroll bar sees it: a tooltip
// (when the bar has them: the grid's hint for where the bar stands, asked
// of `hintText`) and the pointer remembered for the thumb's hint. True when
// the event needs nothing more.
template <class HintText>
bool PreviewBarEvent(QEvent* event, int tooltipsEnabled, QPoint& pointer, HintText hintText)
{
    // Every press and move is recorded, even though the event then goes on to QScrollBar, so
    // pointer_ holds the position the drag hint is placed from.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
        pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() != QEvent::ToolTip)
        return false;
    // An empty hint hides any tooltip already shown instead of leaving an old one up.
    const QString text = tooltipsEnabled ? hintText() : QString();
    if (!text.isEmpty())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text);
    else
        QToolTip::hideText();
    // Accepting the event and returning true keeps QScrollBar from handling the tooltip itself.
    event->accept();
    return true;
}

} // namespace

// ----------------------------------------------------------- vertical ----

GridVScrollBar::GridVScrollBar(CellGrid* owner)
    : QScrollBar(Qt::Vertical, owner)
    , grid(owner)
{
    // actionTriggered fires before the slider applies the action, and HandleAction then sets the
    // thumb position itself.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { HandleAction(action); });
    // Without tracking the slider reports a dragged thumb only as moved.
    connect(this, &QAbstractSlider::sliderMoved, this, [this] {
        // With tracking on, the same drag already arrives through actionTriggered as SliderMove,
        // so it is handled here only without tracking.
        if (!hasTracking())
            HandleAction(SliderMove);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { ThumbReleased(); });
}

int GridVScrollBar::RowAtPosition(int position) const
{
    // With the scaled range, inverse is maxTopRow / 1000; e.g. for maxTopRow 5000, position 300
    // gives row 1500, truncated toward zero.
    const int row = static_cast<int>(std::trunc(inverse * position));
    // The three positions count from the first row below the locked ones;
    // the other ranges already start at the locked rows, so they count once.
    if (sheet && sheet->vScrollMode == 2)
        return row + sheet->lockedRows;
    return row;
}

void GridVScrollBar::EnableToolTipsFromHintFlag()
{
    if (sheet && sheet->vScrollTooltips)
        tooltipsEnabled = 1;
}

void GridVScrollBar::UpdateVScrollBar()
{
    if (!sheet)
        return;
    const GridSheetState& s = *sheet;
    const QSignalBlocker blocker(this);
    // The range is rebuilt only when something that shapes it changes; the -2 starting values
    // force a rebuild on the first call.
    if (s.maxTopRow != cachedMaxTopRow || s.vScrollMode != cachedMode || s.lockedRows != cachedLockedRows) {
        cachedMaxTopRow = s.maxTopRow;
        cachedMode = s.vScrollMode;
        cachedLockedRows = s.lockedRows;
        ratio = inverse = 1.0;
        if (s.vScrollMode == 2) {
            // In mode 2 the bar has three positions, and the thumb is always set back to position
            // 1.
            setRange(0, 2);
            setPageStep(1);
        } else if (s.maxTopRow > 1000) {
            // Above 1000 scrollable rows, positions are scaled: for maxTopRow 5000, ratio is 0.2,
            // top row 2500 sits at position 500, and 10 locked rows make the minimum 2.
            ratio = 1000.0 / s.maxTopRow;
            inverse = s.maxTopRow * 0.001;
            setRange(static_cast<int>(s.lockedRows * ratio), 1000);
            setPageStep(1);
        } else {
            // The page step is the number of default-height rows that fit the visible height.
            const int page = s.defaultRowHeight > 0 ? s.visibleHeight / s.defaultRowHeight : 1;
            setRange(s.lockedRows, std::max(s.lockedRows, s.maxTopRow));
            setPageStep(std::max(1, page));
        }
        update();
        LayOutAgainWhenHidden(*this, *grid);
    }
    // Only mode 1 tracks, which is what makes dragging the thumb scroll the grid live.
    setTracking(s.vScrollMode == 1);
    // The thumb is not moved while the mouse holds it, so an update does not pull it away during a
    // drag.
    if (!isSliderDown())
        setValue(s.vScrollMode == 2 ? 1 : static_cast<int>(s.topRow * ratio));
}

void GridVScrollBar::HandleAction(int action)
{
    if (!sheet)
        return;
    const GridSheetState& s = *sheet;
    // A click on the bar sends focus to the cell area, so later keys go to the grid.
    if (!grid->cellArea->QWidget::hasFocus())
        grid->cellArea->setFocus();
    int target = s.topRow;
    switch (action) {
    case SliderSingleStepSub: target = s.topRow - 1; break;
    case SliderSingleStepAdd: target = s.topRow + 1; break;
    case SliderPageStepSub: target = PageRow(s, true); break;
    case SliderPageStepAdd: target = PageRow(s, false); break;
    case SliderToMinimum: target = 0; break;
    case SliderToMaximum: target = s.rowCount - 1; break;
    case SliderMove: {
        // trackRow keeps the dragged row; only mode 1 scrolls now, and the other modes scroll when
        // the thumb is released.
        trackRow = RowAtPosition(sliderPosition());
        if (s.vScrollTooltips) {
            QString text;
            grid->QueryVScrollHint(trackRow, text);
            grid->hintWindow->placement = 0x22;
            const QPoint at = mapTo(grid, pointer_);
            grid->hintWindow->PlaceHint(text, 40, x() - 1, at.y());
        }
        if (s.vScrollMode == 1)
            grid->ScrollTopRowTo(trackRow);
        return;
    }
    default: return;
    }
    grid->ScrollTopRowTo(target);
    // The thumb is set from the sheet's top row after scrolling, not from target, so it shows
    // where the grid actually went.
    setSliderPosition(s.vScrollMode == 2 ? 1 : static_cast<int>(s.topRow * ratio));
}

void GridVScrollBar::ThumbReleased()
{
    if (!sheet)
        return;
    if (sheet->vScrollTooltips) {
        grid->hintWindow->hide();
        grid->cellArea->update();
    }
    // On release the grid scrolls to the thumb's row, then UpdateVScrollBar sets the thumb again
    // (back to 1 in mode 2).
    grid->ScrollTopRowTo(RowAtPosition(sliderPosition()));
    UpdateVScrollBar();
}

void GridVScrollBar::contextMenuEvent(QContextMenuEvent* event)
{
    if (sheet && sheet->popupMenus)
        grid->PopupMenu(-1, -1, SectionVScrollBar, event->globalPos());
    // The event is accepted whether or not a menu opened, so it does not reach the parent widget.
    event->accept();
}

bool GridVScrollBar::event(QEvent* event)
{
    const auto hintText = [this] {
        QString text;
        // A tooltip shows the hint for the current top row, not for the pointer's position.
        if (sheet)
            grid->QueryVScrollHint(sheet->topRow, text);
        return text;
    };
    return PreviewBarEvent(event, tooltipsEnabled, pointer_, hintText) || QScrollBar::event(event);
}

// --------------------------------------------------------- horizontal ----

GridHScrollBar::GridHScrollBar(CellGrid* owner)
    : QScrollBar(Qt::Horizontal, owner)
    , grid(owner)
{
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { HandleAction(action); });
    // Without tracking the slider reports a dragged thumb only as moved.
    connect(this, &QAbstractSlider::sliderMoved, this, [this] {
        if (!hasTracking())
            HandleAction(SliderMove);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { ThumbReleased(); });
}

void GridHScrollBar::UpdateHScrollBar()
{
    if (!sheet)
        return;
    const GridSheetState& s = *sheet;
    const QSignalBlocker blocker(this);
    if (s.maxLeftColumn != cachedMaxLeftColumn || s.lockedColumns != cachedLockedColumns) {
        cachedMaxLeftColumn = s.maxLeftColumn;
        cachedLockedColumns = s.lockedColumns;
        // The page step counts default-width columns in the width right of the locked columns.
        const int page = s.defaultColumnWidth > 0 ? (s.visibleWidth - s.lockedColumnsWidth) / s.defaultColumnWidth : 1;
        // Positions count from the first unlocked column: with 2 locked columns and left column 7
        // the thumb stands at 5.
        setRange(0, std::max(0, s.maxLeftColumn - s.lockedColumns));
        setPageStep(std::max(1, page));
        update();
        LayOutAgainWhenHidden(*this, *grid);
    }
    setTracking(s.hScrollMode == 1);
    if (!isSliderDown())
        setValue(s.leftColumn - s.lockedColumns);
}

void GridHScrollBar::HandleAction(int action)
{
    if (!sheet)
        return;
    const GridSheetState& s = *sheet;
    if (!grid->cellArea->QWidget::hasFocus())
        grid->cellArea->setFocus();
    int target = s.leftColumn;
    switch (action) {
    case SliderSingleStepSub: target = s.leftColumn - 1; break;
    case SliderSingleStepAdd: target = s.leftColumn + 1; break;
    case SliderPageStepSub: target = PageColumn(s, true); break;
    case SliderPageStepAdd: target = PageColumn(s, false); break;
    case SliderToMinimum: target = 0; break;
    case SliderToMaximum: target = s.columnCount - 1; break;
    case SliderMove: {
        // The thumb position plus the locked columns gives back the column index.
        trackColumn = sliderPosition() + s.lockedColumns;
        if (s.hScrollTooltips) {
            QString text;
            grid->QueryHScrollHint(trackColumn, text);
            grid->hintWindow->placement = 0x14;
            const QPoint at = mapTo(grid, pointer_);
            grid->hintWindow->PlaceHint(text, 20, at.x(), y() - 1);
        }
        if (s.hScrollMode == 1)
            grid->ScrollLeftColumnTo(trackColumn);
        return;
    }
    default: return;
    }
    grid->ScrollLeftColumnTo(target);
    setSliderPosition(s.leftColumn - s.lockedColumns);
}

void GridHScrollBar::ThumbReleased()
{
    if (!sheet)
        return;
    if (sheet->hScrollTooltips) {
        grid->hintWindow->hide();
        grid->cellArea->update();
    }
    // Scrolls to the released thumb's column, then sets the thumb again from the sheet.
    grid->ScrollLeftColumnTo(sliderPosition() + sheet->lockedColumns);
    UpdateHScrollBar();
}

void GridHScrollBar::contextMenuEvent(QContextMenuEvent* event)
{
    if (sheet && sheet->popupMenus)
        grid->PopupMenu(-1, -1, SectionHScrollBar, event->globalPos());
    event->accept();
}

void GridHScrollBar::EnableToolTipsFromHintFlag()
{
    if (sheet && sheet->hScrollTooltips)
        tooltipsEnabled = 1;
}

bool GridHScrollBar::event(QEvent* event)
{
    const auto hintText = [this] {
        QString text;
        // A tooltip shows the hint for the current left column.
        if (sheet)
            grid->QueryHScrollHint(sheet->leftColumn, text);
        return text;
    };
    return PreviewBarEvent(event, tooltipsEnabled, pointer_, hintText) || QScrollBar::event(event);
}
