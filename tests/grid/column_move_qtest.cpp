// Moving a column by dragging its top heading cell: the hooks in order,
// the drop line, the scrolling at the edges, and the column's width and
// cells in their new place.

#include "recording_grid.h"

#include <QTest>

namespace {

class ColumnMoveGrid : public RecordingGrid {
public:
    int allowColumnMove = 1;
    int acceptMove = 1;
    int AllowColumnMove(int col) override
    {
        Record("AllowColumnMove", {col});
        return allowColumnMove;
    }
    int NotifyColumnMoved(int col, int newPosition) override
    {
        Record("NotifyColumnMoved", {col, newPosition});
        return acceptMove;
    }
};

// Eight columns of 75 pixels but column 2 of 60: the column edges are
// 0 75 150 210 285 360 435 510 585. Each column has a heading text "H<n>"
// and a cell text "c<n>" in row 3.
void SetUpColumns(ColumnMoveGrid& grid, int width)
{
    SetUpGrid(grid, width, 200, 8, 5);
    grid.SetColumnWidth(2, 60);
    for (int c = 0; c < 8; ++c) {
        grid.SetCellText(c, -1, QString("H%1").arg(c));
        grid.SetCellText(c, 3, QString("c%1").arg(c));
    }
    grid.currentSheet->columnDragMove = 1;
    grid.LayoutChildren();
}

// The columns from left to right: heading text, cell text and width.
QString Columns(ColumnMoveGrid& grid)
{
    QStringList columns;
    CellProperties cell;
    for (int c = 0; c < grid.currentSheet->columnCount; ++c) {
        grid.ReadCellResolved(c, -1, cell);
        QString text = cell.text;
        grid.ReadCellResolved(c, 3, cell);
        columns << text + "/" + cell.text + "/" + QString::number(grid.currentSheet->ColumnWidth(c));
    }
    return columns.join(' ');
}

void DragHeading(QWidget* heading, QPoint from, QPoint to)
{
    SendMouse(heading, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(heading, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(heading, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(heading, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

enum Setting { Plain, MoveRefused, MoveOff, ColumnNotMovable };

const QString Unmoved = "H0/c0/75 H1/c1/75 H2/c2/60 H3/c3/75 H4/c4/75 H5/c5/75 H6/c6/75 H7/c7/75";

} // namespace

Q_DECLARE_METATYPE(Setting)

class ColumnMoveTest : public QObject {
    Q_OBJECT

private slots:
    void dragMovesTheColumn_data();
    void dragMovesTheColumn();
    void dropLineWhileDragging();
    void dragBeyondTheEdgesScrolls();
    void moveColumnKeepsLockedWidth();
};

void ColumnMoveTest::dragMovesTheColumn_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("columns");

    // The right half of column 5 drops before column 6: position 5 once
    // column 2 is out of its place.
    QTest::newRow("2 to 5")
        << QPoint(180, 10) << QPoint(400, 10) << Plain
        << QStringList{"AllowColumnMove 2", "NotifyTopHeadingLeftButton 2 -1 1", "NotifyColumnMoved 2 5",
                       "NotifyTopHeadingLeftButton 5 -1 0"}
        << QString("H0/c0/75 H1/c1/75 H3/c3/75 H4/c4/75 H5/c5/75 H2/c2/60 H6/c6/75 H7/c7/75");
    // The left half of column 1 drops before it.
    QTest::newRow("5 to 1")
        << QPoint(400, 10) << QPoint(90, 10) << Plain
        << QStringList{"AllowColumnMove 5", "NotifyTopHeadingLeftButton 5 -1 1", "NotifyColumnMoved 5 1",
                       "NotifyTopHeadingLeftButton 1 -1 0"}
        << QString("H0/c0/75 H5/c5/75 H1/c1/75 H2/c2/60 H3/c3/75 H4/c4/75 H6/c6/75 H7/c7/75");
    // Right of the last column: after it.
    QTest::newRow("2 to the end")
        << QPoint(180, 10) << QPoint(600, 10) << Plain
        << QStringList{"AllowColumnMove 2", "NotifyTopHeadingLeftButton 2 -1 1", "NotifyColumnMoved 2 7"}
        << QString("H0/c0/75 H1/c1/75 H3/c3/75 H4/c4/75 H5/c5/75 H6/c6/75 H7/c7/75 H2/c2/60");
    QTest::newRow("refused when dropped")
        << QPoint(180, 10) << QPoint(400, 10) << MoveRefused
        << QStringList{"AllowColumnMove 2", "NotifyTopHeadingLeftButton 2 -1 1", "NotifyColumnMoved 2 5",
                       "NotifyTopHeadingLeftButton 5 -1 0"}
        << Unmoved;
    QTest::newRow("column moving off")
        << QPoint(180, 10) << QPoint(400, 10) << MoveOff
        << QStringList{"AllowColumnMove 2", "NotifyTopHeadingLeftButton 2 -1 1", "NotifyTopHeadingLeftButton 5 -1 0"}
        << Unmoved;
    QTest::newRow("column not movable")
        << QPoint(180, 10) << QPoint(400, 10) << ColumnNotMovable
        << QStringList{"AllowColumnMove 2", "NotifyTopHeadingLeftButton 2 -1 1", "NotifyTopHeadingLeftButton 5 -1 0"}
        << Unmoved;
    // Dropped before the next column: its own place, nothing to move.
    QTest::newRow("back in its place")
        << QPoint(180, 10) << QPoint(220, 10) << Plain
        << QStringList{"AllowColumnMove 2", "NotifyTopHeadingLeftButton 2 -1 1", "NotifyTopHeadingLeftButton 3 -1 0"}
        << Unmoved;
}

void ColumnMoveTest::dragMovesTheColumn()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Setting, setting);
    QFETCH(QStringList, calls);
    QFETCH(QString, columns);
    ColumnMoveGrid grid;
    SetUpColumns(grid, 700);
    QCOMPARE(Columns(grid), Unmoved);
    grid.acceptMove = setting == MoveRefused ? 0 : 1;
    grid.allowColumnMove = setting == ColumnNotMovable ? 0 : 1;
    grid.currentSheet->columnDragMove = setting == MoveOff ? 0 : 1;
    grid.calls.clear();
    DragHeading(grid.topHeading, from, to);
    QCOMPARE(grid.calls, calls);
    QCOMPARE(Columns(grid), columns);
    QCOMPARE(grid.topHeading->dragColumn, -1);
    QCOMPARE(grid.topHeading->dropColumn, -1);
    QCOMPARE(grid.cellArea->focusLineX, -1);
}

void ColumnMoveTest::dropLineWhileDragging()
{
    ColumnMoveGrid grid;
    SetUpColumns(grid, 700);
    TopHeadingWnd* top = grid.topHeading;
    SendMouse(top, QEvent::MouseButtonPress, QPoint(180, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(top->dragColumn, 2);
    QCOMPARE(top->dropColumn, -1);
    QCOMPARE(grid.cellArea->focusLineX, -1);
    // The line sits on the border before the drop position.
    SendMouse(top, QEvent::MouseMove, QPoint(400, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(top->dropColumn, 6);
    QCOMPARE(grid.cellArea->focusLineX, 434);
    SendMouse(top, QEvent::MouseMove, QPoint(370, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(top->dropColumn, 5);
    QCOMPARE(grid.cellArea->focusLineX, 359);
    QCOMPARE(top->DropPositionAt(0), 0);
    QCOMPARE(top->DropPositionAt(40), 1);
    QCOMPARE(top->DropPositionAt(584), 8);
    QCOMPARE(top->DropPositionAt(650), 8);
    SendMouse(top, QEvent::MouseButtonRelease, QPoint(370, 60), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.Count("NotifyColumnMoved 2 4"), 1);
    QCOMPARE(grid.cellArea->focusLineX, -1);
}

void ColumnMoveTest::dragBeyondTheEdgesScrolls()
{
    ColumnMoveGrid grid;
    SetUpColumns(grid, 300);
    GridSheetState& s = *grid.currentSheet;
    QVERIFY(s.maxLeftColumn > 2);
    TopHeadingWnd* top = grid.topHeading;
    SendMouse(top, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);  // column 1
    SendMouse(top, QEvent::MouseMove, QPoint(s.visibleWidth + 10, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(s.leftColumn, 1);
    // The view keeps scrolling while no mouse message comes.
    QTRY_VERIFY_WITH_TIMEOUT(s.leftColumn >= 3, 3000);
    // Back inside: the scrolling stops.
    SendMouse(top, QEvent::MouseMove, QPoint(100, 10), Qt::NoButton, Qt::LeftButton);
    const int stopped = s.leftColumn;
    QTest::qWait(120);
    QCOMPARE(s.leftColumn, stopped);
    // To the far right: dropped after the last column.
    SendMouse(top, QEvent::MouseMove, QPoint(s.visibleWidth + 10, 10), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(s.leftColumn, s.maxLeftColumn, 3000);
    QCOMPARE(top->dropColumn, 8);
    // And back to the far left: dropped before the first.
    SendMouse(top, QEvent::MouseMove, QPoint(-5, 10), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(s.leftColumn, 0, 3000);
    QCOMPARE(top->dropColumn, 0);
    grid.calls.clear();
    SendMouse(top, QEvent::MouseButtonRelease, QPoint(-5, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.calls, (QStringList{"NotifyColumnMoved 1 0"}));
    QCOMPARE(Columns(grid), QString("H1/c1/75 H0/c0/75 H2/c2/60 H3/c3/75 H4/c4/75 H5/c5/75 H6/c6/75 H7/c7/75"));
    QVERIFY(!top->columnDragTimer.isActive());
}

void ColumnMoveTest::moveColumnKeepsLockedWidth()
{
    ColumnMoveGrid grid;
    SetUpColumns(grid, 700);
    GridSheetState& s = *grid.currentSheet;
    s.lockedColumns = 2;
    grid.UpdateLockedColumnsWidth();
    QCOMPARE(s.lockedColumnsWidth, 150);
    // Column 2 (60 wide) into the locked part.
    QCOMPARE(grid.MoveColumn(2, 0), 0);
    QCOMPARE(s.lockedColumnsWidth, 135);
    QCOMPARE(Columns(grid), QString("H2/c2/60 H0/c0/75 H1/c1/75 H3/c3/75 H4/c4/75 H5/c5/75 H6/c6/75 H7/c7/75"));
    QCOMPARE(grid.MoveColumn(0, 8), 1);
    QCOMPARE(grid.MoveColumn(-1, 3), 1);
    QCOMPARE(grid.MoveColumn(3, 3), 0);
    QCOMPARE(Columns(grid), QString("H2/c2/60 H0/c0/75 H1/c1/75 H3/c3/75 H4/c4/75 H5/c5/75 H6/c6/75 H7/c7/75"));
}

QTEST_MAIN(ColumnMoveTest)
#include "column_move_qtest.moc"
