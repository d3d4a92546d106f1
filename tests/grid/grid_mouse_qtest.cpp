// Heading clicks and sizing, the popup menu through its seam, and button
// cells.

#include "recording_grid.h"

#include "grid/button_cell_type.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>

namespace {

// Only a move with no button held; hiddenColumnCanBeOpenedAgain relies on such a move over a
// heading border to arm sizing before any press.
void Hover(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// The hover comes first so the heading has seen the pointer at `from` before the press, as with a
// real pointer. A single move with the left button held then carries the drag, so the outcome
// depends only on where it ends.
void Drag(QWidget* widget, QPoint from, QPoint to)
{
    Hover(widget, from);
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class GridMouseTest : public QObject {
    Q_OBJECT

private slots:
    void headerClickReachesTheHookOnce();
    void headerDoubleClickIsNotASecondPress();
    void columnSizingOnlyWhereAllowed();
    void hiddenColumnCanBeOpenedAgain();
    void headingHeightSizing();
    void uniformRowSizingNeverDividesByZero();
    void popupIdsThroughTheSeam();
    void popupFromHeadingsCornerAndBars();
    void buttonCellsReportPressReleaseAndClick();
};

void GridMouseTest::headerClickReachesTheHookOnce()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    grid.calls.clear();
    QTest::mouseClick(grid.topHeading, Qt::LeftButton, {}, QPoint(100, 10));
    // x = 100 falls in column 1 (75..150) and the row is -1 for a heading. The last number is 1
    // for the press and 0 for the release, and comparing the whole list proves there is no second
    // pair.
    QCOMPARE(grid.calls, (QStringList{"NotifyTopHeadingLeftButton 1 -1 1", "NotifyTopHeadingLeftButton 1 -1 0"}));
}

void GridMouseTest::headerDoubleClickIsNotASecondPress()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    grid.calls.clear();
    QWidget* top = grid.topHeading;
    const QPoint at(30, 10);
    // This is the sequence Qt delivers for a real double click: press, release, double click,
    // release.
    SendMouse(top, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(top, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    SendMouse(top, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(top, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // x = 30 lies in column 0. The double-click event must be reported as a double click only, so
    // the press count stays at one.
    QCOMPARE(grid.Count("NotifyTopHeadingLeftButton 0 -1 1"), 1);
    QCOMPARE(grid.Count("NotifyTopHeadingDoubleClick 0 -1"), 1);
    // The same in the cell area.
    grid.calls.clear();
    QWidget* area = grid.cellArea;
    SendMouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    SendMouse(area, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.Count("NotifyCellLeftButton 0 0 1"), 1);
    QCOMPARE(grid.Count("NotifyCellDoubleClick 0 0"), 1);
}

void GridMouseTest::columnSizingOnlyWhereAllowed()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    GridSheetState& s = *grid.currentSheet;
    // The grid hook refuses sizing, so the drag from column 0's right border at x = 75 must leave
    // its width at 75.
    grid.allowColumnSizing = 0;
    Drag(grid.topHeading, QPoint(75, 10), QPoint(120, 10));
    QCOMPARE(s.columns[0].width, 75);
    grid.allowColumnSizing = 1;
    Drag(grid.topHeading, QPoint(75, 10), QPoint(120, 10));
    // With the hook allowing it, the width becomes 120, the drop x minus the column's left edge at
    // 0.
    QCOMPARE(s.columns[0].width, 120);
    // The sheet flag blocks sizing on its own even though the hook allows it, so this drag back to
    // 60 changes nothing.
    s.userSizing = 0;
    Drag(grid.topHeading, QPoint(120, 10), QPoint(60, 10));
    QCOMPARE(s.columns[0].width, 120);
}

void GridMouseTest::hiddenColumnCanBeOpenedAgain()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    GridSheetState& s = *grid.currentSheet;
    // Column 1 spans 75..150; drag its right border 30 pixels left of its
    // left edge.
    Drag(grid.topHeading, QPoint(150, 10), QPoint(45, 10));
    // The border is dropped left of the column's own left edge, but the width stops at 0 rather
    // than going negative.
    QCOMPARE(s.columns[1].width, 0);
    // At x = 75 column 0's right border and the hidden column 1's border now coincide. Sizing
    // index 1 shows that the zero-width column is the one picked, so it can be dragged open again.
    Hover(grid.topHeading, QPoint(75, 10));
    QCOMPARE(grid.topHeading->sizing.sizingArmed, 1);
    QCOMPARE(grid.topHeading->sizing.sizingIndex, 1);
}

void GridMouseTest::headingHeightSizing()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    GridSheetState& s = *grid.currentSheet;
    // The drag starts on the heading's lower edge and sets three things: the sheet's heading
    // height, its first heading row, and the widget height.
    Drag(grid.topHeading, QPoint(200, 19), QPoint(200, 31));
    QCOMPARE(s.topHeadingHeight, 32);
    QCOMPARE(s.topHeadingRowHeights[0], 32);
    QCOMPARE(grid.topHeading->height(), 32);
    // The corner's lower edge sizes the same heading.
    Drag(grid.cornerButton, QPoint(10, 30), QPoint(10, 24));
    QCOMPARE(s.topHeadingHeight, 24);
}

void GridMouseTest::uniformRowSizingNeverDividesByZero()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 20);
    GridSheetState& s = *grid.currentSheet;
    // With uniform heights and no per-row heights, a drag on one row border sets the default
    // height shared by all rows.
    s.uniformRowHeights = 1;
    s.rowHeights.clear();
    // Just above the first border: no whole row above the pointer.
    Drag(grid.sideHeading, QPoint(10, 18), QPoint(10, 30));
    QCOMPARE(s.defaultRowHeight, 30);
    s.defaultRowHeight = 20;
    // The layout is redone after the reset so that the borders sit again at multiples of 20 before
    // the next drag.
    grid.LayoutChildren();
    // On the border below row 4 (5 rows above), dragged to y = 125.
    Drag(grid.sideHeading, QPoint(10, 100), QPoint(10, 125));
    // Five rows lie above the pointer, so a drop at y = 125 gives 125 / 5 = 25.
    QCOMPARE(s.defaultRowHeight, 25);
}

void GridMouseTest::popupIdsThroughTheSeam()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    grid.currentSheet->popupMenus = 1;
    // The recording grid returns popupAnswer as the id picked from the menu, so no real menu
    // opens.
    grid.popupAnswer = 999;
    grid.calls.clear();
    QTest::mouseClick(grid.cellArea, Qt::RightButton, {}, QPoint(100, 30));
    // (100, 30) is column 1 and row 1 of the cell area, which is section 1. Answer 999 is not
    // passed on as a command, while 1000 below is.
    QCOMPARE(grid.Count("AllowMenu 1 1 1"), 1);
    QCOMPARE(grid.Count("NotifyMenuCommand"), 0);
    grid.popupAnswer = 1000;
    QTest::mouseClick(grid.cellArea, Qt::RightButton, {}, QPoint(160, 50));
    // (160, 50) is column 2 (150..225) and row 2 (40..59).
    QCOMPARE(grid.Count("NotifyMenuCommand 2 2 1 1000"), 1);
    grid.currentSheet->popupMenus = 0;
    // With popup menus off on the sheet, PopupMenu returns 1 at once.
    QCOMPARE(grid.PopupMenu(0, 0, SectionCellArea, QPoint()), 1);
}

void GridMouseTest::popupFromHeadingsCornerAndBars()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 8, 50);
    grid.currentSheet->popupMenus = 1;
    grid.popupAnswer = 1002;
    grid.calls.clear();
    QTest::mouseClick(grid.cornerButton, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(grid.topHeading, Qt::RightButton, {}, QPoint(80, 5));
    // The scroll bars receive a QContextMenuEvent directly, with its global point mapped from
    // their own coordinates.
    QContextMenuEvent onVertical(QContextMenuEvent::Mouse, QPoint(3, 30), grid.vScrollBar->mapToGlobal(QPoint(3, 30)));
    QApplication::sendEvent(grid.vScrollBar, &onVertical);
    QContextMenuEvent onHorizontal(QContextMenuEvent::Mouse, QPoint(30, 3), grid.hScrollBar->mapToGlobal(QPoint(30, 3)));
    QApplication::sendEvent(grid.hScrollBar, &onHorizontal);
    // The section numbers checked are 4 for the corner, 2 for the top heading (x = 80 is column
    // 1), 6 for the vertical bar and 5 for the horizontal bar, always with no cell (-1).
    QCOMPARE(grid.Count("AllowMenu -1 -1 4"), 1);
    QCOMPARE(grid.Count("AllowMenu 1 -1 2"), 1);
    QCOMPARE(grid.Count("AllowMenu -1 -1 6"), 1);
    QCOMPARE(grid.Count("AllowMenu -1 -1 5"), 1);
    QCOMPARE(grid.Count("NotifyMenuCommand -1 -1 4 1002"), 1);
}

void GridMouseTest::buttonCellsReportPressReleaseAndClick()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    ButtonCellType button;
    const int id = grid.RegisterCellType(&button);
    // On this grid the first registered cell type gets id 4, which then appears first in each
    // NotifyCellType record.
    QCOMPARE(id, 4);
    grid.SetCellTypeId(1, 1, id);
    grid.calls.clear();
    QWidget* area = grid.cellArea;
    const QPoint inside(100, 30);
    SendMouse(area, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    // A press and release inside cell (1, 1) yield exactly three reports, codes 2, 3 and 1, one of
    // each.
    QCOMPARE(grid.Count("NotifyCellType"), 3);
    QCOMPARE(grid.Count("NotifyCellType 4 1 1 2"), 1);
    QCOMPARE(grid.Count("NotifyCellType 4 1 1 3"), 1);
    QCOMPARE(grid.Count("NotifyCellType 4 1 1 1"), 1);

    grid.calls.clear();
    SendMouse(area, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    // Moving to y = 80 (row 4) while the button is held drops the button's pressed state, and
    // coming back restores it. The release then still reports a single code 1.
    SendMouse(area, QEvent::MouseMove, QPoint(100, 80), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(button.pressed, 0);
    SendMouse(area, QEvent::MouseMove, inside, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(button.pressed, 1);
    SendMouse(area, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.Count("NotifyCellType 4 1 1 1"), 1);

    grid.calls.clear();
    SendMouse(area, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    // When the release lands outside the cell, only the press (code 2) is reported.
    SendMouse(area, QEvent::MouseButtonRelease, QPoint(20, 70), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.Count("NotifyCellType"), 1);
    QCOMPARE(grid.Count("NotifyCellType 4 1 1 2"), 1);

    // Enter on the active button cell clicks it.
    grid.MoveCurrentCell(1, 1);
    grid.calls.clear();
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(grid.Count("NotifyCellType 4 1 1 1"), 1);
}

QTEST_MAIN(GridMouseTest)
#include "grid_mouse_qtest.moc"
