#include "grid/cell_properties.h"
#include "grid/compare_cells.h"
#include "grid/memory_data_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CellProperties Text(const QString& text, short dataType = CellDataText)
{
    CellProperties cell;
    cell.SetTextProperty(text);
    cell.dataType = dataType;
    return cell;
}

QString TextAt(MemoryDataSource& source, int col, int row)
{
    CellProperties cell;
    if (source.FetchCell(col, row, cell) != 0 || !cell.Has(CellHasText))
        return "<none>";
    return cell.text;
}

std::vector<QString> Column(MemoryDataSource& source, int col, int firstRow, int lastRow)
{
    std::vector<QString> texts;
    for (int r = firstRow; r <= lastRow; ++r)
        texts.push_back(TextAt(source, col, r));
    return texts;
}

TEST(MemoryDataSource, FetchFromAnEmptySourceLeavesTheCell)
{
    MemoryDataSource source;
    CellProperties cell = Text("mine");
    EXPECT_EQ(source.FetchCell(0, 0, cell), 1);
    EXPECT_EQ(cell.text, "mine");
    EXPECT_EQ(cell.flags, CellHasText | CellHasDataType);
}

TEST(MemoryDataSource, StoreCreatesThePathAndLeavesPassedPositionsEmpty)
{
    MemoryDataSource source;
    source.StoreCell(5, 3, Text("x"));
    EXPECT_EQ(source.FirstRowIndex(), 0);
    EXPECT_EQ(source.LastRowIndex(), 3);
    CellProperties cell;
    EXPECT_EQ(source.FetchCell(2, 3, cell), 1);   // passed over, holds nothing
    EXPECT_EQ(source.FetchCell(5, 3, cell), 0);
    EXPECT_EQ(source.FetchCell(6, 3, cell), 1);   // past the row's end
    EXPECT_EQ(source.FetchCell(0, 4, cell), 1);   // past the last row
    EXPECT_EQ(cell.text, "x");
}

TEST(MemoryDataSource, StoringReplacesEverythingStoredBefore)
{
    MemoryDataSource source;
    CellProperties full = Text("old");
    full.flags |= CellHasBackColor;
    full.backColor = 0xFF;
    source.StoreCell(1, 1, full);
    source.StoreCell(1, 1, Text("new"));
    CellProperties cell;
    ASSERT_EQ(source.FetchCell(1, 1, cell), 0);
    EXPECT_EQ(cell.text, "new");
    EXPECT_FALSE(cell.Has(CellHasBackColor));
}

TEST(MemoryDataSource, HeadingCellsLiveAtNegativeIndexes)
{
    MemoryDataSource source;
    source.StoreCell(-1, -1, Text("corner"));
    source.StoreCell(0, -1, Text("top"));
    source.StoreCell(-2, 4, Text("side"));
    EXPECT_EQ(TextAt(source, -1, -1), "corner");
    EXPECT_EQ(TextAt(source, 0, -1), "top");
    EXPECT_EQ(TextAt(source, -2, 4), "side");
    EXPECT_EQ(source.FirstRowIndex(), -1);
}

TEST(MemoryDataSource, RemovingARowMovesTheRowsBelowUp)
{
    MemoryDataSource source;
    for (int r = 0; r <= 4; ++r)
        source.StoreCell(0, r, Text(QString::number(r)));
    EXPECT_EQ(source.RemoveSourceRow(2), 0);
    EXPECT_EQ(Column(source, 0, 0, 3), (std::vector<QString>{"0", "1", "3", "4"}));
    // A row past the last stored one: nothing changes.
    EXPECT_EQ(source.RemoveSourceRow(9), 0);
    EXPECT_EQ(source.LastRowIndex(), 3);
    // Removing the only row empties the store.
    MemoryDataSource single;
    single.StoreCell(0, 0, Text("a"));
    EXPECT_EQ(single.RemoveSourceRow(0), 0);
    EXPECT_FALSE(single.RowExists(0));
}

TEST(MemoryDataSource, InsertingARowMovesTheRowAndBelowDown)
{
    MemoryDataSource source;
    for (int r = 0; r <= 2; ++r)
        source.StoreCell(0, r, Text(QString::number(r)));
    EXPECT_EQ(source.InsertSourceRow(1), 0);
    EXPECT_EQ(Column(source, 0, 0, 3), (std::vector<QString>{"0", "<none>", "1", "2"}));
    EXPECT_EQ(source.InsertSourceRow(10), 0);   // missing row: nothing changes
    EXPECT_EQ(source.LastRowIndex(), 3);
}

TEST(MemoryDataSource, ColumnInsertAndRemove)
{
    MemoryDataSource empty;
    EXPECT_EQ(empty.InsertSourceColumn(0), 1);
    EXPECT_EQ(empty.RemoveSourceColumn(0), 1);

    MemoryDataSource source;
    for (int c = 0; c <= 2; ++c)
        source.StoreCell(c, 0, Text(QString("c%1").arg(c)));
    source.StoreCell(0, 1, Text("short"));
    // Fetch once to walk over the row, then change the columns: later
    // reads must see the new layout.
    EXPECT_EQ(TextAt(source, 2, 0), "c2");
    EXPECT_EQ(source.InsertSourceColumn(1), 0);
    EXPECT_EQ(TextAt(source, 0, 0), "c0");
    EXPECT_EQ(TextAt(source, 1, 0), "<none>");
    EXPECT_EQ(TextAt(source, 2, 0), "c1");
    EXPECT_EQ(TextAt(source, 3, 0), "c2");
    EXPECT_EQ(TextAt(source, 0, 1), "short");  // the short row does not reach column 1
    EXPECT_EQ(source.InsertSourceColumn(0), 0);
    EXPECT_EQ(TextAt(source, 1, 0), "c0");
    EXPECT_EQ(TextAt(source, 1, 1), "short");

    EXPECT_EQ(source.RemoveSourceColumn(0), 0);
    EXPECT_EQ(source.RemoveSourceColumn(1), 0);
    EXPECT_EQ(TextAt(source, 0, 0), "c0");
    EXPECT_EQ(TextAt(source, 1, 0), "c1");
    EXPECT_EQ(TextAt(source, 2, 0), "c2");
    // The last position of a row only loses its cell.
    EXPECT_EQ(source.RemoveSourceColumn(2), 0);
    CellProperties cell;
    EXPECT_EQ(source.FetchCell(2, 0, cell), 1);
    EXPECT_EQ(source.RemoveSourceCell(7, 0), 1);
    EXPECT_EQ(source.RemoveSourceCell(1, 0), 0);
    EXPECT_EQ(TextAt(source, 1, 0), "<none>");
}

TEST(MemoryDataSource, PreviousFilledCellSkipsEmptyTexts)
{
    MemoryDataSource source;
    source.StoreCell(0, 0, Text("a"));
    source.StoreCell(2, 0, Text("b"));
    source.StoreCell(3, 0, Text(""));
    int col = 4;
    EXPECT_EQ(source.PreviousFilledCell(col, 0), 0);
    EXPECT_EQ(col, 2);
    col = 2;
    EXPECT_EQ(source.PreviousFilledCell(col, 0), 0);
    EXPECT_EQ(col, 0);
    col = 0;
    EXPECT_EQ(source.PreviousFilledCell(col, 0), 1);
    col = 3;
    EXPECT_EQ(source.PreviousFilledCell(col, 5), 1);  // no such row
    // Heading columns are never returned.
    source.StoreCell(-1, 1, Text("side"));
    col = 0;
    EXPECT_EQ(source.PreviousFilledCell(col, 1), 1);
}

struct FindCase {
    const char* what;
    int flags;
    int startCol, startRow;
    int foundCol, foundRow;  // -1: not found
};

class FindTest : public ::testing::TestWithParam<FindCase> {};

// Rows 0..2 of three columns:
//   a    xABy   b
//   ab   c      AB
//   x    ab     z
TEST_P(FindTest, FindsWhereExpected)
{
    MemoryDataSource source;
    const char* texts[3][3] = {{"a", "xABy", "b"}, {"ab", "c", "AB"}, {"x", "ab", "z"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            source.StoreCell(c, r, Text(texts[r][c]));
    const FindCase& fc = GetParam();
    int col = fc.startCol, row = fc.startRow;
    const int result = source.FindNextText("ab", col, row, fc.flags);
    if (fc.foundCol < 0) {
        EXPECT_EQ(result, 1);
    } else {
        ASSERT_EQ(result, 0);
        EXPECT_EQ(col, fc.foundCol);
        EXPECT_EQ(row, fc.foundRow);
        EXPECT_EQ(source.findColumn, col);
        EXPECT_EQ(source.findRow, row);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, FindTest, ::testing::Values(
    FindCase{"whole text down column 1", 0, 1, -1, 1, 2},
    FindCase{"partial ignoring case finds xABy", FindPartial | FindIgnoreCase, 1, -1, 1, 0},
    FindCase{"partial with case skips xABy", FindPartial, 1, 0, 1, 2},
    FindCase{"along rows from the start", FindAlongRows, -1, 0, 0, 1},
    FindCase{"along rows ignoring case", FindAlongRows | FindIgnoreCase, 0, 1, 2, 1},
    FindCase{"along rows past the row end", FindAlongRows, 2, 1, 1, 2},
    FindCase{"down a column to the end", 0, 1, 2, -1, -1},
    FindCase{"down a column that the rows do not reach", 0, 5, -1, -1, -1},
    FindCase{"backward up a column", FindBackward | FindIgnoreCase, 2, 2, 2, 1},
    FindCase{"backward along rows", FindBackward | FindAlongRows, 1, 2, 0, 1},
    FindCase{"backward from the first row", FindBackward, 0, 0, -1, -1}));

// Positions that hold no cell are passed over by every search, the empty
// text's too; a stored cell without text reads as the empty text.
//   row 0:  (hole)  "a"      (hole)  no text
//   row 1:  (no cells)
//   row 2:  ""      (hole)   "b"
TEST(MemoryDataSource, SearchForTheEmptyTextSkipsPositionsWithoutACell)
{
    MemoryDataSource source;
    source.StoreCell(1, 0, Text("a"));
    CellProperties noText;
    noText.flags = CellHasBackColor;
    source.StoreCell(3, 0, noText);
    source.StoreCell(0, 2, Text(""));
    source.StoreCell(2, 2, Text("b"));
    source.AppendSourceRow();

    int col = 0, row = 0;
    ASSERT_EQ(source.FindFirstText("", col, row, FindAlongRows), 0);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 0);
    ASSERT_EQ(source.FindNextText("", col, row, FindAlongRows), 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(source.FindNextText("", col, row, FindAlongRows), 1);

    // Down a column: column 0 holds a cell in row 2 only.
    col = 0;
    ASSERT_EQ(source.FindFirstText("", col, row, 0), 0);
    EXPECT_EQ(row, 2);
    col = 2;
    EXPECT_EQ(source.FindFirstText("", col, row, 0), 1);
    // A partial search for the empty text, which every text contains.
    col = 1;
    row = 0;
    ASSERT_EQ(source.FindNextText("", col, row, FindAlongRows | FindPartial), 0);
    EXPECT_EQ(col, 3);
    // Backwards along rows from the end.
    col = 3;
    row = 2;
    ASSERT_EQ(source.FindNextText("", col, row, FindAlongRows | FindBackward), 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 2);
    ASSERT_EQ(source.FindNextText("", col, row, FindAlongRows | FindBackward), 0);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 0);
}

// Cells stored over and over in one row, and cells removed from it, leave
// every other cell of the row as it was.
TEST(MemoryDataSource, StoringOverAndRemovingKeepTheRowsOtherCells)
{
    MemoryDataSource source;
    for (int c = 0; c < 8; ++c)
        source.StoreCell(c, 0, Text(QString("cell %1").arg(c)));
    for (int i = 0; i < 300; ++i) {
        const int c = 2 + i % 3;
        source.StoreCell(c, 0, Text(QString(i % 40, QLatin1Char('x')) + QString::number(i)));
    }
    source.RemoveSourceCell(6, 0);
    for (int i = 300; i < 400; ++i)
        source.StoreCell(3, 0, Text(QString(i % 50, QLatin1Char('y'))));
    EXPECT_EQ(TextAt(source, 0, 0), "cell 0");
    EXPECT_EQ(TextAt(source, 1, 0), "cell 1");
    EXPECT_EQ(TextAt(source, 2, 0), QString(297 % 40, QLatin1Char('x')) + "297");
    EXPECT_EQ(TextAt(source, 3, 0), QString(399 % 50, QLatin1Char('y')));
    EXPECT_EQ(TextAt(source, 4, 0), QString(299 % 40, QLatin1Char('x')) + "299");
    EXPECT_EQ(TextAt(source, 5, 0), "cell 5");
    EXPECT_EQ(TextAt(source, 6, 0), "<none>");
    EXPECT_EQ(TextAt(source, 7, 0), "cell 7");
}

// Texts outside Latin-1, data blocks and joins come back from the store.
TEST(MemoryDataSource, StoredPropertiesComeBackWhole)
{
    MemoryDataSource source;
    CellProperties cell = Text(QString::fromUtf8("\xce\xa9 \xe2\x99\x83"));
    cell.extraText = "OMEGA";
    cell.data = QByteArray("\x00\x02", 2);
    cell.joinOrigin = 1;
    cell.joinRows = 0;
    cell.joinCols = 2;
    cell.flags |= CellHasExtraText | CellHasData | CellHasJoin;
    source.StoreCell(0, -1, cell);
    CellProperties back;
    ASSERT_EQ(source.FetchCell(0, -1, back), 0);
    EXPECT_EQ(back.flags, cell.flags);
    EXPECT_EQ(back.text, cell.text);
    EXPECT_EQ(back.extraText, "OMEGA");
    EXPECT_EQ(back.data, cell.data);
    EXPECT_EQ(back.joinOrigin, 1);
    EXPECT_EQ(back.joinCols, 2);
}

TEST(MemoryDataSource, FindFirstStartsBeforeTheFirstRowOrColumn)
{
    MemoryDataSource source;
    source.StoreCell(0, 0, Text("ab"));
    source.StoreCell(1, 0, Text("ab"));
    int col = 1, row = 7;
    EXPECT_EQ(source.FindFirstText("ab", col, row, 0), 0);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 0);
    col = 5;
    row = 5;
    EXPECT_EQ(source.FindFirstText("ab", col, row, FindAlongRows), 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
}

// Sorting the texts of column 0 in rows `first`.. with the packed argument.
std::vector<QString> SortColumn(std::vector<const char*> texts, int packed, short dataType = CellDataText, int firstStored = 0)
{
    MemoryDataSource source;
    for (int r = 0; r < firstStored; ++r)
        source.StoreCell(1, r, Text("head"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int row = firstStored + static_cast<int>(i);
        source.StoreCell(0, row, Text(texts[i], dataType));
        source.StoreCell(1, row, Text(QString("tag%1").arg(i)));
    }
    EXPECT_EQ(source.SortRowListByColumn(0, packed), 0);
    return Column(source, 0, firstStored, firstStored + static_cast<int>(texts.size()) - 1);
}

TEST(MemoryDataSource, SortKeys)
{
    using V = std::vector<QString>;
    EXPECT_EQ(SortColumn({"b", "a", "c"}, 0), (V{"a", "b", "c"}));
    EXPECT_EQ(SortColumn({"b", "a", "c"}, SortDescending), (V{"c", "b", "a"}));
    EXPECT_EQ(SortColumn({"10", "9", "100"}, SortNumeric), (V{"9", "10", "100"}));
    EXPECT_EQ(SortColumn({"10", "9", "100"}, 0), (V{"10", "100", "9"}));
    EXPECT_EQ(SortColumn({"10", "9", "100"}, 0, CellDataNumber), (V{"9", "10", "100"}));
    EXPECT_EQ(SortColumn({"1.5", "-2", "0"}, SortNumeric | SortDescending), (V{"1.5", "0", "-2"}));
}

TEST(MemoryDataSource, SortFromAFirstRowLeavingTheLastOut)
{
    using V = std::vector<QString>;
    // Rows 2..5 stored; first row 2 with 0x8 sorts rows 2..4 only.
    EXPECT_EQ(SortColumn({"d", "c", "b", "a"}, 2 * 16 + SortKeepLastRow, CellDataText, 2), (V{"b", "c", "d", "a"}));
    // Rows 2 and 3 only: one row left to sort, nothing changes.
    EXPECT_EQ(SortColumn({"d", "c"}, 2 * 16 + SortKeepLastRow, CellDataText, 2), (V{"d", "c"}));
    // A first row that is not stored: nothing changes.
    EXPECT_EQ(SortColumn({"b", "a"}, 7 * 16), (V{"b", "a"}));
}

TEST(MemoryDataSource, SortMovesWholeRowsAndIsStable)
{
    MemoryDataSource source;
    const char* keys[] = {"b", "a", "b", "a"};
    for (int r = 0; r < 4; ++r) {
        source.StoreCell(0, r, Text(keys[r]));
        source.StoreCell(1, r, Text(QString::number(r)));
    }
    source.SortRowListByColumn(0, 0);
    EXPECT_EQ(Column(source, 1, 0, 3), (std::vector<QString>{"1", "3", "0", "2"}));
}

TEST(MemoryDataSource, SortOnSeveralKeys)
{
    MemoryDataSource source;
    const char* first[] = {"x", "x", "a"};
    const char* second[] = {"2", "1", "3"};
    for (int r = 0; r < 3; ++r) {
        source.StoreCell(0, r, Text(first[r]));
        source.StoreCell(1, r, Text(second[r]));
    }
    const int keys[] = {0, 1};
    source.SortRowList(keys, 2, 0);
    EXPECT_EQ(Column(source, 1, 0, 2), (std::vector<QString>{"3", "1", "2"}));
}

// Numeric and text cells mixed in one key column: with the comparison
// decided by the first cell alone, "10" (number) and "9" (text) would each
// sort before the other and the exchanges would never end. Numbers come
// before texts whichever is compared first.
TEST(MemoryDataSource, MixedNumberAndTextKeysEndInATotalOrder)
{
    MemoryDataSource source;
    struct Cell { const char* text; short type; };
    const Cell cells[] = {{"9", CellDataText}, {"10", CellDataNumber}, {"100", CellDataText}, {"2", CellDataNumber}, {"", CellDataText}};
    for (int r = 0; r < 5; ++r)
        source.StoreCell(0, r, Text(cells[r].text, cells[r].type));
    source.StoreCell(0, 5, CellProperties());  // a stored cell without text
    EXPECT_EQ(source.SortRowListByColumn(0, 0), 0);
    EXPECT_EQ(Column(source, 0, 0, 5), (std::vector<QString>{"<none>", "2", "10", "", "100", "9"}));
    EXPECT_EQ(source.SortRowListByColumn(0, SortDescending), 0);
    EXPECT_EQ(Column(source, 0, 0, 5), (std::vector<QString>{"9", "100", "", "10", "2", "<none>"}));
}

TEST(MemoryDataSource, RemoveAllCellsEmptiesTheStore)
{
    MemoryDataSource source;
    source.StoreCell(3, 3, Text("x"));
    EXPECT_EQ(source.RemoveAllCells(), 0);
    EXPECT_FALSE(source.RowExists(0));
    source.StoreCell(0, 1, Text("again"));
    EXPECT_EQ(source.FirstRowIndex(), 0);
    EXPECT_EQ(TextAt(source, 0, 1), "again");
}

} // namespace
