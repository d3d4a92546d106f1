// Heading sizes, the rectangles of heading cells and moving columns.

#include "grid/cell_grid.h"

#include "grid/grid_sheet_state.h"
#include "grid/heading_wnds.h"

#include <algorithm>

// The last heading row takes whatever height the other rows leave of topHeadingHeight, clamped at
// zero. For example, height 60 with rows 20, 15 and x sets x to 25. A remainder above
// MaxHeadingSize leaves that row as it was.
void CellGrid::FitTopHeadingRows()
{
    GridSheetState& s = *currentSheet;
    const int count = static_cast<int>(s.topHeadingRowHeights.size());
    if (count > 0) {
        int others = 0;
        for (int k = 0; k < count - 1; ++k)
            others += s.topHeadingRowHeights[static_cast<std::size_t>(k)];
        const int rest = std::max(0, s.topHeadingHeight - others);
        if (rest <= MaxHeadingSize)
            s.topHeadingRowHeights[static_cast<std::size_t>(count - 1)] = rest;
    }
    topHeading->update();
}

void CellGrid::FitSideHeadingColumns()
{
    GridSheetState& s = *currentSheet;
    const int count = static_cast<int>(s.sideHeadingWidths.size());
    if (count > 0) {
        int others = 0;
        for (int k = 0; k < count - 1; ++k)
            others += s.sideHeadingWidths[static_cast<std::size_t>(k)];
        const int rest = std::max(0, s.sideHeadingWidth - others);
        int& leftmost = s.sideHeadingWidths[static_cast<std::size_t>(count - 1)];
        // The last width entry is written only when it changes. With a single heading column, the
        // whole side heading width is also set through SetSideHeadingWidth.
        if (rest <= MaxHeadingSize && leftmost != rest) {
            leftmost = rest;
            if (count == 1)
                SetSideHeadingWidth(rest);
        }
    }
    sideHeading->update();
}

namespace {

// Heading rows have indices from -topHeadingRowCount up to -1, so a row's top is the sum of the
// heights of the heading rows before it.
int HeadingRowTop(const GridSheetState& s, int row)
{
    int y = 0;
    for (int r = -s.topHeadingRowCount; r < row; ++r)
        y += s.HeadingRowHeight(r);
    return y;
}

int HeadingColumnLeft(const GridSheetState& s, int col)
{
    int x = 0;
    for (int c = -s.sideHeadingColumnCount; c < col; ++c)
        x += s.HeadingColumnWidth(c);
    return x;
}

int ColumnRight(const CellGrid& grid, const GridSheetState& s, int col)
{
    // A column between the locked ones and leftColumn is scrolled off, so it adds no width and its
    // right edge equals its left.
    const bool scrolledAway = col >= s.lockedColumns && col < s.leftColumn;
    return grid.ColumnLeft(col) + (scrolledAway ? 0 : s.ColumnWidth(col));
}

int RowBottom(const CellGrid& grid, const GridSheetState& s, int row)
{
    const bool scrolledAway = row >= s.lockedRows && row < s.topRow;
    return grid.RowTop(row) + (scrolledAway ? 0 : s.RowHeight(row));
}

} // namespace

GridRect CellGrid::TopHeadingCellRect(int row, int col)
{
    const GridSheetState& s = *currentSheet;
    int lastCol = col, lastRow = row;
    // MergeExtent returns 0 when it fills in the last column and row of a join; any other result
    // falls back to the single cell.
    if (s.joinsEnabled && MergeExtent(col, row, lastCol, lastRow) != 0) {
        lastCol = col;
        lastRow = row;
    }
    const int bottom = HeadingRowTop(s, lastRow) + s.HeadingRowHeight(lastRow);
    return GridRect{ColumnLeft(col), HeadingRowTop(s, row), ColumnRight(*this, s, lastCol), bottom};
}

GridRect CellGrid::SideHeadingCellRect(int row, int col)
{
    const GridSheetState& s = *currentSheet;
    int lastCol = col, lastRow = row;
    if (s.joinsEnabled && MergeExtent(col, row, lastCol, lastRow) != 0) {
        lastCol = col;
        lastRow = row;
    }
    const int right = HeadingColumnLeft(s, lastCol) + s.HeadingColumnWidth(lastCol);
    return GridRect{HeadingColumnLeft(s, col), RowTop(row), right, RowBottom(*this, s, lastRow)};
}

int CellGrid::CellBounds(int& row, GridRect& rect, int& col)
{
    const GridSheetState& s = *currentSheet;
    int lastCol = col, lastRow = row;
    // Unlike the heading rectangles, this one spans a join only when joins are enabled and
    // MergeExtent succeeds.
    if (!s.joinsEnabled || MergeExtent(col, row, lastCol, lastRow) != 0) {
        lastCol = col;
        lastRow = row;
    }
    rect = GridRect{ColumnLeft(col), RowTop(row), ColumnRight(*this, s, lastCol), RowBottom(*this, s, lastRow)};
    return 0;
}

int CellGrid::ColumnLeft(int col) const
{
    const GridSheetState& s = *currentSheet;
    if (col <= 0)
        return 0;
    int x = 0;
    // Locked columns are laid out from x 0. A later column starts after the locked block and
    // counts only the scrolled columns from leftColumn, so a column before leftColumn gets exactly
    // the locked width.
    if (col < s.lockedColumns) {
        for (int c = 0; c < col; ++c)
            x += s.ColumnWidth(c);
        return x;
    }
    x = s.lockedColumnsWidth;
    for (int c = s.leftColumn; c < col; ++c)
        x += s.ColumnWidth(c);
    return x;
}

int CellGrid::RowTop(int row) const
{
    const GridSheetState& s = *currentSheet;
    if (row <= 0)
        return 0;
    if (row < s.lockedRows) {
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += s.RowHeight(r);
        return y;
    }
    // Rows up to topRow start at the locked height. With uniform heights the top is computed
    // without a loop: locked 40, topRow 10, height 20 and row 13 give 40 + 3 × 20 = 100.
    if (row <= s.topRow)
        return s.lockedRowsHeight;
    if (s.uniformRowHeights)
        return s.lockedRowsHeight + (row - s.topRow) * s.defaultRowHeight;
    int y = s.lockedRowsHeight;
    for (int r = s.topRow; r < row; ++r)
        y += s.RowHeight(r);
    return y;
}

int CellGrid::MoveColumn(int from, int to)
{
    GridSheetState& s = *currentSheet;
    // Both indices must lie within columnCount and within the stored columns; otherwise the result
    // is 1 and nothing moves.
    const int count = std::min(s.columnCount, static_cast<int>(s.columns.size()));
    if (from < 0 || from >= count || to < 0 || to >= count)
        return 1;
    const auto first = s.columns.begin();
    // The rotation shifts the columns in between by one place. Moving 1 to 3 turns A B C D into A
    // C D B.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
    // The locked width and the scroll limit depend on column order, so both are recomputed after
    // the move.
    UpdateLockedColumnsWidth();
    UpdateMaxLeftColumn();
    return 0;
}
