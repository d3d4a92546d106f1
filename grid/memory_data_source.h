#pragma once
// The in-memory store of a sheet's cells: rows of cells, addressed by row
// and column, heading cells at negative indexes.
//
// Rows exist as one contiguous run of indexes (the first row ever made is
// row 0); in each row that holds cells, the cells form one contiguous run of
// columns that includes column 0. A position inside a run may hold no cell
// (it was passed over when a further cell was stored). Whether a row or a
// position exists matters for the results of several operations.

#include "grid/data_source.h"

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

private:
    struct Row {
        int firstColumn = 0;
        std::vector<std::unique_ptr<CellProperties>> cells;

        bool Reaches(int col) const;
        int LastColumn() const { return firstColumn + static_cast<int>(cells.size()) - 1; }
        CellProperties* At(int col) const;
    };

    Row& RowAt(int row) { return rows_[static_cast<std::size_t>(row - firstRow_)]; }
    const Row& RowAt(int row) const { return rows_[static_cast<std::size_t>(row - firstRow_)]; }
    bool Matches(const CellProperties* cell, const QString& text, int findFlags) const;
    int CompareRows(const Row& a, const Row& b, const int* keyColumns, int keyCount, int sortFlags) const;

    std::deque<Row> rows_;
    int firstRow_ = 0;
};
