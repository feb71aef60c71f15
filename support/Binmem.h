// The small-block allocator of size classes behind the node pool.
#pragma once

#include <cstddef>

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
};
