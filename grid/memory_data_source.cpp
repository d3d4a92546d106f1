#include "grid/memory_data_source.h"

#include "grid/cell_properties.h"
#include "grid/compare_cells.h"
#include "grid/grid_hooks.h"

#include <algorithm>

MemoryDataSource::MemoryDataSource() = default;
MemoryDataSource::~MemoryDataSource() = default;

bool MemoryDataSource::Row::Reaches(int col) const
{
    return !cells.empty() && col >= firstColumn && col <= LastColumn();
}

CellProperties* MemoryDataSource::Row::At(int col) const
{
    return Reaches(col) ? cells[static_cast<std::size_t>(col - firstColumn)].get() : nullptr;
}

bool MemoryDataSource::RowExists(int row) const
{
    return !rows_.empty() && row >= firstRow_ && row <= LastRowIndex();
}

int MemoryDataSource::FetchCell(int col, int row, CellProperties& cell)
{
    if (!RowExists(row))
        return 1;
    const CellProperties* stored = RowAt(row).At(col);
    if (!stored)
        return 1;
    OverlayProperties(*stored, cell);
    return 0;
}

int MemoryDataSource::StoreCell(int col, int row, const CellProperties& cell)
{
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
    Row& target = RowAt(row);
    if (target.cells.empty()) {
        target.firstColumn = 0;
        target.cells.resize(1);
    }
    if (col < target.firstColumn) {
        const int extra = target.firstColumn - col;
        std::vector<std::unique_ptr<CellProperties>> front(static_cast<std::size_t>(extra));
        target.cells.insert(target.cells.begin(), std::make_move_iterator(front.begin()),
                            std::make_move_iterator(front.end()));
        target.firstColumn = col;
    }
    if (col > target.LastColumn())
        target.cells.resize(static_cast<std::size_t>(col - target.firstColumn + 1));
    auto& slot = target.cells[static_cast<std::size_t>(col - target.firstColumn)];
    if (!slot)
        slot = std::make_unique<CellProperties>();
    *slot = cell;  // exactly the set properties of `cell`
    return 0;
}

int MemoryDataSource::InsertSourceRow(int row)
{
    if (!RowExists(row))
        return 0;
    rows_.insert(rows_.begin() + (row - firstRow_), Row{});
    return 0;
}

int MemoryDataSource::RemoveSourceRow(int row)
{
    if (!RowExists(row))
        return 0;
    rows_.erase(rows_.begin() + (row - firstRow_));
    if (rows_.empty())
        firstRow_ = 0;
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
        r.cells.insert(r.cells.begin() + (col - r.firstColumn), nullptr);
        if (col < 0)
            --r.firstColumn;
    }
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
        if (col == r.LastColumn()) {
            r.cells[pos].reset();
            continue;
        }
        r.cells.erase(r.cells.begin() + static_cast<std::ptrdiff_t>(pos));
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
    r.cells[static_cast<std::size_t>(col - r.firstColumn)].reset();
    return 0;
}

int MemoryDataSource::RemoveAllCells()
{
    rows_.clear();
    firstRow_ = 0;
    return 0;
}

int MemoryDataSource::PreviousFilledCell(int& col, int row)
{
    if (!RowExists(row))
        return 1;
    const Row& r = RowAt(row);
    if (r.cells.empty())
        return 1;
    int start = col;
    if (start > r.LastColumn()) {
        start = r.LastColumn();
        if (!r.At(start))
            return 1;
    }
    for (int c = start; c >= 0; --c) {
        if (c == col)
            continue;
        const CellProperties* cell = r.At(c);
        if (cell && cell->Has(CellHasText) && !cell->text.isEmpty()) {
            col = c;
            return 0;
        }
    }
    return 1;
}

bool MemoryDataSource::Matches(const CellProperties* cell, const QString& text, int findFlags) const
{
    const QString cellText = cell && cell->Has(CellHasText) ? cell->text : QString();
    const Qt::CaseSensitivity cs = (findFlags & FindIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (findFlags & FindPartial)
        return cellText.contains(text, cs);
    return QString::compare(cellText, text, cs) == 0;
}

int MemoryDataSource::FindFirstText(const QString& text, int& col, int& row, int findFlags)
{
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
            if (step > 0 && (current.cells.empty() || c > current.LastColumn())) {
                ++r;
                c = 0;
                continue;
            }
            if (step < 0) {
                if (!current.cells.empty() && c > current.LastColumn())
                    c = current.LastColumn();
                if (current.cells.empty() || c < 0) {
                    --r;
                    c = RowExists(r) && !RowAt(r).cells.empty() ? RowAt(r).LastColumn() : -1;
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
    for (int k = 0; k < keyCount; ++k) {
        const CellProperties* x = a.At(keyColumns[k]);
        const CellProperties* y = b.At(keyColumns[k]);
        const int result = grid ? grid->CompareCells(x, y, sortFlags) : DefaultCompareCells(x, y, sortFlags);
        if (result != 0)
            return result;
    }
    return 0;
}

int MemoryDataSource::SortRowList(const int* keyColumns, int keyCount, int packed)
{
    const int firstRow = packed >> 4;
    const int sortFlags = packed & 0xF;
    if (rows_.empty() || !RowExists(firstRow))
        return 0;
    int lastRow = LastRowIndex();
    if (sortFlags & SortKeepLastRow)
        --lastRow;
    if (lastRow - firstRow + 1 < 2)
        return 0;
    // A stable merge sort: a row moves above an earlier one only when the
    // comparison puts it strictly first, which gives the same order as
    // exchanging neighbours until no pass exchanges any, in n log n steps.
    const auto begin = rows_.begin() + (firstRow - firstRow_);
    const auto end = rows_.begin() + (lastRow - firstRow_ + 1);
    std::vector<Row> work(std::make_move_iterator(begin), std::make_move_iterator(end));
    std::vector<Row> merged(work.size());
    const int flags = sortFlags & (SortDescending | SortNumeric);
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
    std::move(work.begin(), work.end(), begin);
    return 0;
}

int MemoryDataSource::SortRowListByColumn(int col, int packed)
{
    return SortRowList(&col, 1, packed);
}
