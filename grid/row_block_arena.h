#pragma once
// Blocks of bytes for the rows of one store, cut one after another from
// large chunks, so that a sheet of a million rows takes a few hundred
// allocations instead of several a row, and the system maps its memory in
// large pages where it can. A chunk is given back when the last block cut
// from it is released; a block larger than a chunk's share gets a chunk of
// its own.
//
// The block cut last from a chunk can grow in place while the chunk has
// room: the row being filled is that block.

#include <cstddef>
#include <cstdint>
#include <map>

class RowBlockArena {
public:
    RowBlockArena() = default;
    ~RowBlockArena();
    RowBlockArena(const RowBlockArena&) = delete;
    RowBlockArena& operator=(const RowBlockArena&) = delete;

    // A block of `size` bytes (rounded up to 8), aligned for 8-byte values.
    char* Allocate(std::size_t size);
    // Grows `block` from `size` to `newSize` bytes where it is; false when
    // it is not the last block of its chunk or the chunk lacks room.
    bool Extend(char* block, std::size_t size, std::size_t newSize);
    // Gives back the end of `block` beyond `newSize` bytes; false when it is
    // not the last block of its chunk.
    bool Shrink(char* block, std::size_t size, std::size_t newSize);
    // Gives back a block of `size` bytes from Allocate.
    void Release(char* block, std::size_t size);
    // Gives back every block and every chunk.
    void ReleaseAll();

    // Bytes of the chunks held now, and of the blocks not released.
    std::size_t HeldBytes() const { return held_; }
    std::size_t LiveBytes() const { return live_; }

private:
    struct Chunk {
        std::size_t size = 0;
        std::size_t used = 0;  // bytes cut from the start
        std::size_t live = 0;  // bytes of the blocks not released
        bool mapped = false;   // from the system's page mapping
    };
    using Chunks = std::map<std::uintptr_t, Chunk>;

    Chunks::iterator NewChunk(std::size_t size);
    Chunks::iterator ChunkOf(const char* block);
    void FreeChunk(Chunks::iterator chunk);

    Chunks chunks_;                // by start address
    Chunks::iterator current_ = chunks_.end();  // where blocks are cut
    std::size_t nextChunkSize_ = 0;
    std::size_t held_ = 0;
    std::size_t live_ = 0;
};
