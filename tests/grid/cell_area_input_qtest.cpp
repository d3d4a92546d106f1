// Presses, keys and tooltips in the cell area: what reaches the cell types
// and the hooks, and what the cursor and the view do meanwhile.

#include "recording_grid.h"

#include "grid/button_cell_type.h"
#include "grid/grid_keys.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

namespace {

void SelectCellRanges(GridSheetState& s)
{
    s.multiSelection = 1;
    s.selection.mode = SelectCells;
}

void Click(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Records the keys that reach the cell types and the owner; the owner may
// turn one key into another.
class KeyRecordingType : public CellType {
public:
    QStringList* calls = nullptr;
    int OnKeyDown(int col, int row, int& key) override
    {
        *calls << QString("OnKeyDown %1 %2 %3").arg(col).arg(row).arg(key);
        return 0;
    }
};

class KeyHookGrid : public RecordingGrid {
public:
    int replaceKey = 0;  // a key the hook turns into Down
    void NotifyKeyDown(int& key, int handled) override
    {
        Record("NotifyKeyDown", {key, handled});
        if (replaceKey != 0 && key == replaceKey)
            key = GridKeyDown;
    }
};

class HintGrid : public RecordingGrid {
public:
    QString hint;  // empty: the grid's own text
    int QueryCellHint(int col, int row, int kind, QString& text) override
    {
        Record("QueryCellHint", {col, row, kind});
        if (hint.isEmpty())
            return CellGrid::QueryCellHint(col, row, kind, text);
        text = hint;
        return 1;
    }
};

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Creates the grid window, as the worksheet view does, in a shown host
// (declared before the grid, so that it goes after it): 3 columns, 5 rows.
void CreateInHost(CellGrid& grid, QWidget& host)
{
    host.resize(400, 200);
    host.show();
    QVERIFY(grid.CreateGridWindow(GridRect{0, 0, 400, 200}, &host, 1));
    grid.SetColumnCount(3, 0);
    grid.SetRowCount(5, 0);
    grid.LayoutChildren();
}

void AskForTooltip(QWidget* widget, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
}

} // namespace

class CellAreaInputTest : public QObject {
    Q_OBJECT

private slots:
    void buttonInPartlyShownColumnIsClicked();
    void everyKeyReachesTypeAndOwner_data();
    void everyKeyReachesTypeAndOwner();
    void ownerMayTurnAKeyIntoAMove();
    void tooltipTextComesFromTheOwner();
    void tooltipsOnlyWhenOnAtCreation();
    void pressOnTheCursorCellCollapsesASelection();
    void pressOnTheCursorCellWithoutSelectionMovesNothing();
    void dragOverLockedColumnsStepsBack();
    void dragOverLockedRowsStepsBack();
};

void CellAreaInputTest::buttonInPartlyShownColumnIsClicked()
{
    // Columns of 75 in a cell area narrower than 6 columns: column 5 starts
    // at 375 and is cut off at the right edge.
    RecordingGrid grid;
    SetUpGrid(grid, 440, 200, 8, 5);
    GridSheetState& s = *grid.currentSheet;
    QVERIFY(s.visibleWidth > 380 && s.visibleWidth < 450);
    ButtonCellType button;
    grid.SetCellTypeId(5, 1, grid.RegisterCellType(&button));
    grid.calls.clear();
    Click(grid.cellArea, QPoint(385, 30));
    QCOMPARE(grid.Count("NotifyCellType 4 5 1 2"), 1);
    QCOMPARE(grid.Count("NotifyCellType 4 5 1 3"), 1);
    QCOMPARE(grid.Count("NotifyCellType 4 5 1 1"), 1);
    QCOMPARE(grid.Count("NotifyCellLeftButton 5 1 0 1"), 1);
    // The clicked cell is the cursor cell and now shown whole.
    QCOMPARE(s.cursorColumn, 5);
    QVERIFY(s.leftColumn > 0);
    QVERIFY(grid.ColumnLeft(5) + s.ColumnWidth(5) <= s.visibleWidth);
    QCOMPARE(grid.Count("NotifyLeftColumnChange 0"), 1);
}

void CellAreaInputTest::everyKeyReachesTypeAndOwner_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    // Codes of the classic virtual-key table.
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << 116;
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier) << 123;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << 8;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << 45;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 27;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 109;
    QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier) << 0xBD;
    QTest::newRow("shifted 1") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << int('1');
    QTest::newRow("letter") << int(Qt::Key_Q) << int(Qt::NoModifier) << int('Q');
    QTest::newRow("no code") << int(Qt::Key_LaunchMail) << int(Qt::NoModifier) << 0;
}

void CellAreaInputTest::everyKeyReachesTypeAndOwner()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    KeyHookGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    KeyRecordingType type;
    type.calls = &grid.calls;
    grid.SetCellTypeId(1, 2, grid.RegisterCellType(&type));
    grid.MoveCurrentCell(1, 2);
    GridSheetState& s = *grid.currentSheet;
    const int left = s.leftColumn, top = s.topRow;
    grid.calls.clear();
    SendKey(grid.cellArea, qtKey, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid.calls, (QStringList{QString("OnKeyDown 1 2 %1").arg(code), QString("NotifyKeyDown %1 0").arg(code)}));
    // Keys without a grid action move nothing.
    QCOMPARE(QList<int>({s.cursorColumn, s.cursorRow, s.leftColumn, s.topRow}), QList<int>({1, 2, left, top}));
}

void CellAreaInputTest::ownerMayTurnAKeyIntoAMove()
{
    KeyHookGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    grid.MoveCurrentCell(1, 1);
    grid.replaceKey = 113;  // F2
    SendKey(grid.cellArea, Qt::Key_F2);
    QCOMPARE(grid.currentSheet->cursorRow, 2);
    QCOMPARE(grid.Count("NotifyKeyDown 113 0"), 1);
}

void CellAreaInputTest::tooltipTextComesFromTheOwner()
{
    QWidget host;
    HintGrid grid;
    grid.currentSheet->cellTooltips = 1;
    CreateInHost(grid, host);
    // Column 1 spans 75..150 and row 2 spans 40..60.
    grid.calls.clear();
    grid.hint = "Azimuth of the Sun at 12:00 TT";
    AskForTooltip(grid.cellArea, QPoint(100, 50));
    QCOMPARE(grid.calls, (QStringList{"QueryCellHint 1 2 1"}));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), grid.hint);
    // Another cell under the pointer cancels the tip.
    SendMouse(grid.cellArea, QEvent::MouseMove, QPoint(160, 50), Qt::NoButton, Qt::NoButton);
    QTRY_VERIFY(!QToolTip::isVisible());
    // The grid's own text; a long one is cut to 79 characters.
    grid.hint.clear();
    AskForTooltip(grid.cellArea, QPoint(160, 50));
    QCOMPARE(QToolTip::text(), QString("Col:2 Row:2"));
    grid.hint = QString(100, QLatin1Char('x'));
    AskForTooltip(grid.cellArea, QPoint(20, 10));
    QCOMPARE(QToolTip::text(), QString(79, QLatin1Char('x')));
    // Below the last row there is no cell and no tip.
    grid.calls.clear();
    AskForTooltip(grid.cellArea, QPoint(20, 150));
    QVERIFY(grid.calls.isEmpty());
    QTRY_VERIFY(!QToolTip::isVisible());
}

void CellAreaInputTest::tooltipsOnlyWhenOnAtCreation()
{
    QWidget host;
    HintGrid grid;
    CreateInHost(grid, host);
    grid.currentSheet->cellTooltips = 1;  // too late: the window exists
    grid.calls.clear();
    AskForTooltip(grid.cellArea, QPoint(100, 50));
    QVERIFY(grid.calls.isEmpty());
    QVERIFY(!QToolTip::isVisible());
}

void CellAreaInputTest::pressOnTheCursorCellCollapsesASelection()
{
    // "Select all" leaves the cursor on the last cell with the whole sheet
    // selected; a click on that cell selects it alone, as a click on any
    // other cell would.
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    GridSheetState& s = *grid.currentSheet;
    SelectCellRanges(s);
    grid.MoveCurrentCell(2, 4);
    s.selection.ClearSelection();
    grid.SelectRange(0, 0, 2, 4);
    QCOMPARE(s.selection.IsCellSelected(0, 0), 1);
    grid.calls.clear();
    Click(grid.cellArea, QPoint(160, 90));  // (2, 4)
    QCOMPARE(grid.Count("AllowCellMove"), 0);
    int l = 0, t = 0, r = 0, b = 0;
    QCOMPARE(s.selection.SelectionBounds(l, t, r, b), 0);
    QCOMPARE(QList<int>({l, t, r, b}), QList<int>({2, 4, 2, 4}));
    QCOMPARE(QList<int>({s.activeColumn, s.activeRow}), QList<int>({2, 4}));
}

void CellAreaInputTest::pressOnTheCursorCellWithoutSelectionMovesNothing()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 5);
    grid.MoveCurrentCell(1, 1);
    grid.calls.clear();
    Click(grid.cellArea, QPoint(100, 30));
    QCOMPARE(grid.calls, (QStringList{"NotifyCellLeftButton 1 1 1 0", "NotifyCellLeftButton 1 1 0 0"}));
}

void CellAreaInputTest::dragOverLockedColumnsStepsBack()
{
    // Column 0 is locked; columns 1 to 3 are scrolled away.
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 12, 5);
    GridSheetState& s = *grid.currentSheet;
    SelectCellRanges(s);
    s.lockedColumns = 1;
    grid.UpdateLockedColumnsWidth();
    grid.LayoutChildren();
    QCOMPARE(grid.ScrollLeftColumnTo(4), 0);
    QWidget* area = grid.cellArea;
    SendMouse(area, QEvent::MouseButtonPress, QPoint(100, 30), Qt::LeftButton, Qt::LeftButton);  // (4, 1)
    QCOMPARE(s.cursorColumn, 4);
    SendMouse(area, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::LeftButton);  // over column 0
    QCOMPARE(s.cursorColumn, 3);
    QCOMPARE(s.leftColumn, 3);
    // The pointer rests there: the hidden columns come back one by one,
    // then the cursor enters the locked column.
    QTRY_COMPARE_WITH_TIMEOUT(s.cursorColumn, 0, 3000);
    QCOMPARE(s.leftColumn, 1);
    SendMouse(area, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    int l = 0, t = 0, r = 0, b = 0;
    QCOMPARE(s.selection.SelectionBounds(l, t, r, b), 0);
    QCOMPARE(QList<int>({l, t, r, b}), QList<int>({0, 1, 4, 1}));
    QVERIFY(!grid.cellArea->dragTimer.isActive());
}

void CellAreaInputTest::dragOverLockedRowsStepsBack()
{
    // Rows 0 and 1 are locked; rows 2 to 5 are scrolled away.
    RecordingGrid grid;
    SetUpGrid(grid, 400, 200, 3, 40);
    GridSheetState& s = *grid.currentSheet;
    s.lockedRows = 2;
    grid.UpdateLockedRowsHeight();
    grid.LayoutChildren();
    QCOMPARE(grid.ScrollTopRowTo(6), 0);
    QWidget* area = grid.cellArea;
    SendMouse(area, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton, Qt::LeftButton);  // (1, 6)
    QCOMPARE(s.cursorRow, 6);
    SendMouse(area, QEvent::MouseMove, QPoint(100, 5), Qt::NoButton, Qt::LeftButton);  // over row 0
    QCOMPARE(s.cursorRow, 5);
    QTRY_COMPARE_WITH_TIMEOUT(s.cursorRow, 0, 3000);
    QCOMPARE(s.topRow, 2);
    SendMouse(area, QEvent::MouseButtonRelease, QPoint(100, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!grid.cellArea->dragTimer.isActive());
}

QTEST_MAIN(CellAreaInputTest)
#include "cell_area_input_qtest.moc"
