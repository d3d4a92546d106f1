// Cursor moves, keys, the wheel, drag selection with auto-scroll and the
// scroll bars.

#include "recording_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    // Only a press is sent, never a release. autoRepeat marks the press as part of a held key, and
    // keyAcceleration depends on this: its counter starts again only on a real release.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(widget, &press);
}

void SendWheel(QWidget* widget, int delta)
{
    // The vertical angle delta carries the wheel; 120 is one notch and a negative value scrolls
    // down.
    QWheelEvent event(QPointF(10, 10), QPointF(widget->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A grid whose cell area is `visibleRows` rows of 20 pixels high, with
// two 75-pixel columns.
void SetUpRows(RecordingGrid& grid, int rows, int visibleRows, int columns = 2)
{
    // The extra 20 pixels are outside the cell area, so 5 visible rows give a visibleHeight of
    // 100, as pageUpAndPageDown checks. The layout is redone after the counts change so the sheet
    // sizes match the window.
    grid.resize(400, 20 + 20 * visibleRows);
    grid.show();
    grid.SetColumnCount(columns, 0);
    grid.SetRowCount(rows, 0);
    grid.LayoutChildren();
}

} // namespace

class GridMovesTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardMovesStopAtTheEdges();
    void pageUpAndPageDown();
    void keyAcceleration();
    void wheelScrollsThreeRowsANotch();
    void movesAcrossJoinedBlocks();
    void movesKeepTheCursorInView();
    void refusedMovesChangeNothing();
    void notificationsInOrderAndOnce();
    void dragStepSizes();
    void dragSelectionAutoScrollsAndStopsOnRelease();
    void clickBelowTheRowsMovesNothing();
    void selectionByClicks();
    void verticalBarScalesLargeSheets();
    void scrollBarActions();
};

void GridMovesTest::keyboardMovesStopAtTheEdges()
{
    RecordingGrid grid;
    SetUpRows(grid, 5, 10, 3);
    GridSheetState& s = *grid.currentSheet;
    QCOMPARE(s.cursorColumn, 0);
    QCOMPARE(s.cursorRow, 0);
    // At (0, 0), Up and Left have nowhere to go and must leave the cursor where it is.
    SendKey(grid.cellArea, Qt::Key_Up);
    SendKey(grid.cellArea, Qt::Key_Left);
    QCOMPARE(s.cursorColumn, 0);
    QCOMPARE(s.cursorRow, 0);
    // Ctrl+End goes to the last column and last row, here (2, 4).
    SendKey(grid.cellArea, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(s.cursorColumn, 2);
    QCOMPARE(s.cursorRow, 4);
    grid.calls.clear();
    SendKey(grid.cellArea, Qt::Key_Right);
    QCOMPARE(s.cursorColumn, 2);
    // Row 5 is past the last row, so the move returns 1 and asks the grid for more rows once.
    QCOMPARE(grid.MoveCurrentRowTo(5), 1);
    QCOMPARE(grid.Count("RequestMoreRows 5 1"), 1);
    // Down on the last row also stays put, and the active row follows the cursor to 4.
    SendKey(grid.cellArea, Qt::Key_Down);
    QCOMPARE(s.cursorRow, 4);
    QCOMPARE(s.activeRow, 4);
    SendKey(grid.cellArea, Qt::Key_Home);
    QCOMPARE(s.cursorColumn, 0);
    QCOMPARE(s.cursorRow, 4);
    SendKey(grid.cellArea, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(s.cursorRow, 0);
}

void GridMovesTest::pageUpAndPageDown()
{
    RecordingGrid grid;
    SetUpRows(grid, 40, 5);
    GridSheetState& s = *grid.currentSheet;
    QCOMPARE(s.visibleHeight, 100);
    grid.MoveCurrentCell(0, 10);
    SendKey(grid.cellArea, Qt::Key_PageUp);
    // With five rows visible, PageUp from row 10 lands on 4 and PageDown on 16: six rows either
    // way.
    QCOMPARE(s.cursorRow, 4);
    grid.MoveCurrentCell(0, 10);
    SendKey(grid.cellArea, Qt::Key_PageDown);
    QCOMPARE(s.cursorRow, 16);
}

void GridMovesTest::keyAcceleration()
{
    RecordingGrid grid;
    SetUpRows(grid, 300, 10);
    GridSheetState& s = *grid.currentSheet;
    // Divisor 10 and delay 7 set the pace of a held key. The expected steps below are 1 for the
    // first nine presses, 2 for the next ten and 9 after that.
    s.keyAccelDivisor = 10;
    s.keyRepeatDelay = 7;
    QList<int> steps;
    for (int i = 0; i < 29; ++i) {
        const int before = s.cursorRow;
        // Only the first press is a fresh one; every later press is marked as an auto-repeat.
        SendKey(grid.cellArea, Qt::Key_Down, Qt::NoModifier, i > 0);
        steps << s.cursorRow - before;
    }
    for (int i = 0; i < 29; ++i) {
        const int expected = i < 9 ? 1 : (i < 19 ? 2 : 9);
        QCOMPARE(steps[i], expected);
    }
    // Each of the 2nd to 9th presses records one pause of keyRepeatDelay (7) through the recording
    // grid, making 8 in all.
    QCOMPARE(grid.sleeps.size(), 8);  // the 2nd to 9th key-downs pause
    QCOMPARE(grid.sleeps.front(), 7);
    // A real key release starts the count again.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid.cellArea, &release);
    const int before = s.cursorRow;
    SendKey(grid.cellArea, Qt::Key_Down);
    QCOMPARE(s.cursorRow - before, 1);
}

void GridMovesTest::wheelScrollsThreeRowsANotch()
{
    RecordingGrid grid;
    SetUpRows(grid, 100, 10);
    GridSheetState& s = *grid.currentSheet;
    // One notch down moves the top row by three.
    SendWheel(grid.cellArea, -120);
    QCOMPARE(s.topRow, 3);
    // Half a notch alone does not move the view, and two notches up from row 3 stop at row 0.
    SendWheel(grid.cellArea, 60);
    QCOMPARE(s.topRow, 3);
    SendWheel(grid.cellArea, 240);
    QCOMPARE(s.topRow, 0);
}

void GridMovesTest::movesAcrossJoinedBlocks()
{
    RecordingGrid grid;
    SetUpRows(grid, 10, 10, 3);
    GridSheetState& s = *grid.currentSheet;
    // Arguments are first column, first row, last column, last row: column 0, rows 3..5 become one
    // block.
    grid.MergeCellRange(0, 3, 0, 5);
    grid.MoveCurrentCell(0, 4);  // joined: the cursor goes to the origin
    QCOMPARE(s.cursorRow, 3);
    // Row 4 lies inside the block, so the move returns 0 with the cursor on row 6, past the block.
    QCOMPARE(grid.MoveCurrentRowTo(4), 0);
    QCOMPARE(s.cursorRow, 6);
    grid.MergeCellRange(1, 1, 1, 4);
    grid.MoveCurrentColumnTo(1);
    // Column 1 at row 6 is outside the new block of rows 1..4, so the row is kept.
    QCOMPARE(s.cursorRow, 6);
    s.cursorRow = 4;  // inside the block of rows 1..4
    QCOMPARE(grid.MoveCurrentRowTo(3), 0);
    // Moving up from row 4 inside the block of rows 1..4 goes past the block to row 0.
    QCOMPARE(s.cursorRow, 0);
    // A title joined over every column: moving right stays put.
    grid.MergeCellRange(0, 8, 2, 8);
    grid.MoveCurrentCell(0, 8);
    // Row 8 is joined across columns 0..2, so every column of that row is the same cell and the
    // cursor stays in column 0.
    QCOMPARE(grid.MoveCurrentColumnTo(1), 0);
    QCOMPARE(s.cursorColumn, 0);
}

void GridMovesTest::movesKeepTheCursorInView()
{
    RecordingGrid grid;
    SetUpRows(grid, 200, 20);
    GridSheetState& s = *grid.currentSheet;
    QCOMPARE(grid.MoveCurrentCell(0, 50), 0);
    // With 20 rows visible, scrolling just far enough to show row 50 makes rows 31..50 visible.
    QCOMPARE(s.topRow, 31);  // row 50 is the last fully visible row
    QCOMPARE(grid.MoveCurrentCell(0, 10), 0);
    QCOMPARE(s.topRow, 10);
    // Scrolling past the end clamps to the top row limit, which for 200 rows with 20 visible is
    // 180.
    QCOMPARE(grid.ScrollTopRowTo(s.maxTopRow + 10), 0);
    QCOMPARE(s.topRow, s.maxTopRow);
    QCOMPARE(s.maxTopRow, 180);
}

void GridMovesTest::refusedMovesChangeNothing()
{
    RecordingGrid grid;
    SetUpRows(grid, 20, 10);
    GridSheetState& s = *grid.currentSheet;
    grid.allowCellMove = 0;
    grid.calls.clear();
    // With the hook refusing, each move returns 2 and leaves cursor, active cell and scroll
    // position unchanged, and no notification is sent.
    QCOMPARE(grid.MoveCurrentCell(1, 5), 2);
    QCOMPARE(grid.MoveCurrentRowTo(3), 2);
    QCOMPARE(grid.MoveCurrentColumnTo(1), 2);
    QCOMPARE(s.cursorRow, 0);
    QCOMPARE(s.activeColumn, 0);
    QCOMPARE(s.topRow, 0);
    QCOMPARE(grid.Count("NotifyCell"), 0);
}

void GridMovesTest::notificationsInOrderAndOnce()
{
    RecordingGrid grid;
    SetUpRows(grid, 100, 10);
    grid.calls.clear();
    QCOMPARE(grid.MoveCurrentCell(0, 0), 0);  // already there
    // Moving to the current cell sends nothing, not even the AllowCellMove query.
    QVERIFY(grid.calls.isEmpty());
    QCOMPARE(grid.MoveCurrentCell(1, 30), 0);
    // The query comes first with the old and new column and row, then the changes: column, row,
    // cell, and last the top row. 21 is the top row that puts row 30 at the bottom of ten visible
    // rows (21..30).
    const QStringList expected = {"AllowCellMove 0 0 1 30", "NotifyColumnChange 0 1", "NotifyRowChange 0 30",
                                  "NotifyCellChange 0 1 0 30", "NotifyTopRowChange 0 21"};
    QCOMPARE(grid.calls, expected);
    grid.calls.clear();
    grid.AfterCellMove();
    // The notifications were already sent during the move, so AfterCellMove adds none.
    QVERIFY(grid.calls.isEmpty());
}

void GridMovesTest::dragStepSizes()
{
    bool pause = false;
    // The pause flag is set only in the short -10 case. With power 0 the step is 1 even 500 pixels
    // out.
    QCOMPARE(CellAreaWnd::DragStep(-80, 75, 2, pause), 4);
    QVERIFY(!pause);
    QCOMPARE(CellAreaWnd::DragStep(-10, 75, 2, pause), 1);
    QVERIFY(pause);
    QCOMPARE(CellAreaWnd::DragStep(160, 75, 1, pause), 3);
    QCOMPARE(CellAreaWnd::DragStep(-500, 75, 0, pause), 1);
    QVERIFY(!pause);
}

void GridMovesTest::dragSelectionAutoScrollsAndStopsOnRelease()
{
    RecordingGrid grid;
    SetUpRows(grid, 500, 10);
    GridSheetState& s = *grid.currentSheet;
    // Multi-selection in cell mode makes a left drag extend a range from the pressed cell. The
    // scroll power and delay feed the auto-scroll step and pause.
    s.multiSelection = 1;
    s.selection.mode = SelectCells;
    s.dragScrollPower = 1;
    s.dragScrollDelay = 5;
    QWidget* area = grid.cellArea;
    SendMouse(area, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(s.cursorRow, 0);
    SendMouse(area, QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
    // (100, 50) is column 1 (75..150) and row 2 (40..59).
    QCOMPARE(s.cursorColumn, 1);
    QCOMPARE(s.cursorRow, 2);
    // Below the area: the view keeps scrolling while the pointer stays.
    SendMouse(area, QEvent::MouseMove, QPoint(100, s.visibleHeight + 5), Qt::NoButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.cursorRow > 20, 3000);
    QVERIFY(s.topRow > 0);
    // After the release the cursor must not move again, even after a short wait, and the gesture
    // state returns to 0.
    SendMouse(area, QEvent::MouseButtonRelease, QPoint(100, s.visibleHeight + 5), Qt::LeftButton, Qt::NoButton);
    const int stopped = s.cursorRow;
    QTest::qWait(50);
    QCOMPARE(s.cursorRow, stopped);
    QCOMPARE(s.gestureState, 0);
    int l, t, r, b;
    // A return of 0 means bounds were found. The range runs from the pressed cell (0, 0) to column
    // 1 of the last row reached, and the anchor stays active.
    QCOMPARE(s.selection.SelectionBounds(l, t, r, b), 0);
    QCOMPARE(t, 0);
    QCOMPARE(b, stopped);
    QCOMPARE(r, 1);
    QCOMPARE(s.activeRow, 0);  // the anchor stays the active cell
    // Dragging back onto the start cell shrinks the range to it.
    SendMouse(area, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(s.selection.SelectionBounds(l, t, r, b), 0);
    QCOMPARE(QList<int>({l, t, r, b}), QList<int>({0, s.topRow, 0, s.topRow}));
}

void GridMovesTest::clickBelowTheRowsMovesNothing()
{
    RecordingGrid grid;
    SetUpRows(grid, 3, 10);
    grid.MoveCurrentCell(1, 1);
    grid.calls.clear();
    QTest::mouseClick(grid.cellArea, Qt::LeftButton, {}, QPoint(20, 150));
    // The three rows end at y = 60, so a click at y = 150 is reported with no cell (-1, -1) and
    // the cursor stays on row 1.
    QCOMPARE(grid.calls, (QStringList{"NotifyCellLeftButton -1 -1 1 0", "NotifyCellLeftButton -1 -1 0 0"}));
    QCOMPARE(grid.currentSheet->cursorRow, 1);
}

void GridMovesTest::selectionByClicks()
{
    RecordingGrid grid;
    SetUpRows(grid, 20, 10, 4);
    GridSheetState& s = *grid.currentSheet;
    s.multiSelection = 1;
    s.selection.mode = SelectCells;
    // Columns are 75 wide, so x = 80 is column 1 and x = 230 is column 3 (225..300). Shift extends
    // the first range down to row 4; Ctrl starts a second range.
    QTest::mouseClick(grid.cellArea, Qt::LeftButton, {}, QPoint(80, 30));             // (1, 1)
    QTest::mouseClick(grid.cellArea, Qt::LeftButton, Qt::ShiftModifier, QPoint(80, 90));  // (1, 4)
    QTest::mouseClick(grid.cellArea, Qt::LeftButton, Qt::ControlModifier, QPoint(230, 10));  // (3, 0)
    QCOMPARE(int(s.selection.ranges.size()), 2);
    QList<QPoint> cells;
    int col = 0, row = 0;
    // Each call returns 0 while it finds another cell. The expected order runs row by row, so (3,
    // 0) comes before the block in column 1.
    for (int r = s.selection.FirstSelectedCell(col, row); r == 0; r = s.selection.NextSelectedCell(col, row))
        cells << QPoint(col, row);
    QCOMPARE(cells, (QList<QPoint>{{3, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    // A plain keyboard move starts again from the new cell.
    SendKey(grid.cellArea, Qt::Key_Down);
    // A key move without modifiers drops the earlier ranges and keeps one range at the new cell.
    QCOMPARE(int(s.selection.ranges.size()), 1);
}

void GridMovesTest::verticalBarScalesLargeSheets()
{
    RecordingGrid grid;
    SetUpRows(grid, 64000, 10);
    GridSheetState& s = *grid.currentSheet;
    QCOMPARE(grid.vScrollBar->minimum(), 0);
    // For 64000 rows the bar uses a fixed range of 0..1000 rather than one step per row.
    QCOMPARE(grid.vScrollBar->maximum(), 1000);
    grid.vScrollBar->setSliderPosition(500);
    grid.vScrollBar->HandleAction(QAbstractSlider::SliderNoAction);
    grid.ScrollTopRowTo(grid.vScrollBar->RowAtPosition(500));
    // Position 500 of 1000 maps to half of maxTopRow, and the bar value is mapped back from the
    // top row with the same scale.
    QCOMPARE(s.topRow, int(s.maxTopRow * 0.001 * 500));
    QCOMPARE(grid.vScrollBar->value(), int(s.topRow * (1000.0 / s.maxTopRow)));

    RecordingGrid small;
    SetUpRows(small, 300, 10);
    small.ScrollTopRowTo(123);
    // For 300 rows the bar value equals the top row, one for one.
    QCOMPARE(small.vScrollBar->value(), 123);
    QCOMPARE(small.vScrollBar->maximum(), small.currentSheet->maxTopRow);
    QCOMPARE(small.vScrollBar->RowAtPosition(77), 77);
    // In scroll mode 2 the bar stays at value 1 whatever the top row is.
    small.currentSheet->vScrollMode = 2;
    small.vScrollBar->UpdateVScrollBar();
    QCOMPARE(small.vScrollBar->value(), 1);
    small.ScrollTopRowTo(5);
    QCOMPARE(small.vScrollBar->value(), 1);
}

void GridMovesTest::scrollBarActions()
{
    RecordingGrid grid;
    SetUpRows(grid, 100, 5);
    GridSheetState& s = *grid.currentSheet;
    grid.vScrollBar->HandleAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(s.topRow, 1);
    // With five rows visible, a page step moves the top row by 5 (1 to 6) and a page back returns
    // it to 1.
    grid.vScrollBar->HandleAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(s.topRow, 6);
    grid.vScrollBar->HandleAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(s.topRow, 1);
    grid.vScrollBar->HandleAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(s.topRow, s.maxTopRow);
    grid.vScrollBar->HandleAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(s.topRow, 0);
    // Mode 1 makes the bar scroll while the thumb is held down, so the top row is 40 even though
    // the thumb is moved only while down.
    s.vScrollMode = 1;  // live tracking scrolls while the thumb moves
    grid.vScrollBar->UpdateVScrollBar();
    grid.vScrollBar->setSliderDown(true);
    grid.vScrollBar->setSliderPosition(40);
    grid.vScrollBar->setSliderDown(false);
    QCOMPARE(s.topRow, 40);
}

QTEST_MAIN(GridMovesTest)
#include "grid_moves_qtest.moc"
