#include "grid/row_block_arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

struct Block {
    char* bytes;
    std::size_t size;
    char mark;
};

bool Holds(const Block& b)
{
    for (std::size_t i = 0; i < b.size; ++i)
        if (b.bytes[i] != b.mark)
            return false;
    return true;
}

// Blocks cut, grown and given back in a long mixed run each keep their own
// bytes, and nothing is held once every block is back.
TEST(RowBlockArena, BlocksKeepTheirBytesAndAllComeBack)
{
    std::mt19937 random(7);
    RowBlockArena arena;
    std::vector<Block> blocks;
    for (int step = 0; step < 20'000; ++step) {
        const int what = static_cast<int>(random() % 10);
        if (what < 6 || blocks.empty()) {
            // Now and then a block larger than a chunk's share.
            const std::size_t size = step % 997 == 0 ? 700'000 : 1 + random() % 2000;
            Block b{arena.Allocate(size), size, static_cast<char>('a' + step % 26)};
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.bytes) % 8, 0u);
            std::memset(b.bytes, b.mark, b.size);
            blocks.push_back(b);
        } else if (what < 8) {
            Block& b = blocks.back();
            const std::size_t newSize = b.size + random() % 300;
            if (arena.Extend(b.bytes, b.size, newSize)) {
                std::memset(b.bytes + b.size, b.mark, newSize - b.size);
                b.size = newSize;
            }
        } else {
            const std::size_t pick = random() % blocks.size();
            ASSERT_TRUE(Holds(blocks[pick])) << "step " << step;
            arena.Release(blocks[pick].bytes, blocks[pick].size);
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    for (const Block& b : blocks) {
        ASSERT_TRUE(Holds(b));
        arena.Release(b.bytes, b.size);
    }
    EXPECT_EQ(arena.LiveBytes(), 0u);
    // At most the chunk blocks were being cut from stays.
    EXPECT_LE(arena.HeldBytes(), std::size_t{2} << 20);
}

TEST(RowBlockArena, OnlyTheLastBlockOfAChunkGrowsInPlace)
{
    RowBlockArena arena;
    char* first = arena.Allocate(100);
    char* second = arena.Allocate(100);
    EXPECT_FALSE(arena.Extend(first, 100, 200));
    EXPECT_TRUE(arena.Extend(first, 100, 104));  // within its rounding to 8
    EXPECT_TRUE(arena.Extend(second, 100, 300));
    char* third = arena.Allocate(8);
    EXPECT_GE(third, second + 300);
    // Given back last, a block's room is cut again.
    arena.Release(third, 8);
    EXPECT_EQ(arena.Allocate(8), third);
    // A chunk's share is the most a block grows to in place.
    EXPECT_FALSE(arena.Extend(third, 8, 600'000));
}

} // namespace
