// The cell, row and column operations of the grid.

#include "grid/cell_grid.h"

#include "grid/cell_resolution.h"
#include "grid/data_source.h"
#include "grid/grid_sheet_state.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

// Clears the flags first, so afterwards only what the column's data source fills in counts as
// present. Returns 1 for a column past the last one or one without a source; otherwise it returns
// whatever FetchCell returns, with the grid column translated to the source's own column.
int CellGrid::ReadCell(int col, int row, CellProperties& cell)
{
    GridSheetState& s = *currentSheet;
    if (col >= s.columnCount)
        return 1;
    cell.flags = 0;
    GridDataSource* source = s.SourceOf(col);
    if (!source)
        return 1;
    return source->FetchCell(s.SourceColumnOf(col), row, cell);
}

// Unlike ReadCell, this goes through ResolveCell with the current sheet and this grid rather than
// asking the column's data source directly.
int CellGrid::ReadCellResolved(int col, int row, CellProperties& cell)
{
    return ResolveCell(*currentSheet, *this, col, row, cell);
}

int CellGrid::WriteCell(int col, int row, CellProperties& cell)
{
    // The hook runs before the range checks, so it sees every write, including ones that are then
    // dropped, and it can change the cell before it is stored.
    NotifyCellWrite(col, row, cell);
    GridSheetState& s = *currentSheet;
    if (col >= s.columnCount)
        return 1;
    GridDataSource* source = s.SourceOf(col);
    if (!source)
        return 1;
    // The store result is not passed on; a write that reaches a source always reports 0.
    source->StoreCell(s.SourceColumnOf(col), row, cell);
    return 0;
}

// This is a read-modify-write through the shared scratchCell, so the cell's other properties
// survive and anything a caller kept in scratchCell is overwritten. Read and write failures are
// ignored and the result is always 0.
int CellGrid::SetCellText(int col, int row, const QString& text)
{
    ReadCell(col, row, scratchCell);
    scratchCell.text = text;
    scratchCell.flags |= CellHasText | CellHasDataType;
    scratchCell.dataType = CellDataText;
    WriteCell(col, row, scratchCell);
    return 0;
}

int CellGrid::SetCellTypeId(int col, int row, int id)
{
    ReadCell(col, row, scratchCell);
    scratchCell.cellTypeId = id;
    scratchCell.flags |= CellHasCellTypeId;
    WriteCell(col, row, scratchCell);
    return 0;
}

// Every cell of the range stores its offset back to the top-left origin. For the range
// (2,3)-(4,5), cell (4,5) gets joinCols -2 and joinRows -2. The origin itself is then rewritten
// with joinOrigin 1 and the extent, here 2 and 2.
int CellGrid::MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    const GridSheetState& s = *currentSheet;
    if (lastCol < firstCol || lastRow < firstRow)
        return 1;
    // Heading cells may start the range (down to the negative heading counts), but the range may
    // not end past the last data row or column.
    if (lastCol >= s.columnCount || lastRow >= s.rowCount || firstCol < -s.sideHeadingColumnCount
        || firstRow < -s.topHeadingRowCount)
        return 1;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            ReadCell(c, r, scratchCell);
            scratchCell.flags |= CellHasJoin;
            scratchCell.joinOrigin = 0;
            scratchCell.joinRows = firstRow - r;
            scratchCell.joinCols = firstCol - c;
            WriteCell(c, r, scratchCell);
        }
    }
    // The loop above also wrote the origin with zero offsets; this second pass replaces them with
    // the extent.
    ReadCell(firstCol, firstRow, scratchCell);
    scratchCell.flags |= CellHasJoin;
    scratchCell.joinOrigin = 1;
    scratchCell.joinRows = lastRow - firstRow;
    scratchCell.joinCols = lastCol - firstCol;
    WriteCell(firstCol, firstRow, scratchCell);
    return 0;
}

// Moves row and col to the origin of their merged block. A member at (4,5) with offsets -2,-2
// becomes (2,3), and scratch ends up holding the origin's resolved cell. Returns 1 when the sheet
// has joins switched off and 2 for a cell that is not merged.
int CellGrid::MergeOrigin(CellProperties& scratch, int& row, int& col)
{
    if (!currentSheet->joinsEnabled)
        return 1;
    ReadCellResolved(col, row, scratch);
    if (!scratch.IsJoined())
        return 2;
    if (scratch.joinOrigin == 0) {
        row += scratch.joinRows;
        col += scratch.joinCols;
        ReadCellResolved(col, row, scratch);
    }
    return 0;
}

// Turns col and row into the block's origin and lastCol and lastRow into its far corner, so origin
// (2,3) with extent 2,2 gives (4,5). If the cell an offset points at is not merged, the block
// collapses to that single cell. This reads through ReadCell, not the resolved path.
int CellGrid::MergeExtent(int& col, int& row, int& lastCol, int& lastRow)
{
    if (!currentSheet->joinsEnabled)
        return 1;
    scratchCell.flags = 0;
    ReadCell(col, row, scratchCell);
    if (!scratchCell.IsJoined())
        return 2;
    if (scratchCell.joinOrigin == 0) {
        col += scratchCell.joinCols;
        row += scratchCell.joinRows;
        scratchCell.flags = 0;
        ReadCell(col, row, scratchCell);
        if (!scratchCell.IsJoined()) {
            lastCol = col;
            lastRow = row;
            return 0;
        }
    }
    lastCol = col + scratchCell.joinCols;
    lastRow = row + scratchCell.joinRows;
    return 0;
}

int CellGrid::RegisterCellType(CellType* type)
{
    // A result of -1 means no slot was taken; otherwise the slot index becomes the type's id, and
    // that id is what cells store in cellTypeId.
    const int index = AddSlotEntry(cellTypes, nullptr, type, 0);
    if (index != -1) {
        type->grid = this;
        type->typeId = index;
    }
    return index;
}

CellType* CellGrid::CellTypeOf(const CellProperties& cell)
{
    // Ids of 0 or below, and ids with no registered object, fall back to the grid's normal type.
    if (cell.Has(CellHasCellTypeId) && cell.cellTypeId > 0) {
        if (auto* type = static_cast<CellType*>(cellTypes.ObjectAt(cell.cellTypeId)))
            return type;
    }
    return &normalType;
}

CellType* CellGrid::CellTypeAt(int col, int row)
{
    ReadCellResolved(col, row, scratchCell);
    return CellTypeOf(scratchCell);
}

int CellGrid::SetRowCount(int count, int repaint)
{
    if (count < 0)
        return 1;
    GridSheetState& s = *currentSheet;
    // Past MaxRowsWithOwnHeights the per-row heights are dropped and the sheet switches to uniform
    // heights. Nothing here switches it back when the count later shrinks.
    if (count > MaxRowsWithOwnHeights && !s.uniformRowHeights) {
        s.rowHeights.clear();
        s.rowHeights.shrink_to_fit();
        s.uniformRowHeights = 1;
    }
    s.rowCount = count;
    // Resizing keeps existing heights; new rows get the default height.
    if (!s.uniformRowHeights)
        s.rowHeights.resize(static_cast<std::size_t>(count), s.defaultRowHeight);
    // The top row is clamped to the new count first, and a change there announces a move before
    // the active row is clamped. Example: active row 9 with a count of 5 leaves the active row at
    // 4. A count of 0 leaves it at -1.
    const int oldTop = s.topRow;
    UpdateMaxTopRow();
    if (s.topRow != oldTop)
        AfterCellMove();
    if (s.activeRow >= count) {
        s.activeRow = count - 1;
        s.previousActiveRow = count - 1;
        s.cursorRow = count - 1;
    }
    if (s.cursorRow >= count)
        s.cursorRow = count - 1;
    UpdateLockedRowsHeight();
    // A grid that gains rows while it has no active row gets row 0 as its active row.
    if (s.activeRow < 0 && count > 0)
        MoveCurrentRowTo(0);
    if (repaint)
        RepaintAllParts();
    return 0;
}

int CellGrid::InsertGridRow(int row)
{
    GridSheetState& s = *currentSheet;
    // A position at or past the end appends instead of inserting. The grid's row count only grows
    // when the source reports 0, and the source's result is returned as it is.
    const int result = row < s.rowCount ? s.dataSource->InsertSourceRow(row) : s.dataSource->AppendSourceRow();
    if (result == 0)
        SetRowCount(s.rowCount + 1, 1);
    return result;
}

int CellGrid::AppendGridRow()
{
    GridSheetState& s = *currentSheet;
    const int result = s.dataSource->AppendSourceRow();
    if (result == 0)
        SetRowCount(s.rowCount + 1, 1);
    return result;
}

int CellGrid::DeleteGridRow(int row)
{
    GridSheetState& s = *currentSheet;
    if (row < 0 || row >= s.rowCount)
        return 1;
    const int result = s.dataSource->RemoveSourceRow(row);
    if (result == 0)
        SetRowCount(s.rowCount - 1, 1);
    return result;
}

int CellGrid::SetColumnCount(int count, int repaint)
{
    if (count < 0 || count > MaxColumnCount)
        return 1;
    GridSheetState& s = *currentSheet;
    const int old = static_cast<int>(s.columns.size());
    s.columns.resize(static_cast<std::size_t>(count));
    // Only new columns are initialised; existing ones keep their width, source and default cell.
    // Each new column starts on the sheet's source, at the same source column as its grid index,
    // with its own copy of the data default cell.
    for (int j = old; j < count; ++j) {
        GridColumn& column = s.columns[static_cast<std::size_t>(j)];
        column.width = s.defaultColumnWidth;
        column.dataSource = s.dataSource;
        column.columnDefaultCell = std::make_unique<CellProperties>(s.dataDefaultCell);
        column.sourceColumn = j;
    }
    s.columnCount = count;
    UpdateMaxLeftColumn();
    if (s.activeColumn >= count) {
        s.activeColumn = count - 1;
        s.cursorColumn = count - 1;
    }
    UpdateLockedColumnsWidth();
    if (s.activeColumn < 0 && count > 0)
        MoveCurrentColumnTo(0);
    if (repaint)
        RepaintAllParts();
    return 0;
}

int CellGrid::SetColumnWidth(int col, int width)
{
    GridSheetState& s = *currentSheet;
    // Negative columns are side heading columns and are handled there.
    if (col < 0)
        return SetSideHeadingColumnWidth(col, width);
    if (col >= s.columnCount)
        return 1;
    s.columns[static_cast<std::size_t>(col)].width = width;
    // Only locked columns change the locked width, so only they trigger the recount. There is no
    // relayout here.
    if (col < s.lockedColumns)
        UpdateLockedColumnsWidth();
    return 0;
}

int CellGrid::FitColumnsToContent(int firstCol, int lastCol, int rowLimit, int includeHeadings)
{
    GridSheetState& s = *currentSheet;
    if (firstCol < -s.sideHeadingColumnCount)
        return 1;
    if (lastCol >= s.columnCount)
        return 2;
    if (lastCol < firstCol)
        return 3;
    // Every width starts at 3, which is the smallest width the fit can produce. Merged cells are
    // skipped, so they never widen a column.
    std::vector<int> widths(static_cast<std::size_t>(lastCol - firstCol + 1), 3);
    CellProperties cell;
    auto measureRow = [&](int row) {
        for (int c = firstCol; c <= lastCol; ++c) {
            ReadCellResolved(c, row, cell);
            if (cell.IsJoined())
                continue;
            QSize size;
            CellTypeOf(cell)->MeasureCell(size, cell);
            int& w = widths[static_cast<std::size_t>(c - firstCol)];
            w = std::max(w, size.width());
        }
    };
    if (includeHeadings == 1) {
        for (int r = -s.topHeadingRowCount; r < 0; ++r)
            measureRow(r);
    }
    int measured = 0;
    for (int r = 0; r < s.rowCount && measured < rowLimit; ++r) {
        // Rows scrolled out between the locked part and the top row are jumped over, and rowLimit
        // counts only measured rows. With 2 locked rows, top row 10 and a limit of 5, rows 0, 1,
        // 10, 11 and 12 are measured.
        if (r == s.lockedRows && r < s.topRow)
            r = s.topRow;
        if (r >= s.rowCount)
            break;
        measureRow(r);
        ++measured;
    }
    for (int c = firstCol; c <= lastCol; ++c) {
        const int w = widths[static_cast<std::size_t>(c - firstCol)];
        if (c >= 0) {
            s.columns[static_cast<std::size_t>(c)].width = w;
            continue;
        }
        // Heading column -1 is stored at index 0. A measured heading width is applied only when it
        // lies within 0..MaxHeadingSize and differs from the stored one. With a single heading
        // column, the whole side heading width follows it.
        const std::size_t k = static_cast<std::size_t>(-c - 1);
        if (w >= 0 && w <= MaxHeadingSize && s.sideHeadingWidths[k] != w) {
            s.sideHeadingWidths[k] = w;
            if (s.sideHeadingColumnCount == 1)
                SetSideHeadingWidth(w);
        }
    }
    UpdateLockedColumnsWidth();
    LayoutChildren();
    return 0;
}

int CellGrid::SortRowsByColumn(int col, int packed)
{
    GridSheetState& s = *currentSheet;
    const int key = s.SourceColumnOf(col);
    // A one-key sort on the column's source column; packed is passed through unchanged. Returns 1
    // without a data source.
    return s.dataSource ? s.dataSource->SortRowList(&key, 1, packed) : 1;
}

int CellGrid::SelectRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    GridSheetState& s = *currentSheet;
    // The range is recorded only on multi-selection sheets, but it is redrawn either way.
    if (s.multiSelection) {
        s.selection.StartRange(firstCol, firstRow);
        s.selection.ExtendRange(lastCol, lastRow);
    }
    QueueCellRedraw(firstCol, firstRow, lastCol, lastRow);
    return 0;
}

int CellGrid::SetTopHeadingHeight(int height)
{
    if (height < 0 || height > MaxHeadingSize)
        return 1;
    GridSheetState& s = *currentSheet;
    s.topHeadingHeight = height;
    // The heading rows are rescaled in proportion to the new total, rounded to the nearest pixel.
    // Rows of 10 and 30 with a new height of 60 become 15 and 45. Rounding can make the rows add
    // up to a pixel off the total, and an all-zero set of rows stays as it is.
    int sum = 0;
    for (int h : s.topHeadingRowHeights)
        sum += h;
    if (sum > 0) {
        for (int& h : s.topHeadingRowHeights)
            h = static_cast<int>(static_cast<double>(height) / sum * h + 0.5);
    }
    LayoutChildren();
    return 0;
}

int CellGrid::SetSideHeadingWidth(int width)
{
    if (width < 0 || width > MaxHeadingSize)
        return 1;
    GridSheetState& s = *currentSheet;
    s.sideHeadingWidth = width;
    // The side heading columns are rescaled the same way as the top heading rows.
    int sum = 0;
    for (int w : s.sideHeadingWidths)
        sum += w;
    if (sum > 0) {
        for (int& w : s.sideHeadingWidths)
            w = static_cast<int>(static_cast<double>(width) / sum * w + 0.5);
    }
    LayoutChildren();
    return 0;
}

int CellGrid::SetSideHeadingColumnWidth(int col, int width)
{
    GridSheetState& s = *currentSheet;
    // Only -1 down to minus the heading column count are accepted, with -1 stored at index 0.
    if (col >= 0 || -col > s.sideHeadingColumnCount)
        return 1;
    if (width < 0 || width > MaxHeadingSize)
        return 2;
    int& stored = s.sideHeadingWidths[static_cast<std::size_t>(-col - 1)];
    if (stored != width) {
        stored = width;
        if (s.sideHeadingColumnCount == 1)
            SetSideHeadingWidth(width);
    }
    return 0;
}
