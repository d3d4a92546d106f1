/*
 * Keeps grid cells in memory as packed bytes, in a deque of Row objects that starts at row
 * firstRow_ and takes its storage from a RowBlockArena. Storing and inserting or removing rows
 * grow, shift or shrink that deque, and several calls end by rebuilding the arena once most of it
 * is unused. StoreCell tracks a fill row so that a run of consecutive rows can be stored with the
 * previous row's shape, and calls that move or drop rows forget it first. Sorting reorders a range
 * of whole rows by key columns.
 */
#include "grid/memory_data_source.h"

#include "grid/cell_properties.h"
#include "grid/compare_cells.h"
#include "grid/grid_hooks.h"
#include "grid/packed_cell.h"

#include <algorithm>

MemoryDataSource::MemoryDataSource() : arena_(std::make_unique<RowBlockArena>()) {}
MemoryDataSource::~MemoryDataSource() = default;

// Rebuilds only when unused bytes reach live bytes plus 4 MiB. With 1 MiB live and 6 MiB held, 5
// MiB unused is not under 5 MiB, so every row is copied into a fresh arena.
void MemoryDataSource::CompactWhenMostlyUnused()
{
    constexpr std::size_t Slack = std::size_t{4} << 20;
    const std::size_t held = arena_->HeldBytes();
    const std::size_t live = arena_->LiveBytes();
    if (held - live < live + Slack)
        return;
    auto fresh = std::make_unique<RowBlockArena>();
    for (Row& r : rows_)
        r = r.CopiedInto(*fresh);
    arena_ = std::move(fresh);
}

bool MemoryDataSource::RowExists(int row) const
{
    return !rows_.empty() && row >= firstRow_ && row <= LastRowIndex();
}

int MemoryDataSource::FetchCell(int col, int row, CellProperties& cell)
{
    // 1 means no cell, both for a missing row and for an empty position, and `cell` is then left
    // untouched.
    if (!RowExists(row))
        return 1;
    const char* stored = RowAt(row).At(col);
    if (!stored)
        return 1;
    grid::OverlayPackedCell(stored, cell);
    return 0;
}

int MemoryDataSource::StoreCell(int col, int row, const CellProperties& cell)
{
    // The deque is extended at either end with empty rows until it covers `row`: storing at row -3
    // into rows 0..2 prepends three rows and sets firstRow_ to -3.
    if (rows_.empty()) {
        firstRow_ = 0;
        rows_.emplace_back();
    }
    while (row < firstRow_) {
        rows_.emplace_front();
        --firstRow_;
    }
    while (row > LastRowIndex())
        rows_.emplace_back();
    // Exactly the set properties of `cell`: what it does not set is gone.
    const std::size_t most = grid::MostPackedSize(cell);
    if (packing_.size() < most)
        packing_.resize(most);
    const std::size_t size = grid::PackCell(cell, packing_.data());
    // Storing straight after the previous fill row, into a row with no block yet, passes that
    // previous row's used shape to Store. For example, filling row 5 just after row 4 gives row 5
    // the Used() shape of row 4; otherwise Store gets an empty Shape.
    if (row != fillRow_)
        MoveFillTo(row);
    Row& target = RowAt(row);
    target.Store(*arena_, col, packing_.data(), size, sizedAhead_ ? fillShape_ : Row::Shape{});
    fillShape_ = target.Used();
    CompactWhenMostlyUnused();
    return 0;
}

// Before it leaves a row that was stored with a borrowed shape, it calls FitRoom on that row. The
// next row borrows a shape only when it directly follows the old fill row and holds no block.
void MemoryDataSource::MoveFillTo(int row)
{
    if (sizedAhead_ && RowExists(fillRow_))
        RowAt(fillRow_).FitRoom(*arena_);
    sizedAhead_ = fillRow_ != NoRow && row == fillRow_ + 1 && RowAt(row).block == nullptr;
    fillRow_ = row;
}

void MemoryDataSource::ForgetFillRow()
{
    if (sizedAhead_ && RowExists(fillRow_))
        RowAt(fillRow_).FitRoom(*arena_);
    fillRow_ = NoRow;
    sizedAhead_ = false;
}

int MemoryDataSource::InsertSourceRow(int row)
{
    if (!RowExists(row))
        return 0;
    ForgetFillRow();
    rows_.insert(rows_.begin() + (row - firstRow_), Row{});
    return 0;
}

int MemoryDataSource::RemoveSourceRow(int row)
{
    if (!RowExists(row))
        return 0;
    ForgetFillRow();
    RowAt(row).Release(*arena_);
    rows_.erase(rows_.begin() + (row - firstRow_));
    if (rows_.empty())
        firstRow_ = 0;
    CompactWhenMostlyUnused();
    return 0;
}

int MemoryDataSource::InsertSourceColumn(int col)
{
    if (rows_.empty())
        return 1;
    for (Row& r : rows_) {
        if (!r.Reaches(col))
            continue;
        // The new position comes before the one at `col`; column 0 stays
        // where it is, so a negative insert moves the columns left of it.
        r.InsertPosition(*arena_, static_cast<std::size_t>(col - r.firstColumn));
        if (col < 0)
            --r.firstColumn;
    }
    CompactWhenMostlyUnused();
    return 0;
}

int MemoryDataSource::RemoveSourceColumn(int col)
{
    if (rows_.empty())
        return 1;
    for (Row& r : rows_) {
        if (!r.Reaches(col))
            continue;
        const std::size_t pos = static_cast<std::size_t>(col - r.firstColumn);
        // A row's last column is cleared with Forget rather than erased, and firstColumn is left
        // unchanged.
        if (col == r.LastColumn()) {
            r.Forget(pos);
            continue;
        }
        r.ErasePosition(pos);
        if (col < 0)
            ++r.firstColumn;
    }
    return 0;
}

int MemoryDataSource::RemoveSourceCell(int col, int row)
{
    if (!RowExists(row) || !RowAt(row).Reaches(col))
        return 1;
    Row& r = RowAt(row);
    r.Forget(static_cast<std::size_t>(col - r.firstColumn));
    return 0;
}

int MemoryDataSource::RemoveAllCells()
{
    ForgetFillRow();
    rows_.clear();
    arena_->ReleaseAll();
    firstRow_ = 0;
    return 0;
}

int MemoryDataSource::PreviousFilledCell(int& col, int row)
{
    if (!RowExists(row))
        return 1;
    const Row& r = RowAt(row);
    if (r.HoldsNoCells())
        return 1;
    // Searches left from `col`, excluding it, down to column 0, for a cell whose text is not
    // empty. Past the row's end the search starts at the last column, and only if that column
    // holds a cell: with columns 0..3 and col 7 it checks 3, 2, 1 and 0.
    int start = col;
    if (start > r.LastColumn()) {
        start = r.LastColumn();
        if (!r.At(start))
            return 1;
    }
    for (int c = start; c >= 0; --c) {
        if (c == col)
            continue;
        const char* cell = r.At(c);
        if (cell && !grid::PackedTextIsEmpty(cell)) {
            col = c;
            return 0;
        }
    }
    return 1;
}

bool MemoryDataSource::Matches(const char* packed, const QString& text, int findFlags) const
{
    // A position that holds no cell matches nothing, not even the empty
    // text; a cell without text reads as the empty text.
    if (!packed)
        return false;
    const QString cellText = grid::PackedText(packed);
    const Qt::CaseSensitivity cs = (findFlags & FindIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (findFlags & FindPartial)
        return cellText.contains(text, cs);
    return QString::compare(cellText, text, cs) == 0;
}

int MemoryDataSource::FindFirstText(const QString& text, int& col, int& row, int findFlags)
{
    // Each start is one step before the first position, because FindNextText steps before it
    // checks. Along rows, column -1 of row 0 becomes column 0; down a column, row -1 becomes row 0
    // of the caller's column.
    if (findFlags & FindAlongRows) {
        col = -1;
        row = 0;
    } else {
        row = -1;
    }
    return FindNextText(text, col, row, findFlags);
}

int MemoryDataSource::FindNextText(const QString& text, int& col, int& row, int findFlags)
{
    const bool alongRows = (findFlags & FindAlongRows) != 0;
    const int step = (findFlags & FindBackward) ? -1 : 1;
    // Along rows, a forward search goes right and then to column 0 of the next row, and a backward
    // search goes left and then to the last column of the previous row. Down a column, rows that
    // don't reach the column are skipped.
    int c = col;
    int r = row;
    if (alongRows)
        c += step;
    else
        r += step;
    for (;;) {
        // A backward search ends at the first data row.
        if (!RowExists(r) || (step < 0 && r < 0))
            return 1;
        const Row& current = RowAt(r);
        if (alongRows) {
            if (step > 0 && (current.HoldsNoCells() || c > current.LastColumn())) {
                ++r;
                c = 0;
                continue;
            }
            if (step < 0) {
                if (!current.HoldsNoCells() && c > current.LastColumn())
                    c = current.LastColumn();
                if (current.HoldsNoCells() || c < 0) {
                    --r;
                    c = RowExists(r) && !RowAt(r).HoldsNoCells() ? RowAt(r).LastColumn() : -1;
                    continue;
                }
            }
        } else if (!current.Reaches(c)) {
            r += step;
            continue;
        }
        if (Matches(current.At(c), text, findFlags)) {
            findColumn = c;
            findRow = r;
            col = c;
            row = r;
            return 0;
        }
        if (alongRows)
            c += step;
        else
            r += step;
    }
}

int MemoryDataSource::CompareRows(const Row& a, const Row& b, const int* keyColumns, int keyCount, int sortFlags) const
{
    // Key columns are compared in order and the first nonzero result decides. A missing cell is
    // passed as null, and the grid's CompareCells is used when a grid is set.
    for (int k = 0; k < keyCount; ++k) {
        const char* packedX = a.At(keyColumns[k]);
        const char* packedY = b.At(keyColumns[k]);
        CellProperties cellX, cellY;
        if (packedX)
            grid::OverlayPackedCell(packedX, cellX);
        if (packedY)
            grid::OverlayPackedCell(packedY, cellY);
        const CellProperties* x = packedX ? &cellX : nullptr;
        const CellProperties* y = packedY ? &cellY : nullptr;
        const int result = grid ? grid->CompareCells(x, y, sortFlags) : DefaultCompareCells(x, y, sortFlags);
        if (result != 0)
            return result;
    }
    return 0;
}

int MemoryDataSource::SortRowList(const int* keyColumns, int keyCount, int packed)
{
    // The first row sits above the four low bits that hold the flags: packed 0x35 gives first row
    // 3 and flags 5.
    const int firstRow = packed >> 4;
    const int sortFlags = packed & 0xF;
    if (rows_.empty() || !RowExists(firstRow))
        return 0;
    int lastRow = LastRowIndex();
    if (sortFlags & SortKeepLastRow)
        --lastRow;
    if (lastRow - firstRow + 1 < 2)
        return 0;
    ForgetFillRow();
    // A stable merge sort: a row moves above an earlier one only when the
    // comparison puts it strictly first, which gives the same order as
    // exchanging neighbours until no pass exchanges any, in n log n steps.
    const auto begin = rows_.begin() + (firstRow - firstRow_);
    const auto end = rows_.begin() + (lastRow - firstRow_ + 1);
    std::vector<Row> work(std::make_move_iterator(begin), std::make_move_iterator(end));
    std::vector<Row> merged(work.size());
    const int flags = sortFlags & (SortDescending | SortNumeric);
    // Bottom-up passes merge runs of width 1, 2, 4 and so on, and each pass's output becomes the
    // next pass's input. Five rows take passes of width 1, 2 and 4.
    for (std::size_t width = 1; width < work.size(); width *= 2) {
        for (std::size_t lo = 0; lo < work.size(); lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, work.size());
            const std::size_t hi = std::min(lo + 2 * width, work.size());
            std::size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi) {
                if (CompareRows(work[i], work[j], keyColumns, keyCount, flags) > 0)
                    merged[out++] = std::move(work[j++]);
                else
                    merged[out++] = std::move(work[i++]);
            }
            while (i < mid)
                merged[out++] = std::move(work[i++]);
            while (j < hi)
                merged[out++] = std::move(work[j++]);
        }
        work.swap(merged);
    }
    // The sorted rows are moved back over the range they were taken from, and rows outside that
    // range keep their places.
    std::move(work.begin(), work.end(), begin);
    return 0;
}

int MemoryDataSource::SortRowListByColumn(int col, int packed)
{
    return SortRowList(&col, 1, packed);
}
