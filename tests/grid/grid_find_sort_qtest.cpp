// Find and replace through the grid, and sorting from a heading click.

#include "recording_grid.h"

#include "grid/data_source.h"

#include <QTest>

namespace {

QString TextAt(CellGrid& grid, int col, int row)
{
    CellProperties cell;
    return grid.ReadCell(col, row, cell) == 0 ? cell.text : QString("<none>");
}

// Writes column0 and column1 side by side, one row per entry; column1 needs at least as many
// entries as column0.
void Fill(CellGrid& grid, const QStringList& column0, const QStringList& column1)
{
    for (int r = 0; r < column0.size(); ++r) {
        CellProperties a = TextCell(column0[r]);
        grid.WriteCell(0, r, a);
        CellProperties b = TextCell(column1[r]);
        grid.WriteCell(1, r, b);
    }
}

} // namespace

class GridFindSortTest : public QObject {
    Q_OBJECT

private slots:
    void findForwardAndBackward();
    void findReportsWhenNothingMatches();
    void replaceAll();
    void sortFromTheHeader();
    void sortUsesTheSourceColumn();
};

void GridFindSortTest::findForwardAndBackward()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 300, 2, 6);
    Fill(grid, {"Mars", "Venus", "mars", "Jupiter", "MARS", "Io"}, {"a", "b", "c", "d", "e", "f"});
    // The search only runs while the dialog is marked open. After dialogTerm clears this, the same
    // request leaves the cursor where it is.
    grid.findDialogOpen = 1;
    grid.MoveCurrentCell(0, 2);
    FindRequest request;
    request.findText = "mars";
    request.wholeWord = true;
    request.down = true;
    // Searching down from row 2 skips the cursor's own row. A whole-word, case-blind match first
    // hits "MARS" on row 4.
    QCOMPARE(grid.OnFindReplace(request), 0);
    QCOMPARE(grid.currentSheet->cursorRow, 4);
    // Searching up steps back 4, then 2, then 0 through the three spellings.
    request.down = false;
    grid.OnFindReplace(request);
    QCOMPARE(grid.currentSheet->cursorRow, 2);
    grid.OnFindReplace(request);
    QCOMPARE(grid.currentSheet->cursorRow, 0);
    request.matchCase = true;
    request.down = true;
    // With case matched, only "mars" on row 2 qualifies when searching down from row 0.
    grid.OnFindReplace(request);
    QCOMPARE(grid.currentSheet->cursorRow, 2);
    QVERIFY(grid.messages.isEmpty());
    // Partial matches.
    request.findText = "pit";
    request.wholeWord = false;
    grid.OnFindReplace(request);
    QCOMPARE(grid.currentSheet->cursorRow, 3);
    FindRequest close;
    close.dialogTerm = true;
    QCOMPARE(grid.OnFindReplace(close), 1);
    QCOMPARE(grid.findDialogOpen, 0);
    QCOMPARE(grid.OnFindReplace(request), 0);  // no dialog: nothing happens
    QCOMPARE(grid.currentSheet->cursorRow, 3);
}

void GridFindSortTest::findReportsWhenNothingMatches()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 300, 2, 3);
    Fill(grid, {"a", "b", "c"}, {"d", "e", "f"});
    grid.findDialogOpen = 1;
    FindRequest request;
    request.findText = "Pluto";
    grid.OnFindReplace(request);
    // When nothing matches, one message is shown and the cursor stays on row 0.
    QCOMPARE(grid.messages, QStringList{"Not Found|Item not found"});
    QCOMPARE(grid.currentSheet->cursorRow, 0);
}

void GridFindSortTest::replaceAll()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 300, 2, 4);
    Fill(grid, {"x", "Sun", "y", "sun"}, {"1", "2", "3", "4"});
    grid.findDialogOpen = 1;
    FindRequest request;
    request.findText = "sun";
    request.replaceText = "Moon";
    request.wholeWord = true;
    // Whole-word, case-blind replace-all changes both "Sun" and "sun", leaves "x" alone and ends
    // with the cursor on the last replaced row, 3.
    request.replaceAll = true;
    grid.OnFindReplace(request);
    QCOMPARE(TextAt(grid, 0, 1), QString("Moon"));
    QCOMPARE(TextAt(grid, 0, 3), QString("Moon"));
    QCOMPARE(TextAt(grid, 0, 0), QString("x"));
    QCOMPARE(grid.currentSheet->cursorRow, 3);
}

void GridFindSortTest::sortFromTheHeader()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 300, 2, 5);
    Fill(grid, {"Title", "Vesta", "Ceres", "Pallas", "Juno"}, {"t", "4", "1", "2", "3"});
    // A header press sorts the rows below the title, as a worksheet does.
    grid.onTopHeadingLeftButton = [&grid](int col, int, int down) {
        if (down)
            grid.SortRowsByColumn(col, 1 * 16);
    };
    // A click at x 10 sorts by column 0. Row 0 stays in place, and the column 1 values move with
    // their rows.
    QTest::mouseClick(grid.topHeading, Qt::LeftButton, {}, QPoint(10, 10));
    QStringList names, numbers;
    for (int r = 0; r < 5; ++r) {
        names << TextAt(grid, 0, r);
        numbers << TextAt(grid, 1, r);
    }
    QCOMPARE(names, (QStringList{"Title", "Ceres", "Juno", "Pallas", "Vesta"}));
    QCOMPARE(numbers, (QStringList{"t", "1", "3", "2", "4"}));
    // The click at x 100 sorts by column 1, bringing "1" to row 1 and Vesta, paired with "4", to
    // row 4.
    QTest::mouseClick(grid.topHeading, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(TextAt(grid, 0, 4), QString("Vesta"));
    QCOMPARE(TextAt(grid, 1, 1), QString("1"));
}

void GridFindSortTest::sortUsesTheSourceColumn()
{
    RecordingGrid grid;
    SetUpGrid(grid, 300, 300, 2, 3);
    GridSheetState& s = *grid.currentSheet;
    // The grid columns read swapped data source columns, so cells are stored straight into the
    // source. Grid column 0 shows the keys 3, 2, 1.
    s.columns[0].sourceColumn = 1;
    s.columns[1].sourceColumn = 0;
    for (int r = 0; r < 3; ++r) {
        CellProperties key = TextCell(QString::number(3 - r));
        s.dataSource->StoreCell(1, r, key);
        CellProperties other = TextCell(QString("row%1").arg(r));
        s.dataSource->StoreCell(0, r, other);
    }
    // Sorting grid column 0 numerically puts key "1" first, and its partner "row2" follows it into
    // grid column 1.
    QCOMPARE(grid.SortRowsByColumn(0, SortNumeric), 0);
    QCOMPARE(TextAt(grid, 0, 0), QString("1"));
    QCOMPARE(TextAt(grid, 1, 0), QString("row2"));
}

QTEST_MAIN(GridFindSortTest)
#include "grid_find_sort_qtest.moc"
