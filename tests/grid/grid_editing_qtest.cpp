// In-place editing, the drop list and the sheet tab bar.

#include "recording_grid.h"

#include "grid/cell_edit_wnd.h"
#include "grid/drop_list.h"
#include "grid/sheet_tabs_wnd.h"

#include <QApplication>
#include <QTest>

namespace {

QString TextAt(CellGrid& grid, int col, int row)
{
    CellProperties cell;
    return grid.ReadCell(col, row, cell) == 0 ? cell.text : QString("<none>");
}

// Records finish requests and tab picks. While refuseFinish is set, AllowEditFinish returns 0, and
// the editor then stays open with nothing stored.
class EditingGrid : public RecordingGrid {
public:
    int refuseFinish = 0;
    int AllowEditFinish(int col, int row, CellEditWnd*, const QString& text, int cancelled) override
    {
        // The record holds column, row and the cancelled flag, so "AllowEditFinish 0 2 1" counts
        // one cancelled finish at column 0, row 2.
        Record("AllowEditFinish", {col, row, cancelled});
        return refuseFinish ? 0 : 1;
    }
    void NotifyTabSelected(int data) override
    {
        Record("NotifyTabSelected", {data});
        // The tab's data is used as the sheet index, which is why tabs are added with data 0 and
        // 1.
        SwitchSheet(data, 1);
    }
};

// The key clicks below go to the editor window, so the grid is shown and waited on until it is the
// active window.
void ShowActive(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
}

} // namespace

class GridEditingTest : public QObject {
    Q_OBJECT

private slots:
    void enterStoresAndMovesDown();
    void escapeKeepsTheStoredText();
    void refusedFinishKeepsTheEditorOpen();
    void tabWrapsToTheFirstColumn();
    void typesThatDoNotEdit();
    void headingPressClosesTheEditor();
    void dropListChoosesByKey();
    void tabBarSwitchesSheets();
};

void GridEditingTest::enterStoresAndMovesDown()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    ShowActive(grid);
    CellProperties old = TextCell("old");
    grid.WriteCell(1, 1, old);
    // Passing 'N' starts the editor with that character in place of the stored text; 0 means the
    // editor opened.
    QCOMPARE(grid.BeginCellEdit(1, 1, 'N'), 0);
    QCOMPARE(grid.editing, 1);
    QVERIFY(grid.editWnd->isVisible());
    QCOMPARE(grid.editWnd->toPlainText(), QString("N"));  // the first character replaces the text
    QTest::keyClicks(grid.editWnd, "eptune(");
    // Return stores the text and opens a new editor one row down in the same column.
    QTest::keyClick(grid.editWnd, Qt::Key_Return);
    QCOMPARE(TextAt(grid, 1, 1), QString("Neptune("));
    // Enter moved on to the next row's editor.
    QCOMPARE(grid.editing, 1);
    QCOMPARE(grid.editRow, 2);
    QCOMPARE(grid.editColumn, 1);
    // Escape closes the editor without opening another.
    QTest::keyClick(grid.editWnd, Qt::Key_Escape);
    QCOMPARE(grid.editing, 0);
    QVERIFY(!grid.editWnd->isVisible());
}

void GridEditingTest::escapeKeepsTheStoredText()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    ShowActive(grid);
    CellProperties old = TextCell("stored");
    grid.WriteCell(0, 2, old);
    // With no first character, the editor starts with the stored text. Escape then discards
    // "changed", and the finish is reported with cancelled set to 1.
    QCOMPARE(grid.BeginCellEdit(0, 2, 0), 0);
    QCOMPARE(grid.editWnd->toPlainText(), QString("stored"));
    QTest::keyClicks(grid.editWnd, "changed");
    QTest::keyClick(grid.editWnd, Qt::Key_Escape);
    QCOMPARE(TextAt(grid, 0, 2), QString("stored"));
    QCOMPARE(grid.editing, 0);
    QCOMPARE(grid.Count("AllowEditFinish 0 2 1"), 1);
}

void GridEditingTest::refusedFinishKeepsTheEditorOpen()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    ShowActive(grid);
    grid.refuseFinish = 1;
    QCOMPARE(grid.BeginCellEdit(0, 0, 0), 0);
    QTest::keyClicks(grid.editWnd, "x");
    // A refused finish writes nothing, so the cell still reads as never stored.
    QTest::keyClick(grid.editWnd, Qt::Key_Return);
    QCOMPARE(grid.editing, 1);
    QVERIFY(grid.editWnd->isVisible());
    QCOMPARE(TextAt(grid, 0, 0), QString("<none>"));
    grid.refuseFinish = 0;
    // Once finishing is allowed, the same Return stores the typed "x".
    QTest::keyClick(grid.editWnd, Qt::Key_Return);
    QCOMPARE(TextAt(grid, 0, 0), QString("x"));
}

void GridEditingTest::tabWrapsToTheFirstColumn()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    ShowActive(grid);
    QCOMPARE(grid.BeginCellEdit(2, 1, 0), 0);
    QTest::keyClicks(grid.editWnd, "z");
    // Column 2 is the last of three, so Tab stores the text and wraps to column 0 of the same row,
    // leaving editRow at 1.
    QTest::keyClick(grid.editWnd, Qt::Key_Tab);
    QCOMPARE(TextAt(grid, 2, 1), QString("z"));
    QCOMPARE(grid.editColumn, 0);
    QCOMPARE(grid.editRow, 1);
    // This call closes the open editor; with no editor open it still returns 1 and writes nothing.
    QCOMPARE(grid.EndCellEdit(0, 0, 0, 1, QString()), 1);
    QCOMPARE(grid.editing, 0);
    QCOMPARE(grid.EndCellEdit(0, 0, 0, 0, "ignored"), 1);  // no edit open
    QCOMPARE(TextAt(grid, 0, 1), QString("<none>"));
}

void GridEditingTest::typesThatDoNotEdit()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    // Check-box and arrow cells, a read-only cell and the position (-1, -1) all make BeginCellEdit
    // return 1 without opening an editor.
    grid.SetCellTypeId(0, 1, grid.checkBoxType.typeId);
    grid.SetCellTypeId(1, 1, grid.arrowType.typeId);
    QCOMPARE(grid.BeginCellEdit(0, 1, 0), 1);
    QCOMPARE(grid.BeginCellEdit(1, 1, 0), 1);
    QCOMPARE(grid.editing, 0);
    CellProperties locked = TextCell("locked");
    // The read-only flag and the readOnly field are both set for the written cell.
    locked.flags |= CellHasReadOnly;
    locked.readOnly = 1;
    grid.WriteCell(2, 2, locked);
    QCOMPARE(grid.BeginCellEdit(2, 2, 0), 1);
    QCOMPARE(grid.BeginCellEdit(-1, -1, 0), 1);
}

void GridEditingTest::headingPressClosesTheEditor()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    ShowActive(grid);
    CellProperties old = TextCell("kept");
    grid.WriteCell(1, 0, old);
    QCOMPARE(grid.BeginCellEdit(1, 0, 0), 0);
    QTest::keyClicks(grid.editWnd, "lost");
    // A heading click ends the edit without storing "lost".
    QTest::mouseClick(grid.topHeading, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(grid.editing, 0);
    QCOMPARE(TextAt(grid, 1, 0), QString("kept"));
}

void GridEditingTest::dropListChoosesByKey()
{
    EditingGrid grid;
    SetUpGrid(grid, 400, 300, 3, 5);
    ShowActive(grid);
    // The cell text holds the choices one per line; the list shows three.
    CellProperties cell = TextCell("Mercury\nVenus\nEarth");
    cell.flags |= CellHasCellTypeId;
    cell.cellTypeId = grid.dropListType.typeId;
    grid.WriteCell(1, 1, cell);
    grid.MoveCurrentCell(1, 1);
    grid.cellArea->setFocus();
    // Calls are cleared so the counts below see only the list's own notifications.
    grid.calls.clear();
    QTest::keyClick(grid.cellArea, Qt::Key_Return);
    DropListBox* list = grid.dropListType.list;
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->count(), 3);
    QCOMPARE(grid.Count("NotifyCellType 1 1 1 100"), 1);
    QCOMPARE(list->currentRow(), 0);  // the list starts on its first choice
    // Down then Return picks the second choice, closes the list and writes "Venus" as the cell's
    // text.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(grid.Count("NotifyCellType 1 1 1 101"), 1);
    QCOMPARE(TextAt(grid, 1, 1), QString("Venus"));
    // '(' typed on a drop-list cell is not swallowed.
    int character = '(';
    QCOMPARE(grid.dropListType.OnChar(1, 1, character), 0);
}

void GridEditingTest::tabBarSwitchesSheets()
{
    EditingGrid grid;
    // Two sheets are accepted, but a count of zero is refused with 1.
    QCOMPARE(grid.SetSheetCount(2), 0);
    QCOMPARE(grid.SetSheetCount(0), 1);
    SetUpGrid(grid, 500, 300, 3, 5);
    QVERIFY(!grid.tabBar->isVisible());  // no width, no tabs
    grid.currentSheet->tabBarWidth = 200;
    grid.LayoutChildren();
    QVERIFY(grid.tabBar->isVisible());
    QCOMPARE(grid.tabBar->width(), 200);
    grid.tabBar->sheet = grid.currentSheet;
    QCOMPARE(grid.tabBar->AddTab("First", 0), 0);
    QCOMPARE(grid.tabBar->AddTab("Second", 1), 1);
    // Adding the first tab's width and 5 pixels to the arrow width lands the click inside the
    // second tab.
    const int x = grid.tabBar->arrowWidth + grid.tabBar->tabs[0].width + 5;
    QTest::mouseClick(grid.tabBar, Qt::LeftButton, {}, QPoint(x, 5));
    QCOMPARE(grid.Count("NotifyTabSelected 1"), 1);
    QCOMPARE(grid.currentSheetIndex, 1);
    QCOMPARE(grid.tabBar->selected, 1);
    QCOMPARE(grid.currentSheet->tabBarWidth, 200);  // the new sheet takes the bar's width
    // Three pixels past the arrows is inside the first tab, which switches back to sheet 0.
    QTest::mouseClick(grid.tabBar, Qt::LeftButton, {}, QPoint(grid.tabBar->arrowWidth + 3, 5));
    QCOMPARE(grid.currentSheetIndex, 0);
}

QTEST_MAIN(GridEditingTest)
#include "grid_editing_qtest.moc"
