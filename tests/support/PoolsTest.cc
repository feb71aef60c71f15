/*
 * Checks the memory pools by the addresses they hand out: which size class a request falls into,
 * when a released block comes back, and what a reset gives up. Expected distances follow from the
 * block layout, so changing the header, alignment or chunk size means working the numbers out
 * again. Most tests build their own pool, while the binmem_ functions share one global pool that
 * is set up first and emptied at the end.
 */
#include "support/Binmem.h"
#include "support/CumulativeAllocator.h"
#include "support/Poison.h"
#include "support/SharedResource.h"
#include "support/binmem_t.h"
#include "support/mem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {
// Signed, so blocks handed out in falling address order would show as a negative step.
ptrdiff_t distance(void* a, void* b) {
    return static_cast<char*>(b) - static_cast<char*>(a);
}
} // namespace

TEST(Binmem, SizeClassesIncludeTheHeader) {
    // A block takes the request plus 8 bytes of header, rounded up to a multiple of 8: 9 + 8 = 17
    // becomes 24, and 248 + 8 is exactly 256.
    struct Case {
        size_t request;
        ptrdiff_t step; // distance to the next block of the same class
    } cases[] = {{1, 16}, {8, 16}, {9, 24}, {24, 32}, {248, 256}};
    for (const Case& c : cases) {
        // A new pool for each case, so that the two blocks are carved side by side and not taken
        // from released ones.
        Binmem pool(65536);
        void* a = pool.allocate(c.request);
        void* b = pool.allocate(c.request);
        EXPECT_EQ(distance(a, b), c.step) << c.request;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u);
    }
}

TEST(Binmem, FreedBlockIsReusedLastInFirstOut) {
    Binmem pool(65536);
    void* a = pool.allocate(40);
    void* b = pool.allocate(40);
    pool.free(a);
    pool.free(b);
    // 36 + 8 = 44 rounds up to 48, the class of a 40-byte request, so the block released last is
    // handed out first.
    EXPECT_EQ(pool.allocate(36), b); // same class
    EXPECT_EQ(pool.allocate(40), a);
    pool.free(nullptr);
}

TEST(Binmem, RestOfAChunkGoesToItsFloorClass) {
    Binmem pool(65536);
    // The chunk's usable room is 65536 bytes: 255 blocks of 256 and one of
    // 240 leave a rest of 16, too small for a block of class 24.
    for (int i = 0; i < 255; ++i)
        pool.allocate(248);
    // 255 * 256 + 240 = 65520, which leaves 16 of the 65536 bytes. The next request needs 24 and
    // must come from elsewhere, while the 8-byte request after it fits the rest exactly.
    char* last = static_cast<char*>(pool.allocate(232));
    char* fresh = static_cast<char*>(pool.allocate(16));
    EXPECT_NE(fresh, last + 240);
    EXPECT_EQ(pool.allocate(8), last + 240); // the rest, behind its own header
}

TEST(Binmem, LargeRequestsAndResetReuse) {
    Binmem pool(65536);
    char* big = static_cast<char*>(pool.allocate(5000));
    std::memset(big, 1, 5000);
    pool.free(big);
    void* large = pool.allocate(1000);
    (void)large; // released by reset
    void* before = pool.allocate(16);
    pool.reset();
    // Pointers from before the reset are dead. The new address is checked only for not being null,
    // since it may or may not equal the old one.
    void* after = pool.allocate(16);
    EXPECT_NE(after, nullptr);
    (void)before;
}

TEST(CumulativeAllocator, PerRequestNodesCanBeFreedSingly) {
    // A chunk size of 0 gives each request its own node, which is what makes single release
    // possible.
    CumulativeAllocator alloc(0);
    char* a = static_cast<char*>(alloc.allocate(10));
    char* b = static_cast<char*>(alloc.allocate(10));
    std::memset(a, 'a', 10);
    std::memset(b, 'b', 10);
    alloc.free(a);
    alloc.free(b);
    void* c = alloc.allocate(3);
    alloc.free(c);
    alloc.free(nullptr);
}

TEST(CumulativeAllocator, ChunksGrowToTheLargestRequest) {
    CumulativeAllocator alloc(100);
    char* a = static_cast<char*>(alloc.allocate(16));
    char* b = static_cast<char*>(alloc.allocate(16));
    // Chunk blocks carry no header: two 16-byte requests lie exactly 16 bytes apart.
    EXPECT_EQ(distance(a, b), 16);
    alloc.allocate(150);
    EXPECT_EQ(alloc.chunkSize(), 152); // 150, kept 8-aligned
    alloc.free(a);                     // ignored with chunks
    CumulativeAllocator negative(-5);
    // A negative size is taken as 0.
    EXPECT_EQ(negative.chunkSize(), 0);
}

namespace {
struct CountingResource : SharedResource {
    int resets = 0;
    void reset() override { ++resets; }
};
} // namespace

TEST(SharedResource, LastUserResets) {
    CountingResource r;
    r.addUser();
    r.addUser();
    r.removeUser();
    // One user is still left, so nothing may be reset yet.
    EXPECT_EQ(r.resets, 0);
    r.removeUser();
    EXPECT_EQ(r.resets, 1);
    r.addUser(); // usable again
    r.removeUser();
    EXPECT_EQ(r.resets, 2);
}

TEST(GlobalPool, ClassesSizedBlocksAndLargeBlocks) {
    binmem_init();
    void* a = binmem_alloc(20);
    binmem_free(a, 20);
    EXPECT_EQ(binmem_alloc(24), a); // same class of 24
    char* large = static_cast<char*>(binmem_alloc(300));
    std::memset(large, 7, 300);
    binmem_free(large, 300);

    // The sized functions find a block's length by themselves, so realloc and free are not told
    // the old size.
    char* s = binmem_strdup_sized("hello");
    EXPECT_STREQ(s, "hello");
    char* grown = static_cast<char*>(binmem_realloc_sized(s, 500));
    EXPECT_STREQ(grown, "hello");
    // Shrinking to 7 bytes still keeps "hello" and its end mark, which need 6.
    char* shrunk = static_cast<char*>(binmem_realloc_sized(grown, 7));
    EXPECT_STREQ(shrunk, "hello");
    EXPECT_EQ(binmem_realloc_sized(shrunk, 6), shrunk); // same class: in place
    binmem_free_sized(shrunk);

    char* z = static_cast<char*>(binmem_calloc(40));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(z[i], 0);
    EXPECT_GT(binmem_carved(), 0u);
    // Also releases the blocks that were not freed one by one, so none of the earlier pointers may
    // be used after it.
    binmem_free_all();
    EXPECT_EQ(binmem_carved(), 0u);
}

TEST(Mem, ZeroedRealloc) {
    char* p = static_cast<char*>(zeroed_malloc(4));
    std::memcpy(p, "abc", 4);
    // The old size is passed in so that the bytes from 4 to 63 can be cleared; the last of them is
    // checked below.
    p = static_cast<char*>(zeroed_realloc(p, 4, 64));
    EXPECT_STREQ(p, "abc");
    EXPECT_EQ(p[63], 0);
    safe_free(p);
    safe_free(nullptr);
}

#ifdef LINTARA_ASAN
TEST(PoolsDeathTest, ReadAfterReleaseIsCaught) {
    // The volatile pointer keeps the compiler from dropping the unused read. A freed block still
    // belongs to the pool's chunk and is only marked, hence "use-after-poison".
    EXPECT_DEATH(
        {
            Binmem pool(65536);
            volatile char* p = static_cast<char*>(pool.allocate(32));
            pool.free(const_cast<char*>(p));
            (void)p[4];
        },
        "use-after-poison");
    // Reset gives the chunk itself back to the heap, so the same read is reported as a heap error
    // instead.
    EXPECT_DEATH(
        {
            Binmem pool(65536);
            volatile char* p = static_cast<char*>(pool.allocate(32));
            pool.reset();
            (void)p[4];
        },
        "heap-use-after-free");
}
#else
// Keeps the test's name in ordinary builds, where it is listed as skipped and does not vanish.
TEST(PoolsDeathTest, ReadAfterReleaseIsCaught) {
    GTEST_SKIP() << "only sanitizer builds mark released pool memory";
}
#endif
