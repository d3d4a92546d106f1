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
// one block of bytes per row: no allocation of its own.

#include "grid/data_source.h"

#include <cstddef>
#include <cstdint>
#include <deque>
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

private:
    // One row's cells, packed one after another in `bytes`; `offsets` has
    // one entry a position from `firstColumn` on, NoCell where a position
    // holds no cell. A cell stored over leaves its old bytes unused until
    // the row is packed again.
    struct Row {
        static constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

        int firstColumn = 0;
        std::vector<std::uint32_t> offsets;
        std::vector<char> bytes;
        std::size_t unusedBytes = 0;

        bool Reaches(int col) const;
        int LastColumn() const { return firstColumn + static_cast<int>(offsets.size()) - 1; }
        bool HoldsNoCells() const { return offsets.empty(); }
        // The packed cell at `col`, null for none.
        const char* At(int col) const;
        void Store(int col, const std::vector<char>& packed);
        void Forget(std::size_t position);
        void PackAgainWhenMostlyUnused();
    };

    Row& RowAt(int row) { return rows_[static_cast<std::size_t>(row - firstRow_)]; }
    const Row& RowAt(int row) const { return rows_[static_cast<std::size_t>(row - firstRow_)]; }
    bool Matches(const char* packed, const QString& text, int findFlags) const;
    int CompareRows(const Row& a, const Row& b, const int* keyColumns, int keyCount, int sortFlags) const;

    std::vector<char> packing_;  // the cell being stored, packed
    std::deque<Row> rows_;
    int firstRow_ = 0;
};
