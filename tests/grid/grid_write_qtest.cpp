// The grid operations a worksheet writes through, on a bare grid.

#include "recording_grid.h"

#include "grid/cell_area_wnd.h"
#include "grid/data_source.h"
#include "grid/memory_data_source.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

// A normal cell type that counts what it draws.
class CountingType : public CellType {
public:
    // Counts DrawCell calls; the test sets it back to 0 just before the grab it measures, so
    // drawing done earlier is not counted.
    int draws = 0;
    // Counts the call and then hands it to the base type, so the cell is still painted normally.
    void DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current) override
    {
        ++draws;
        CellType::DrawCell(p, rect, col, row, cell, selected, current);
    }
};

} // namespace

// Each private slot is run by QTest as a separate test function; each one builds its own grid.
class GridWriteTest : public QObject {
    Q_OBJECT

private slots:
    void writeSequenceOnABareGrid();
    void joinedTitleIsDrawnOnce();
    void readAndWriteLimits();
    void joins();
    void rowCounts();
    void columnCounts();
    void fitColumnsToContent();
    void layoutShowsBarsOnlyWhenNeeded();
    void layoutSharesTheTabBarAndHonoursTheAdjustHook();
    void headingSizes();
    void cellTypeRegistry();
};

// Builds a grid by hand rather than through SetUpGrid: nine columns, forty rows and no headings.
// It fills rows 1 to 39, joins row 0 into a title, repaints once and then checks the cursor, the
// heading sizes, the vertical bar and one read-back.
void GridWriteTest::writeSequenceOnABareGrid()
{
    RecordingGrid grid;
    grid.resize(400, 300);
    grid.show();
    GridSheetState& s = *grid.currentSheet;
    s.multiSelection = 1;
    s.selection.mode = SelectCells;
    // Painting is switched off for the bulk writes and switched back on before the single
    // RepaintAllParts call.
    grid.repaintEnabled = 0;
    // These setters are expected to return 0 for accepted values; the other tests show 1 or higher
    // for refused ones.
    QCOMPARE(grid.SetColumnCount(9, 0), 0);
    QCOMPARE(grid.SetRowCount(40, 0), 0);
    QCOMPARE(grid.SetTopHeadingHeight(0), 0);
    QCOMPARE(grid.SetSideHeadingWidth(0), 0);
    // Rows start at 1 because row 0 is kept for the joined title.
    for (int r = 1; r < 40; ++r)
        for (int c = 0; c < 9; ++c) {
            // The text is "row.column". For example, row 7 and column 3 give "7.3", which
            // ReadCell(3, 7) checks at the end. WriteCell and ReadCell take the column first.
            CellProperties cell = TextCell(QString("%1.%2").arg(r).arg(c));
            QCOMPARE(grid.WriteCell(c, r, cell), 0);
        }
    CellProperties title = TextCell("Title line");
    grid.WriteCell(0, 0, title);
    // Joins columns 0 to 8 of row 0, which is every one of the nine columns.
    QCOMPARE(grid.MergeCellRange(0, 0, 8, 0), 0);
    grid.repaintEnabled = 1;
    grid.RepaintAllParts();
    const QImage image = grid.grab().toImage();
    QCOMPARE(image.size(), QSize(400, 300));
    QCOMPARE(s.cursorColumn, 0);
    QCOMPARE(s.cursorRow, 0);
    QCOMPARE(s.activeColumn, 0);
    QCOMPARE(s.activeRow, 0);
    QCOMPARE(s.topHeadingHeight, 0);
    QCOMPARE(s.sideHeadingWidth, 0);
    // Forty rows do not fit in 300 pixels, so a vertical bar is expected and its width is recorded
    // in the sheet.
    QVERIFY(s.vScrollBarWidth > 0);
    QVERIFY(grid.vScrollBar->isVisible());
    CellProperties read;
    QCOMPARE(grid.ReadCell(3, 7, read), 0);
    QCOMPARE(read.text, QString("7.3"));
}

// Joins row 2 across all five columns and expects the joined cell's type to draw exactly once, not
// once for each column it covers.
void GridWriteTest::joinedTitleIsDrawnOnce()
{
    RecordingGrid grid;
    // SetUpGrid takes width, height, column count and row count, in that order; here that is 400
    // by 300, 5 columns and 10 rows.
    SetUpGrid(grid, 400, 300, 5, 10);
    CountingType counting;
    const int id = grid.RegisterCellType(&counting);
    // The id is 4 because the four built-in types hold ids 0 to 3, as cellTypeRegistry checks.
    QCOMPARE(id, 4);
    CellProperties title = TextCell("A title over every column");
    // Without this flag the cellTypeId is ignored and the normal type is used, as shown in
    // cellTypeRegistry.
    title.flags |= CellHasCellTypeId;
    title.cellTypeId = id;
    grid.WriteCell(0, 2, title);
    grid.MergeCellRange(0, 2, 4, 2);
    // Lets pending layout and paint events finish before the counter is cleared, so only the grab
    // below is counted.
    QCoreApplication::processEvents();
    counting.draws = 0;
    grid.cellArea->grab();
    QCOMPARE(counting.draws, 1);
}

void GridWriteTest::readAndWriteLimits()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 3, 5);
    CellProperties cell = TextCell("kept");
    cell.flags |= CellHasBackColor;
    // Column 3 is past the last of the three columns. The read returns 1 and leaves the caller's
    // flags as they were: TextCell's text and data-type flags plus the added back colour.
    QCOMPARE(grid.ReadCell(3, 0, cell), 1);
    QCOMPARE(cell.flags, CellHasText | CellHasDataType | CellHasBackColor);

    CellProperties side = TextCell("side");
    // Column -1 is the side heading. Writes there succeed and can be read back like data cells.
    QCOMPARE(grid.WriteCell(-1, 2, side), 0);
    CellProperties read;
    QCOMPARE(grid.ReadCell(-1, 2, read), 0);
    QCOMPARE(read.text, QString("side"));

    // The calls list is cleared so the comparison below sees only the out-of-range write.
    grid.calls.clear();
    CellProperties past = TextCell("past");
    // The write past the last column returns 1, but NotifyCellWrite is still recorded. The data
    // source also returns 1 when that cell is fetched.
    QCOMPARE(grid.WriteCell(3, 0, past), 1);
    QCOMPARE(grid.calls, QStringList{"NotifyCellWrite 3 0"});
    QCOMPARE(grid.currentSheet->dataSource->FetchCell(3, 0, read), 1);

    CellProperties withBack = TextCell("text");
    withBack.flags |= CellHasBackColor;
    grid.WriteCell(1, 1, withBack);
    CellProperties onlyBack;
    onlyBack.flags = CellHasBackColor;
    // The second write carries only the back-colour flag and replaces the whole cell, so the text
    // written first is gone.
    grid.WriteCell(1, 1, onlyBack);
    QCOMPARE(grid.ReadCell(1, 1, read), 0);
    QVERIFY(!read.Has(CellHasText));

    // Writing past the row count stores the cell and leaves the count.
    CellProperties below = TextCell("below");
    QCOMPARE(grid.WriteCell(0, 9, below), 0);
    QCOMPARE(grid.currentSheet->rowCount, 5);
    QCOMPARE(grid.ReadCell(0, 9, read), 0);

    // SetCellText stores the text and also sets the data type to CellDataText.
    QCOMPARE(grid.SetCellText(2, 3, "set"), 0);
    QCOMPARE(grid.ReadCell(2, 3, read), 0);
    QCOMPARE(read.text, QString("set"));
    QCOMPARE(read.dataType, CellDataText);
}

void GridWriteTest::joins()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 3, 8);
    // Joins a 3 by 2 block. The origin (0,5) stores joinOrigin 1 and the extra rows and columns it
    // covers (1 and 2). The far corner (2,6) stores negative offsets back to the origin (-1 and
    // -2).
    QCOMPARE(grid.MergeCellRange(0, 5, 2, 6), 0);
    CellProperties cell;
    grid.ReadCell(0, 5, cell);
    QCOMPARE(cell.joinOrigin, short(1));
    QCOMPARE(cell.joinRows, 1);
    QCOMPARE(cell.joinCols, 2);
    grid.ReadCell(2, 6, cell);
    QCOMPARE(cell.joinOrigin, short(0));
    QCOMPARE(cell.joinRows, -1);
    QCOMPARE(cell.joinCols, -2);
    int row = 6, col = 2;
    // Follows the corner's offsets: column 2 - 2 = 0 and row 6 - 1 = 5. The origin is written back
    // into col and row.
    QCOMPARE(grid.MergeOrigin(cell, row, col), 0);
    QCOMPARE(col, 0);
    QCOMPARE(row, 5);
    col = 1;
    row = 5;
    int lastCol = 0, lastRow = 0;
    // Starting from the middle cell (1,5), the extent runs to column 2 and row 6, the block's far
    // corner.
    QCOMPARE(grid.MergeExtent(col, row, lastCol, lastRow), 0);
    QCOMPARE(lastCol, 2);
    QCOMPARE(lastRow, 6);
    col = 0;
    row = 0;
    // Cell (0,0) is not joined, so the result is 2 rather than 0.
    QCOMPARE(grid.MergeExtent(col, row, lastCol, lastRow), 2);

    grid.calls.clear();
    // Three refused ranges, each returning 1: column 3 past the last column, a start after its
    // end, and a start at -2 before the side heading. None of them writes a cell.
    QCOMPARE(grid.MergeCellRange(0, 0, 3, 0), 1);
    QCOMPARE(grid.MergeCellRange(1, 0, 0, 0), 1);
    QCOMPARE(grid.MergeCellRange(-2, 0, 0, 0), 1);
    QCOMPARE(grid.Count("NotifyCellWrite"), 0);
    // Heading rows can be joined too.
    QCOMPARE(grid.MergeCellRange(0, -1, 1, -1), 0);

    // With joins switched off, both lookups return 1 and leave col and row at the values they were
    // given.
    grid.currentSheet->joinsEnabled = 0;
    row = 6;
    col = 2;
    QCOMPARE(grid.MergeOrigin(cell, row, col), 1);
    QCOMPARE(grid.MergeExtent(col, row, lastCol, lastRow), 1);
    QCOMPARE(col, 2);
    QCOMPARE(row, 6);
}

void GridWriteTest::rowCounts()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 2, 3);
    GridSheetState& s = *grid.currentSheet;
    // A custom height on row 1 lets the test see it discarded when the count is set.
    s.rowHeights[1] = 40;
    QCOMPARE(grid.SetRowCount(-1, 0), 1);
    // A negative count is refused. A count of 70000 is accepted, switches the sheet to uniform row
    // heights and clears the per-row list. Shrinking to 10 afterwards keeps row 1 at the default
    // height.
    QCOMPARE(grid.SetRowCount(70000, 0), 0);
    QCOMPARE(s.uniformRowHeights, 1);
    QVERIFY(s.rowHeights.empty());
    QCOMPARE(grid.SetRowCount(10, 0), 0);
    QCOMPARE(s.uniformRowHeights, 1);
    QCOMPARE(s.RowHeight(1), s.defaultRowHeight);

    // The current cell is column 1, row 8. With zero rows, both the active row and the cursor row
    // become -1.
    grid.MoveCurrentCell(1, 8);
    QCOMPARE(grid.SetRowCount(0, 0), 0);
    QCOMPARE(s.activeRow, -1);
    QCOMPARE(s.cursorRow, -1);

    grid.SetRowCount(4, 0);
    QCOMPARE(s.activeRow, 0);
    // With four rows, index 4 does not exist and is refused with 1.
    QCOMPARE(grid.DeleteGridRow(4), 1);
    QCOMPARE(grid.DeleteGridRow(2), 0);  // never written: still removed
    QCOMPARE(s.rowCount, 3);
    // The appended row 3 has nothing written to it, so reading its cell returns 1.
    QCOMPARE(grid.AppendGridRow(), 0);
    QCOMPARE(s.rowCount, 4);
    CellProperties cell;
    QCOMPARE(grid.ReadCell(0, 3, cell), 1);

    CellProperties a = TextCell("a");
    grid.WriteCell(0, 1, a);
    // Inserting at row 1 moves the cell "a" down to row 2.
    QCOMPARE(grid.InsertGridRow(1), 0);
    QCOMPARE(s.rowCount, 5);
    QCOMPARE(grid.ReadCell(0, 2, cell), 0);
    QCOMPARE(cell.text, QString("a"));
}

void GridWriteTest::columnCounts()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 3, 3);
    GridSheetState& s = *grid.currentSheet;
    // 32001 columns is refused with 1, and the count stays at 3.
    QCOMPARE(grid.SetColumnCount(32001, 0), 1);
    QCOMPARE(s.columnCount, 3);
    // The sheet default is set before growing. New column 4 is expected to carry its align value,
    // while existing column 0 does not.
    s.dataDefaultCell.flags = CellHasAlign;
    s.dataDefaultCell.align = 34;
    QCOMPARE(grid.SetColumnCount(5, 0), 0);
    QCOMPARE(s.columns[4].width, 75);
    QCOMPARE(s.columns[4].sourceColumn, 4);
    QCOMPARE(s.columns[4].columnDefaultCell->align, short(34));
    QVERIFY(!s.columns[0].columnDefaultCell->Has(CellHasAlign));
    // Moving to column 4 and then shrinking to 2 columns pulls both the active and the cursor
    // column back to 1, the last column left.
    grid.MoveCurrentCell(4, 1);
    QCOMPARE(grid.SetColumnCount(2, 0), 0);
    QCOMPARE(s.activeColumn, 1);
    QCOMPARE(s.cursorColumn, 1);
    // Width 5000 is accepted for column 1. Column 2 no longer exists, so its width is refused.
    QCOMPARE(grid.SetColumnWidth(1, 5000), 0);
    QCOMPARE(s.columns[1].width, 5000);
    QCOMPARE(grid.SetColumnWidth(2, 10), 1);
    QCOMPARE(grid.SetColumnCount(0, 0), 0);
    QVERIFY(s.columns.empty());
}

void GridWriteTest::fitColumnsToContent()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 3, 4);
    QFont font = grid.font();
    font.setPixelSize(14);
    // The sheet keeps a pointer to this local font, which lives until the test returns.
    grid.currentSheet->defaultFont = &font;
    const QFontMetrics metrics(font);
    const QStringList texts = {"ab", "a much longer text", "xyz"};
    int widest = 0;
    for (int r = 0; r < texts.size(); ++r) {
        CellProperties cell = TextCell(texts[r]);
        grid.WriteCell(0, r, cell);
        widest = std::max(widest, metrics.horizontalAdvance(texts[r]));
    }
    // Fits columns 0 to 1. Column 0 is expected to be the widest text plus 6 pixels. Column 1 has
    // no text and becomes 9.
    QCOMPARE(grid.FitColumnsToContent(0, 1, 20, 1), 0);
    QCOMPARE(grid.currentSheet->columns[0].width, widest + 6);
    QCOMPARE(grid.currentSheet->columns[1].width, 9);
    // The error codes are ordered: start before the side heading gives 1, end past the last column
    // gives 2, and start after end gives 3.
    QCOMPARE(grid.FitColumnsToContent(-2, 0, 20, 1), 1);
    QCOMPARE(grid.FitColumnsToContent(0, 3, 20, 1), 2);
    QCOMPARE(grid.FitColumnsToContent(1, 0, 20, 1), 3);
}

void GridWriteTest::layoutShowsBarsOnlyWhenNeeded()
{
    RecordingGrid grid;
    SetUpGrid(grid, 400, 300, 2, 3);
    QVERIFY(!grid.vScrollBar->isVisible());
    QVERIFY(!grid.hScrollBar->isVisible());
    const int barWidth = grid.currentSheet->vScrollBarWidth;
    // 40 is the side heading width. The bars are hidden because 2 columns and 3 rows fit.
    QCOMPARE(grid.currentSheet->visibleWidth, 400 - 40);
    // A hundred rows need the vertical bar, which takes its width away from the visible width.
    grid.SetRowCount(100, 1);
    grid.LayoutChildren();
    QVERIFY(grid.vScrollBar->isVisible());
    QCOMPARE(grid.currentSheet->visibleWidth, 400 - 40 - barWidth);

    // A resize that is processed while painting is off is expected to switch painting back on.
    grid.repaintEnabled = 0;
    grid.resize(420, 300);
    QCoreApplication::processEvents();
    QCOMPARE(grid.repaintEnabled, 1);
}

namespace {

// Widens the cell rect by 10 pixels after layout, so the cell area becomes 270 pixels wide while
// visibleWidth stays at 300 - 40 = 260.
class AdjustingGrid : public RecordingGrid {
public:
    void AdjustChildRects(GridRect& cells, GridRect&, GridRect&, GridRect&, GridRect&, GridRect&, GridRect&) override
    {
        cells.right += 10;
    }
};

} // namespace

void GridWriteTest::layoutSharesTheTabBarAndHonoursTheAdjustHook()
{
    RecordingGrid grid;
    SetUpGrid(grid, 75, 200, 1, 2);  // 35 pixels beside the 40-pixel side heading
    // Only 35 pixels remain beside the heading, so the tab bar rect is expected to be 5 pixels
    // wide. At a width of 42 it is expected to be 4.
    grid.currentSheet->tabBarWidth = 10;
    grid.LayoutChildren();
    QCOMPARE(grid.currentSheet->tabBarRect.Width(), 5);
    QCOMPARE(grid.currentSheet->tabBarWidth, 10);  // the setting itself is kept
    grid.resize(42, 200);
    grid.LayoutChildren();
    QCOMPARE(grid.currentSheet->tabBarRect.Width(), 4);

    AdjustingGrid adjusting;
    SetUpGrid(adjusting, 300, 200, 1, 2);
    QCOMPARE(adjusting.currentSheet->visibleWidth, 260);
    QCOMPARE(adjusting.cellArea->width(), 270);
}

void GridWriteTest::headingSizes()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 200, 2, 2);
    GridSheetState& s = *grid.currentSheet;
    QCOMPARE(s.sideHeadingWidths[0], 40);  // a single heading column fits the heading
    // The three heading rows total 40 pixels. Setting the total to 80 scales each row by 2, giving
    // 20, 20 and 40.
    s.topHeadingRowCount = 3;
    s.topHeadingRowHeights = {10, 10, 20};
    QCOMPARE(grid.SetTopHeadingHeight(80), 0);
    QCOMPARE(s.topHeadingRowHeights, (std::vector<int>{20, 20, 40}));
    // 1025 is refused. Setting 0 zeroes every heading row and hides the top heading.
    QCOMPARE(grid.SetTopHeadingHeight(1025), 1);
    QCOMPARE(grid.SetTopHeadingHeight(0), 0);
    QCOMPARE(s.topHeadingRowHeights, (std::vector<int>{0, 0, 0}));
    QVERIFY(!grid.topHeading->isVisible());
    // Index 0 is refused with 1 and width 2000 with 2. The single heading column is addressed as
    // -1, and SetColumnWidth(-1) also sets the side heading width.
    QCOMPARE(grid.SetSideHeadingColumnWidth(0, 10), 1);
    QCOMPARE(grid.SetSideHeadingColumnWidth(-1, 2000), 2);
    QCOMPARE(grid.SetSideHeadingColumnWidth(-1, 30), 0);
    QCOMPARE(s.sideHeadingWidth, 30);
    QCOMPARE(grid.SetColumnWidth(-1, 33), 0);
    QCOMPARE(s.sideHeadingWidth, 33);
}

// The four built-in types have fixed ids 0 to 3. An unknown id such as 9, or a cell without the
// type flag, falls back to the normal type.
void GridWriteTest::cellTypeRegistry()
{
    RecordingGrid grid;
    QCOMPARE(grid.normalType.typeId, 0);
    QCOMPARE(grid.dropListType.typeId, 1);
    QCOMPARE(grid.checkBoxType.typeId, 2);
    QCOMPARE(grid.arrowType.typeId, 3);
    CellProperties cell;
    cell.flags = CellHasCellTypeId;
    cell.cellTypeId = 9;
    QCOMPARE(grid.CellTypeOf(cell), &grid.normalType);
    cell.cellTypeId = 2;
    QCOMPARE(grid.CellTypeOf(cell), static_cast<CellType*>(&grid.checkBoxType));
    cell.flags = 0;
    QCOMPARE(grid.CellTypeOf(cell), &grid.normalType);
    QCOMPARE(grid.checkBoxType.GetTypeName(), QString("Standard CheckBox Type"));
    QCOMPARE(grid.dropListType.GetTypeName(), QString("Standard DropList"));
    QCOMPARE(grid.arrowType.GetTypeName(), QString("Normal Cell Type (default)"));
    // The grid is set up only here, before a type id is stored in cell (1,1) and looked up again.
    SetUpGrid(grid, 200, 100, 2, 2);
    QCOMPARE(grid.SetCellTypeId(1, 1, 3), 0);
    QCOMPARE(grid.CellTypeAt(1, 1), static_cast<CellType*>(&grid.arrowType));
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GridWriteTest)
#include "grid_write_qtest.moc"
