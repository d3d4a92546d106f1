#include "grid/grid_hooks.h"
#include "grid/grid_selection.h"
#include "grid/grid_sheet_state.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class RepaintSpy : public GridHooks {
public:
    std::vector<std::vector<int>> queued;
    int wholeRepaints = 0;
    void QueueCellRedraw(int c0, int r0, int c1, int r1) override { queued.push_back({c0, r0, c1, r1}); }
    void RepaintWholeGrid() override { ++wholeRepaints; }
};

using Cells = std::vector<std::pair<int, int>>;

Cells Enumerate(GridSelection& selection)
{
    Cells cells;
    int col = 0, row = 0;
    if (selection.FirstSelectedCell(col, row) != 0)
        return cells;
    cells.emplace_back(col, row);
    if (selection.ranges.empty())
        return cells;
    while (selection.NextSelectedCell(col, row) == 0)
        cells.emplace_back(col, row);
    return cells;
}

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet.columnCount = 6;
        sheet.rowCount = 10;
        sheet.selection.grid = &spy;
        sheet.selection.mode = SelectCells;
    }
    RepaintSpy spy;
    GridSheetState sheet;
};

TEST_F(SelectionTest, ClickShiftClickCtrlClickGivesTwoRanges)
{
    GridSelection& s = sheet.selection;
    s.MouseDownGesture(1, 2, 0);
    s.MouseDownGesture(2, 5, MouseShift);
    s.MouseDownGesture(4, 3, MouseControl);
    ASSERT_EQ(s.ranges.size(), 2u);
    EXPECT_EQ(s.rangeCount, 1);  // the single-cell range was never extended
    EXPECT_EQ(sheet.activeColumn, 4);
    EXPECT_EQ(sheet.activeRow, 3);
    const Cells expected = {{1, 2}, {2, 2}, {1, 3}, {2, 3}, {4, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}};
    EXPECT_EQ(Enumerate(s), expected);
    int l, t, r, b;
    EXPECT_EQ(s.SelectionBounds(l, t, r, b), 0);
    EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(SelectionTest, HitTestsFollowTheDecidingRange)
{
    GridSelection& s = sheet.selection;
    s.StartRange(0, 0);
    s.ExtendRange(3, 3);
    s.StartRange(2, 2);
    s.ExtendRange(4, 4);
    s.ranges[1].state = 0;
    EXPECT_EQ(s.IsCellSelected(1, 1), 1);
    EXPECT_EQ(s.IsCellSelected(2, 2), 0);  // the later range deselects it
    EXPECT_EQ(s.IsCellSelected(5, 5), 0);
    int index = 7;
    s.mode |= SelectFirstRangeDecides;
    EXPECT_EQ(s.IsCellSelected(2, 2, &index), 1);
    EXPECT_EQ(index, 0);
}

TEST_F(SelectionTest, NoRangeEnumeratesTheActiveCellOnce)
{
    sheet.activeColumn = 3;
    sheet.activeRow = 7;
    EXPECT_EQ(Enumerate(sheet.selection), (Cells{{3, 7}}));
    int l, t, r, b;
    EXPECT_EQ(sheet.selection.SelectionBounds(l, t, r, b), 2);
    int col, row;
    EXPECT_EQ(sheet.selection.NextSelectedCell(col, row), 1);
}

TEST_F(SelectionTest, WholeRowModeGivesOneCellPerRow)
{
    GridSelection& s = sheet.selection;
    s.mode = SelectWholeRows;
    s.MouseDownGesture(4, 2, 0);
    s.DragGesture(0, 4);
    EXPECT_EQ(s.ranges[0].left, 0);
    EXPECT_EQ(s.ranges[0].right, 6);
    EXPECT_TRUE(s.IsCellSelected(5, 3));
    EXPECT_EQ(Enumerate(s), (Cells{{0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(SelectionTest, DragCanShrinkBackToTheStartCell)
{
    GridSelection& s = sheet.selection;
    s.MouseDownGesture(1, 1, 0);
    s.DragGesture(3, 4);
    s.DragGesture(1, 1);
    ASSERT_EQ(s.ranges.size(), 1u);
    EXPECT_EQ(Enumerate(s), (Cells{{1, 1}}));
    EXPECT_FALSE(spy.queued.empty());
}

TEST_F(SelectionTest, KeyboardShiftExtendsAndPlainMoveStartsAgain)
{
    GridSelection& s = sheet.selection;
    s.KeyboardMoveGesture(0, 0, false, false);
    s.KeyboardMoveGesture(0, 1, true, false);
    s.KeyboardMoveGesture(1, 1, true, false);
    EXPECT_EQ(Enumerate(s), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    s.KeyboardMoveGesture(1, 0, true, false);  // back up: the range shrinks
    EXPECT_EQ(Enumerate(s), (Cells{{0, 0}, {1, 0}}));
    s.KeyboardMoveGesture(5, 5, false, false);
    EXPECT_EQ(Enumerate(s), (Cells{{5, 5}}));
    EXPECT_EQ(sheet.activeColumn, 5);
}

TEST_F(SelectionTest, ContextClickKeepsASelectedCell)
{
    GridSelection& s = sheet.selection;
    s.StartRange(0, 0);
    s.ExtendRange(2, 2);
    s.ContextClickGesture(1, 1);
    EXPECT_EQ(Enumerate(s).size(), 9u);
    s.ContextClickGesture(4, 4);
    EXPECT_EQ(Enumerate(s), (Cells{{4, 4}}));
}

TEST_F(SelectionTest, ClearingSeveralRangesRepaintsTheGrid)
{
    GridSelection& s = sheet.selection;
    s.StartRange(0, 0);
    s.ExtendRange(1, 1);
    s.StartRange(3, 3);
    s.ExtendRange(4, 4);
    EXPECT_EQ(s.rangeCount, 2);
    s.ClearSelection();
    EXPECT_EQ(spy.wholeRepaints, 1);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.lastCol, -1);
    EXPECT_EQ(s.ExtendRange(2, 2), 1);
}

} // namespace
