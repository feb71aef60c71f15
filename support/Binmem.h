// The small-block allocator of size classes behind the node pool.
#pragma once

#include <cstddef>

// n bytes of zeroed memory for pools and large tables, outside malloc's heap:
// handed back to malloc, a block of 64 KB or more makes it merge every small
// block freed since its last large request, which at the end of a run is
// most of the heap. Sanitizer builds take them from malloc, which they watch.
// Returned with the same n.
void* takeZeroedPages(size_t n);
void returnPages(void* p, size_t n);

// Blocks carved in order from large runs of pages (above) and returned all at
// once. Sanitizer builds take each block on its own, so that they see every
// one.
class PageArena {
public:
    PageArena() = default;
    ~PageArena();
    PageArena(const PageArena&) = delete;
    PageArena& operator=(const PageArena&) = delete;

    // n bytes, 8-aligned, valid until releaseAll.
    void* allocate(size_t n);
    void releaseAll();

private:
    struct Region;
    Region* regions_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

class Binmem {
public:
    explicit Binmem(int chunkSize);
    ~Binmem();
    Binmem(const Binmem&) = delete;
    Binmem& operator=(const Binmem&) = delete;

    // A block of n bytes, 8-aligned, behind an 8-byte header holding n + 8.
    void* allocate(size_t n);
    // Returns the block to the free list of its class; null is ignored.
    void free(void* p);
    // Frees every chunk at once; the size-class tables stay.
    void reset();

    // The size class of a request of n bytes (n at most 256), and the
    // largest class not above n.
    static size_t classOf(size_t n);
    static size_t floorOf(size_t n);

private:
    struct LargeBlock;
    void* carve(size_t cls);
    void* allocateLarge(size_t n);

    void* freeList_[257];
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    int chunkSize_;
    void* chunks_ = nullptr;
    LargeBlock* large_ = nullptr;
    PageArena pages_;
};
