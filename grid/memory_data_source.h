#pragma once
// The in-memory store of a sheet's cells: rows of cells, addressed by row
// and column, heading cells at negative indexes.
//
// Rows exist as one contiguous run of indexes (the first row ever made is
// row 0); in each row that holds cells, the cells form one contiguous run of
// columns that includes column 0. A position inside a run may hold no cell
// (it was passed over when a further cell was stored). Whether a row or a
// position exists matters for the results of several operations.
//
// A cell keeps only the properties it sets, packed (grid/packed_cell.h), in
// one block of bytes per row (grid/packed_row.h): no allocation of its own.
// The rows' blocks come from large chunks (grid/row_block_arena.h); a row
// stored into right after the row above it is sized once, like that row.

#include "grid/data_source.h"
#include "grid/packed_row.h"
#include "grid/row_block_arena.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CellProperties;

class MemoryDataSource : public GridDataSource {
public:
    MemoryDataSource();
    ~MemoryDataSource() override;

    int AppendSourceRow() override { return 0; }
    int InsertSourceRow(int row) override;
    int AppendSourceColumn() override { return 0; }
    int InsertSourceColumn(int col) override;
    int RemoveSourceRow(int row) override;
    int RemoveSourceColumn(int col) override;
    int RemoveSourceCell(int col, int row) override;
    int RemoveAllCells() override;
    int FetchCell(int col, int row, CellProperties& cell) override;
    int StoreCell(int col, int row, const CellProperties& cell) override;
    int FindFirstText(const QString& text, int& col, int& row, int findFlags) override;
    int FindNextText(const QString& text, int& col, int& row, int findFlags) override;
    int SortRowList(const int* keyColumns, int keyCount, int packed) override;
    int SortRowListByColumn(int col, int packed) override;
    int PreviousFilledCell(int& col, int row) override;

    // Position of the last match of a search.
    int findColumn = 0;
    int findRow = 0;

    // The run of existing rows (first > last when there is none).
    int FirstRowIndex() const { return firstRow_; }
    int LastRowIndex() const { return firstRow_ + static_cast<int>(rows_.size()) - 1; }
    bool RowExists(int row) const;

    // Bytes of the blocks that hold the rows' cells.
    std::size_t HeldBytes() const { return arena_->HeldBytes(); }

private:
    using Row = PackedRow;

    Row& RowAt(int row) { return rows_[static_cast<std::size_t>(row - firstRow_)]; }
    const Row& RowAt(int row) const { return rows_[static_cast<std::size_t>(row - firstRow_)]; }
    bool Matches(const char* packed, const QString& text, int findFlags) const;
    int CompareRows(const Row& a, const Row& b, const int* keyColumns, int keyCount, int sortFlags) const;

    // Into fresh chunks, row by row, once most of the chunks' bytes are
    // left over from rows that moved.
    void CompactWhenMostlyUnused();

    // A fill goes on to `row`: the row filled before it, if it was sized
    // ahead, gives back the room it did not take, and a new row right
    // after it is sized as it.
    void MoveFillTo(int row);
    // Rows moved: the next row stored into is sized alone.
    void ForgetFillRow();

    static constexpr int NoRow = -2147483647 - 1;

    std::vector<char> packing_;  // the cell being stored, packed
    std::unique_ptr<RowBlockArena> arena_;
    std::deque<Row> rows_;
    int firstRow_ = 0;
    // The row stored into last, its shape, and whether it was sized ahead
    // from the shape of the row before it.
    int fillRow_ = NoRow;
    Row::Shape fillShape_;
    bool sizedAhead_ = false;
};
