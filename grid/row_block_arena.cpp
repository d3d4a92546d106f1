#include "grid/row_block_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t FirstChunkSize = std::size_t{16} << 10;
// The size of a large page, and of the chunks from the fifth on.
constexpr std::size_t LargestChunkSize = std::size_t{2} << 20;
// A block above this takes a chunk of its own.
constexpr std::size_t LargestShare = LargestChunkSize / 8;

std::size_t RoundUp(std::size_t size, std::size_t unit)
{
    return (size + unit - 1) / unit * unit;
}

// `size` bytes mapped at a multiple of `size`, marked for large pages.
char* MapAligned(std::size_t size)
{
    void* p = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = RoundUp(start, size);
    if (aligned > start)
        munmap(p, aligned - start);
    if (aligned + size < start + 2 * size)
        munmap(reinterpret_cast<void*>(aligned + size), start + 2 * size - (aligned + size));
#ifdef MADV_HUGEPAGE
    (void)madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<char*>(aligned);
}

} // namespace

RowBlockArena::~RowBlockArena()
{
    ReleaseAll();
}

RowBlockArena::Chunks::iterator RowBlockArena::NewChunk(std::size_t size)
{
    Chunk chunk;
    chunk.size = size;
    chunk.mapped = size == LargestChunkSize;
    char* start = chunk.mapped ? MapAligned(size) : static_cast<char*>(std::malloc(size));
    if (!start)
        throw std::bad_alloc();
    held_ += size;
    return chunks_.emplace(reinterpret_cast<std::uintptr_t>(start), chunk).first;
}

void RowBlockArena::FreeChunk(Chunks::iterator chunk)
{
    void* start = reinterpret_cast<void*>(chunk->first);
    if (chunk->second.mapped)
        munmap(start, chunk->second.size);
    else
        std::free(start);
    held_ -= chunk->second.size;
    live_ -= chunk->second.live;
    if (chunk == current_)
        current_ = chunks_.end();
    chunks_.erase(chunk);
}

RowBlockArena::Chunks::iterator RowBlockArena::ChunkOf(const char* block)
{
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(block);
    auto chunk = chunks_.upper_bound(address);
    assert(chunk != chunks_.begin());
    --chunk;
    assert(address < chunk->first + chunk->second.size);
    return chunk;
}

char* RowBlockArena::Allocate(std::size_t size)
{
    size = RoundUp(size == 0 ? 1 : size, 8);
    if (size > LargestShare) {
        auto own = NewChunk(size);
        own->second.used = own->second.live = size;
        live_ += size;
        return reinterpret_cast<char*>(own->first);
    }
    if (current_ == chunks_.end() || current_->second.size - current_->second.used < size) {
        if (current_ != chunks_.end() && current_->second.live == 0)
            FreeChunk(current_);
        nextChunkSize_ = nextChunkSize_ == 0 ? FirstChunkSize : std::min(2 * nextChunkSize_, LargestChunkSize);
        current_ = NewChunk(nextChunkSize_);
    }
    Chunk& chunk = current_->second;
    char* block = reinterpret_cast<char*>(current_->first) + chunk.used;
    chunk.used += size;
    chunk.live += size;
    live_ += size;
    return block;
}

bool RowBlockArena::Extend(char* block, std::size_t size, std::size_t newSize)
{
    size = RoundUp(size == 0 ? 1 : size, 8);
    newSize = RoundUp(newSize, 8);
    if (newSize <= size)
        return newSize == size;
    if (newSize > LargestShare)
        return false;
    auto found = ChunkOf(block);
    Chunk& chunk = found->second;
    const std::size_t offset = static_cast<std::size_t>(block - reinterpret_cast<char*>(found->first));
    if (offset + size != chunk.used || offset + newSize > chunk.size)
        return false;
    chunk.used += newSize - size;
    chunk.live += newSize - size;
    live_ += newSize - size;
    return true;
}

bool RowBlockArena::Shrink(char* block, std::size_t size, std::size_t newSize)
{
    size = RoundUp(size == 0 ? 1 : size, 8);
    newSize = RoundUp(newSize == 0 ? 1 : newSize, 8);
    if (newSize >= size)
        return newSize == size;
    auto found = ChunkOf(block);
    Chunk& chunk = found->second;
    const std::size_t offset = static_cast<std::size_t>(block - reinterpret_cast<char*>(found->first));
    if (offset + size != chunk.used)
        return false;
    chunk.used -= size - newSize;
    chunk.live -= size - newSize;
    live_ -= size - newSize;
    return true;
}

void RowBlockArena::Release(char* block, std::size_t size)
{
    size = RoundUp(size == 0 ? 1 : size, 8);
    auto found = ChunkOf(block);
    Chunk& chunk = found->second;
    const std::size_t offset = static_cast<std::size_t>(block - reinterpret_cast<char*>(found->first));
    assert(chunk.live >= size);
    chunk.live -= size;
    live_ -= size;
    if (offset + size == chunk.used)
        chunk.used = offset;
    if (chunk.live > 0)
        return;
    if (found == current_)
        chunk.used = 0;
    else
        FreeChunk(found);
}

void RowBlockArena::ReleaseAll()
{
    while (!chunks_.empty())
        FreeChunk(chunks_.begin());
    current_ = chunks_.end();
    nextChunkSize_ = 0;
}
