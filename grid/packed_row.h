#pragma once
// One row of a memory store: a run of positions from `firstColumn` on, each
// holding a packed cell (grid/packed_cell.h) or none, all in one block of
// an arena: the positions' offsets first, then the cells' bytes.
//
// A row is a handle: copying it copies the reference to its block, and its
// block goes back to the arena only through Release.
//
// A cell stored over is rewritten where it is when the new one is no
// longer; otherwise its old bytes stay unused until the row is packed
// again. A row is sized once from the shape it is given (the previous
// row's, in a fill); at the end of its arena chunk it grows or gives back
// room by exactly what it needs, elsewhere it moves and takes a quarter
// more.

#include <cstddef>
#include <cstdint>

class RowBlockArena;

struct PackedRow {
    // How much a row holds: the room a new row starts with.
    struct Shape {
        std::uint32_t positions = 0;
        std::uint32_t bytes = 0;
    };

    static constexpr std::uint32_t NoCell = 0xFFFFFFFFu;

    char* block = nullptr;
    int firstColumn = 0;
    std::uint32_t positions = 0;
    std::uint32_t positionRoom = 0;
    std::uint32_t bytesUsed = 0;
    std::uint32_t byteRoom = 0;
    std::uint32_t unusedBytes = 0;

    bool HoldsNoCells() const { return positions == 0; }
    int LastColumn() const { return firstColumn + static_cast<int>(positions) - 1; }
    bool Reaches(int col) const { return positions > 0 && col >= firstColumn && col <= LastColumn(); }
    Shape Used() const { return {positions, bytesUsed}; }

    // The packed cell at `col`, null for none.
    const char* At(int col) const;

    // Stores the packed cell of `size` bytes at `col`, first making the
    // run of positions reach `col` (from column 0 in a row without cells).
    // A row without a block takes the room of `start`.
    void Store(RowBlockArena& arena, int col, const char* packed, std::size_t size, Shape start);
    // Leaves the position without a cell.
    void Forget(std::size_t position);
    // A new empty position before the one at `position`.
    void InsertPosition(RowBlockArena& arena, std::size_t position);
    // The position taken out; the ones after it move down.
    void ErasePosition(std::size_t position);
    // The room beyond what the row holds back to the arena, when the row's
    // block is the last of its chunk.
    void FitRoom(RowBlockArena& arena);
    // The same cells in a new block of `arena`, packed, with no room to spare.
    PackedRow CopiedInto(RowBlockArena& arena) const;
    // The block back to the arena; the row holds no cells.
    void Release(RowBlockArena& arena);

private:
    std::uint32_t* Offsets() const { return reinterpret_cast<std::uint32_t*>(block); }
    char* Bytes() const { return block + std::size_t{positionRoom} * sizeof(std::uint32_t); }
    std::size_t BlockSize() const { return std::size_t{positionRoom} * sizeof(std::uint32_t) + byteRoom; }

    // Room for at least `positionsNeeded` positions and `bytesNeeded` bytes.
    void MakeRoom(RowBlockArena& arena, std::uint32_t positionsNeeded, std::uint32_t bytesNeeded);
    // Into a new block of the given room.
    void MoveTo(RowBlockArena& arena, std::uint32_t newPositionRoom, std::uint32_t newByteRoom);
    void OpenPositionsBefore(RowBlockArena& arena, std::uint32_t count);
    void OpenPositionsAfter(RowBlockArena& arena, std::uint32_t count);
    void PackAgainWhenMostlyUnused();
};
