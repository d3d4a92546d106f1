#include "grid/cell_properties.h"
#include "grid/grid_sheet_state.h"
#include "grid/memory_data_source.h"
#include "grid/slot_table.h"

#include <gtest/gtest.h>

namespace {

TEST(GridSheetState, Defaults)
{
    GridSheetState sheet;
    EXPECT_EQ(sheet.topHeadingRowCount, 1);
    EXPECT_EQ(sheet.topHeadingRowHeights, std::vector<int>{20});
    EXPECT_EQ(sheet.topHeadingHeight, 20);
    EXPECT_EQ(sheet.sideHeadingColumnCount, 1);
    EXPECT_EQ(sheet.sideHeadingWidths, std::vector<int>{25});
    EXPECT_EQ(sheet.sideHeadingWidth, 40);
    EXPECT_EQ(sheet.defaultColumnWidth, 75);
    EXPECT_EQ(sheet.defaultRowHeight, 20);
    EXPECT_EQ(sheet.activeColumn, -1);
    EXPECT_EQ(sheet.cursorRow, -1);
    EXPECT_EQ(sheet.dragScrollDelay, 200);
    EXPECT_EQ(sheet.textMargin, 4);
    EXPECT_EQ(sheet.joinsEnabled, 1);
    EXPECT_EQ(sheet.textOverflow, 1);
    EXPECT_EQ(sheet.gridLinePen.color().rgb() & 0xFFFFFF, 0xDCDCDCu);
    EXPECT_EQ(sheet.dataSource, sheet.ownDataSource.get());
    EXPECT_EQ(sheet.dataDefaultCell.flags, 0u);
    EXPECT_EQ(sheet.headingDefaultCell.flags, CellHasBackColor | CellHasBorder | CellHasAlign);
    EXPECT_EQ(sheet.selection.lastCol, -1);
    EXPECT_EQ(sheet.selection.mode, 0);
}

TEST(GridSheetState, UniformHeightsOverrideTheStoredOnes)
{
    GridSheetState sheet;
    sheet.rowCount = 3;
    sheet.rowHeights = {5, 30, 40};
    EXPECT_EQ(sheet.RowHeight(1), 30);
    sheet.uniformRowHeights = 1;
    sheet.defaultRowHeight = 19;
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(sheet.RowHeight(r), 19);
}

TEST(GridSheetState, SizesOutsideTheTable)
{
    GridSheetState sheet;
    sheet.columnCount = 1;
    sheet.columns.resize(1);
    sheet.columns[0].width = 60;
    EXPECT_EQ(sheet.ColumnWidth(0), 60);
    EXPECT_EQ(sheet.ColumnWidth(1), 1);
    EXPECT_EQ(sheet.HeadingRowHeight(-1), 20);
    EXPECT_EQ(sheet.HeadingRowHeight(-2), 0);
    EXPECT_EQ(sheet.HeadingColumnWidth(-1), 25);
}

TEST(GridSheetState, LockedLinesStayAndTheRestScrolls)
{
    GridSheetState sheet;
    sheet.columnCount = 6;
    sheet.columns.resize(6);
    sheet.columns[3].width = 50;
    sheet.lockedColumns = 1;
    sheet.leftColumn = 3;
    // Shown: column 0 at 0..74, column 3 at 75..124, column 4 from 125.
    int col = -1, left = -1;
    EXPECT_TRUE(sheet.ColumnAtX(74, col, left));
    EXPECT_EQ(col, 0);
    EXPECT_TRUE(sheet.ColumnAtX(75, col, left));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(left, 75);
    EXPECT_TRUE(sheet.ColumnAtX(130, col, left));
    EXPECT_EQ(col, 4);
    EXPECT_EQ(left, 125);
    EXPECT_FALSE(sheet.ColumnAtX(125 + 2 * 75, col, left));
    EXPECT_FALSE(sheet.ColumnAtX(-1, col, left));

    sheet.rowCount = 10;
    sheet.lockedRows = 2;
    sheet.topRow = 8;
    // Shown: rows 0 and 1, then 8 and 9; nothing below.
    int row = -1, top = -1;
    EXPECT_TRUE(sheet.RowAtY(45, row, top));
    EXPECT_EQ(row, 8);
    EXPECT_EQ(top, 40);
    EXPECT_TRUE(sheet.RowAtY(79, row, top));
    EXPECT_EQ(row, 9);
    EXPECT_FALSE(sheet.RowAtY(80, row, top));
    // Scrolled past the end: only the locked rows are shown.
    sheet.topRow = 10;
    EXPECT_FALSE(sheet.RowAtY(45, row, top));
}

TEST(GridSlotTable, GrowsByTenWhenFull)
{
    GridSlotTable table;
    int objects[21];
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(AddSlotEntry(table, nullptr, &objects[i], 0), i);
    EXPECT_EQ(table.capacity, 10);
    const std::array<int, 4> record{1, 2, 3, 4};
    EXPECT_EQ(AddSlotEntry(table, &record, &objects[10], 7), 10);
    EXPECT_EQ(table.capacity, 20);
    EXPECT_EQ(table.usedCount, 11);
    EXPECT_EQ(table.entries[10].record, record);
    EXPECT_EQ(table.entries[10].parameter, 7);
    EXPECT_EQ(table.ObjectAt(10), &objects[10]);
    EXPECT_EQ(table.ObjectAt(11), nullptr);
    EXPECT_EQ(table.ObjectAt(25), nullptr);
}

} // namespace
