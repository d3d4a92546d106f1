#pragma once
// The row shape the memory store had before its rows were sized once from
// arena chunks, kept here only so that the cell benchmark can measure both
// in one run: every row two vectors (the positions' offsets, the packed
// cells' bytes), each grown by a quarter as cells arrive. Stores and
// fetches only, enough to fill a worksheet and read it back.

#include "grid/cell_properties.h"
#include "grid/data_source.h"
#include "grid/packed_cell.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class VectorRowStore : public GridDataSource {
public:
    int FetchCell(int col, int row, CellProperties& cell) override
    {
        if (rows_.empty() || row < firstRow_ || row > LastRow())
            return 1;
        const char* stored = RowAt(row).At(col);
        if (!stored)
            return 1;
        grid::OverlayPackedCell(stored, cell);
        return 0;
    }

    int StoreCell(int col, int row, const CellProperties& cell) override
    {
        if (rows_.empty()) {
            firstRow_ = 0;
            rows_.emplace_back();
        }
        while (row < firstRow_) {
            rows_.emplace_front();
            --firstRow_;
        }
        while (row > LastRow())
            rows_.emplace_back();
        Row& target = RowAt(row);
        if (target.offsets.empty()) {
            target.firstColumn = 0;
            target.offsets.assign(1, Row::NoCell);
        }
        if (col < target.firstColumn) {
            target.offsets.insert(target.offsets.begin(), static_cast<std::size_t>(target.firstColumn - col),
                                  Row::NoCell);
            target.firstColumn = col;
        }
        if (col > target.LastColumn()) {
            const std::size_t extra = static_cast<std::size_t>(col - target.LastColumn());
            MakeRoom(target.offsets, extra, 2);
            target.offsets.insert(target.offsets.end(), extra, Row::NoCell);
        }
        packing_.clear();
        grid::AppendPackedCell(cell, packing_);
        target.Store(col, packing_);
        return 0;
    }

private:
    template <typename T>
    static void MakeRoom(std::vector<T>& v, std::size_t more, std::size_t spare)
    {
        const std::size_t need = v.size() + more;
        if (need > v.capacity())
            v.reserve(need + need / 4 + spare);
    }

    struct Row {
        static constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

        int firstColumn = 0;
        std::vector<std::uint32_t> offsets;
        std::vector<char> bytes;
        std::size_t unusedBytes = 0;

        int LastColumn() const { return firstColumn + static_cast<int>(offsets.size()) - 1; }
        const char* At(int col) const
        {
            if (offsets.empty() || col < firstColumn || col > LastColumn())
                return nullptr;
            const std::uint32_t offset = offsets[static_cast<std::size_t>(col - firstColumn)];
            return offset == NoCell ? nullptr : bytes.data() + offset;
        }
        void Store(int col, const std::vector<char>& packed)
        {
            std::uint32_t& offset = offsets[static_cast<std::size_t>(col - firstColumn)];
            if (offset != NoCell)
                unusedBytes += grid::PackedSize(bytes.data() + offset);
            offset = NoCell;
            PackAgainWhenMostlyUnused();
            MakeRoom(bytes, packed.size(), 16);
            offsets[static_cast<std::size_t>(col - firstColumn)] = static_cast<std::uint32_t>(bytes.size());
            bytes.insert(bytes.end(), packed.begin(), packed.end());
        }
        void PackAgainWhenMostlyUnused()
        {
            if (unusedBytes < 64 || unusedBytes * 2 < bytes.size())
                return;
            std::vector<char> kept;
            kept.reserve(bytes.size() - unusedBytes);
            for (std::uint32_t& offset : offsets) {
                if (offset == NoCell)
                    continue;
                const char* cell = bytes.data() + offset;
                offset = static_cast<std::uint32_t>(kept.size());
                kept.insert(kept.end(), cell, cell + grid::PackedSize(cell));
            }
            bytes.swap(kept);
            unusedBytes = 0;
        }
    };

    int LastRow() const { return firstRow_ + static_cast<int>(rows_.size()) - 1; }
    Row& RowAt(int row) { return rows_[static_cast<std::size_t>(row - firstRow_)]; }

    std::vector<char> packing_;
    std::deque<Row> rows_;
    int firstRow_ = 0;
};
