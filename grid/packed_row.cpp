#include "grid/packed_row.h"

#include "grid/packed_cell.h"
#include "grid/row_block_arena.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t OffsetSize = sizeof(std::uint32_t);

std::uint32_t Reach(int col)
{
    // A row's run always holds column 0.
    return static_cast<std::uint32_t>(col < 0 ? 1 - col : col + 1);
}

std::uint32_t WithAQuarterMore(std::uint32_t need)
{
    return need + need / 4;
}

} // namespace

const char* PackedRow::At(int col) const
{
    if (!Reaches(col))
        return nullptr;
    const std::uint32_t offset = Offsets()[col - firstColumn];
    return offset == NoCell ? nullptr : Bytes() + offset;
}

void PackedRow::MoveTo(RowBlockArena& arena, std::uint32_t newPositionRoom, std::uint32_t newByteRoom)
{
    char* fresh = arena.Allocate(std::size_t{newPositionRoom} * OffsetSize + newByteRoom);
    if (block) {
        std::memcpy(fresh, block, std::size_t{positions} * OffsetSize);
        std::memcpy(fresh + std::size_t{newPositionRoom} * OffsetSize, Bytes(), bytesUsed);
        arena.Release(block, BlockSize());
    }
    block = fresh;
    positionRoom = newPositionRoom;
    byteRoom = newByteRoom;
}

void PackedRow::MakeRoom(RowBlockArena& arena, std::uint32_t positionsNeeded, std::uint32_t bytesNeeded)
{
    if (positionsNeeded <= positionRoom && bytesNeeded <= byteRoom)
        return;
    const std::uint32_t exactPositions = std::max(positionsNeeded, positionRoom);
    const std::uint32_t exactBytes = std::max(bytesNeeded, byteRoom);
    if (!block) {
        MoveTo(arena, exactPositions, exactBytes);
        return;
    }
    // At the end of its chunk a row grows by what it needs, as it does
    // while it is being filled; elsewhere it moves, and takes more.
    if (arena.Extend(block, BlockSize(), std::size_t{exactPositions} * OffsetSize + exactBytes)) {
        std::memmove(block + std::size_t{exactPositions} * OffsetSize, Bytes(), bytesUsed);
        positionRoom = exactPositions;
        byteRoom = exactBytes;
        return;
    }
    MoveTo(arena, positionsNeeded > positionRoom ? WithAQuarterMore(positionsNeeded) : positionRoom,
           bytesNeeded > byteRoom ? WithAQuarterMore(bytesNeeded) : byteRoom);
}

void PackedRow::OpenPositionsAfter(RowBlockArena& arena, std::uint32_t count)
{
    MakeRoom(arena, positions + count, bytesUsed);
    std::fill_n(Offsets() + positions, count, NoCell);
    positions += count;
}

void PackedRow::OpenPositionsBefore(RowBlockArena& arena, std::uint32_t count)
{
    MakeRoom(arena, positions + count, bytesUsed);
    std::memmove(Offsets() + count, Offsets(), std::size_t{positions} * OffsetSize);
    std::fill_n(Offsets(), count, NoCell);
    positions += count;
    firstColumn -= static_cast<int>(count);
}

void PackedRow::InsertPosition(RowBlockArena& arena, std::size_t position)
{
    MakeRoom(arena, positions + 1, bytesUsed);
    std::memmove(Offsets() + position + 1, Offsets() + position, (positions - position) * OffsetSize);
    Offsets()[position] = NoCell;
    ++positions;
}

void PackedRow::ErasePosition(std::size_t position)
{
    Forget(position);
    std::memmove(Offsets() + position, Offsets() + position + 1, (positions - position - 1) * OffsetSize);
    --positions;
}

void PackedRow::Forget(std::size_t position)
{
    std::uint32_t& offset = Offsets()[position];
    if (offset == NoCell)
        return;
    const std::size_t size = grid::PackedSize(Bytes() + offset);
    if (offset + size == bytesUsed)
        bytesUsed = offset;
    else
        unusedBytes += static_cast<std::uint32_t>(size);
    offset = NoCell;
}

void PackedRow::PackAgainWhenMostlyUnused()
{
    if (unusedBytes < 64 || unusedBytes * 2 < bytesUsed)
        return;
    std::vector<char> kept;
    kept.reserve(bytesUsed - unusedBytes);
    std::uint32_t* offsets = Offsets();
    for (std::uint32_t p = 0; p < positions; ++p) {
        if (offsets[p] == NoCell)
            continue;
        const char* cell = Bytes() + offsets[p];
        offsets[p] = static_cast<std::uint32_t>(kept.size());
        kept.insert(kept.end(), cell, cell + grid::PackedSize(cell));
    }
    if (!kept.empty())
        std::memcpy(Bytes(), kept.data(), kept.size());
    bytesUsed = static_cast<std::uint32_t>(kept.size());
    unusedBytes = 0;
}

void PackedRow::Store(RowBlockArena& arena, int col, const char* packed, std::size_t size, Shape start)
{
    const std::uint32_t cellSize = static_cast<std::uint32_t>(size);
    if (positions == 0) {
        firstColumn = 0;
        if (!block)
            MoveTo(arena, std::max(start.positions, Reach(col)), std::max(start.bytes, cellSize));
        OpenPositionsAfter(arena, 1);
    }
    if (col < firstColumn)
        OpenPositionsBefore(arena, static_cast<std::uint32_t>(firstColumn - col));
    if (col > LastColumn())
        OpenPositionsAfter(arena, static_cast<std::uint32_t>(col - LastColumn()));
    const std::size_t position = static_cast<std::size_t>(col - firstColumn);
    const std::uint32_t old = Offsets()[position];
    if (old != NoCell) {
        const std::size_t oldSize = grid::PackedSize(Bytes() + old);
        if (old + oldSize != bytesUsed && size <= oldSize) {
            std::memcpy(Bytes() + old, packed, size);
            unusedBytes += static_cast<std::uint32_t>(oldSize - size);
            return;
        }
        Forget(position);
    }
    PackAgainWhenMostlyUnused();
    MakeRoom(arena, positions, bytesUsed + cellSize);
    Offsets()[position] = bytesUsed;
    std::memcpy(Bytes() + bytesUsed, packed, size);
    bytesUsed += cellSize;
}

void PackedRow::FitRoom(RowBlockArena& arena)
{
    if (!block || (positionRoom == positions && byteRoom == bytesUsed))
        return;
    if (!arena.Shrink(block, BlockSize(), std::size_t{positions} * OffsetSize + bytesUsed))
        return;
    // The bytes past the new end stay in place until the arena cuts them again.
    std::memmove(block + std::size_t{positions} * OffsetSize, Bytes(), bytesUsed);
    positionRoom = positions;
    byteRoom = bytesUsed;
}

PackedRow PackedRow::CopiedInto(RowBlockArena& arena) const
{
    PackedRow copy;
    if (!block)
        return copy;
    copy.firstColumn = firstColumn;
    copy.MoveTo(arena, positions, bytesUsed - unusedBytes);
    copy.positions = positions;
    for (std::uint32_t p = 0; p < positions; ++p) {
        const std::uint32_t offset = Offsets()[p];
        if (offset == NoCell) {
            copy.Offsets()[p] = NoCell;
            continue;
        }
        const char* cell = Bytes() + offset;
        const std::size_t size = grid::PackedSize(cell);
        copy.Offsets()[p] = copy.bytesUsed;
        std::memcpy(copy.Bytes() + copy.bytesUsed, cell, size);
        copy.bytesUsed += static_cast<std::uint32_t>(size);
    }
    return copy;
}

void PackedRow::Release(RowBlockArena& arena)
{
    if (block)
        arena.Release(block, BlockSize());
    *this = PackedRow{};
}
