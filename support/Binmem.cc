/*
 * Hands out memory in layers: PageArena takes regions of pages and cuts them up by moving a
 * cursor, and Binmem carves small blocks from arena chunks and recycles them through one free list
 * per size class. Larger requests go to malloc. The word before the caller's address holds the
 * size, by which free finds the way back. Freed small blocks stay in the pool until reset or the
 * destructor, which release everything at once and end the life of all pointers handed out. Free
 * memory is poisoned, so it must be unpoisoned before the pool itself touches it.
 */
#include "support/Binmem.h"

#include "platform/PageMemory.h"
#include "support/Poison.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
const size_t headerSize = 8;
const size_t largestClass = 256;

void* systemAllocate(size_t n) {
    void* p = std::malloc(n);
    if (!p)
        throw std::bad_alloc();
    return p;
}

// A run of pages holds several chunks of a node pool; the pages a run never
// reaches cost no memory. Sanitizer builds take every block on its own.
#ifdef LINTARA_ASAN
const size_t regionSize = 0;
#else
const size_t regionSize = size_t(1) << 20;
#endif

// A free block or a chunk keeps the link to the next one in its own first word, so the lists need
// no memory of their own.
void*& linkOf(void* block) {
    return *static_cast<void**>(block);
}
} // namespace

void* takeZeroedPages(size_t n) {
#ifdef LINTARA_ASAN
    void* p = std::calloc(1, n);
#else
    void* p = platformMapPages(n);
#endif
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void returnPages(void* p, size_t n) {
#ifdef LINTARA_ASAN
    (void)n;
    std::free(p);
#else
    platformUnmapPages(p, n);
#endif
}

struct PageArena::Region {
    Region* next;
    // The whole length with this header, as returnPages needs it.
    size_t size;
};

PageArena::~PageArena() {
    releaseAll();
}

void* PageArena::allocate(size_t n) {
    // Rounds up to a multiple of 8, so the cursor stays aligned: 13 + 7 = 20 becomes 16.
    n = (n + 7) & ~static_cast<size_t>(7);
    if (static_cast<size_t>(end_ - cursor_) < n) {
        // A request too big for a standard region gets one of its own size. With regionSize 0 that
        // is every request, and the cursor then stands at the end again. The unused tail of the
        // previous region is given up.
        size_t size = sizeof(Region) + n < regionSize ? regionSize : sizeof(Region) + n;
        auto* region = static_cast<Region*>(takeZeroedPages(size));
        region->size = size;
        region->next = regions_;
        regions_ = region;
        cursor_ = reinterpret_cast<char*>(region + 1);
        end_ = reinterpret_cast<char*>(region) + size;
    }
    char* block = cursor_;
    cursor_ += n;
    return block;
}

void PageArena::releaseAll() {
    while (regions_ != nullptr) {
        // Read before the pages go, since the header lies in them.
        Region* next = regions_->next;
        returnPages(regions_, regions_->size);
        regions_ = next;
    }
    cursor_ = nullptr;
    end_ = nullptr;
}

// Requests above the last class: a system block kept on a list so that reset
// frees it too. Its size word sits just before the caller's address, as for
// every block.
struct Binmem::LargeBlock {
    LargeBlock* prev;
    LargeBlock* next;
    // Must stay the last member, or free would read a link as the size.
    size_t size;
};

// A class is a block size in bytes and also the index into freeList_. Rounding up finds the class
// a request needs, so 28 gives 32; floorOf rounds down to what a leftover can fill, so 28 gives
// 24.
size_t Binmem::classOf(size_t n) {
    return (n + 7) & ~static_cast<size_t>(7);
}
size_t Binmem::floorOf(size_t n) {
    return n & ~static_cast<size_t>(7);
}

Binmem::Binmem(int chunkSize) : chunkSize_(chunkSize < 64 ? 64 : chunkSize) {
    std::memset(freeList_, 0, sizeof freeList_);
}

Binmem::~Binmem() {
    reset();
}

void* Binmem::carve(size_t cls) {
    if (cursor_ == nullptr || cursor_ + cls >= end_) {
        if (cursor_ != nullptr) {
            size_t rest = floorOf(static_cast<size_t>(end_ - cursor_));
            if (rest >= 8) {
                // The first word is opened to take the link, and only then is the whole piece
                // poisoned.
                unpoisonMemory(cursor_, sizeof(void*));
                linkOf(cursor_) = freeList_[rest];
                freeList_[rest] = cursor_;
                poisonMemory(cursor_, rest);
            }
        }
        size_t total = static_cast<size_t>(chunkSize_) + headerSize;
        char* chunk = static_cast<char*>(pages_.allocate(total));
        linkOf(chunk) = chunks_;
        chunks_ = chunk;
        // The chunk's first word holds the link to the previous chunk, so blocks start behind it.
        cursor_ = chunk + headerSize;
        end_ = chunk + total;
        poisonMemory(cursor_, static_cast<size_t>(end_ - cursor_));
    }
    char* block = cursor_;
    cursor_ += cls;
    unpoisonMemory(block, cls);
    return block;
}

void* Binmem::allocateLarge(size_t n) {
    auto* block = static_cast<LargeBlock*>(systemAllocate(sizeof(LargeBlock) + n));
    block->prev = nullptr;
    block->next = large_;
    if (large_)
        large_->prev = block;
    large_ = block;
    // Counts the header as small blocks do, so that the value exceeds largestClass and free takes
    // the large path: 249 bytes are stored as 257.
    block->size = n + headerSize;
    return block + 1;
}

void* Binmem::allocate(size_t n) {
    if (n + headerSize > largestClass)
        return allocateLarge(n);
    size_t cls = classOf(n + headerSize);
    char* block;
    if (freeList_[cls] != nullptr) {
        block = static_cast<char*>(freeList_[cls]);
        // The link is read from the block itself, so this must come first.
        unpoisonMemory(block, cls);
        freeList_[cls] = linkOf(block);
    } else {
        block = static_cast<char*>(carve(cls));
    }
    *reinterpret_cast<size_t*>(block) = n + headerSize;
    return block + headerSize;
}

void Binmem::free(void* p) {
    if (p == nullptr)
        return;
    char* block = static_cast<char*>(p) - headerSize;
    size_t size = *reinterpret_cast<size_t*>(block);
    if (size > largestClass) {
        auto* large = reinterpret_cast<LargeBlock*>(static_cast<char*>(p) - sizeof(LargeBlock));
        if (large->prev)
            large->prev->next = large->next;
        else
            large_ = large->next;
        if (large->next)
            large->next->prev = large->prev;
        std::free(large);
        return;
    }
    // The stored size is the request plus the header, not the class; rounding it again leads to
    // the same list. A request for 20 bytes stores 28 and returns to class 32.
    size_t cls = classOf(size);
    // The link overwrites the size word, and poisoning must wait until it is written.
    linkOf(block) = freeList_[cls];
    freeList_[cls] = block;
    poisonMemory(block, cls);
}

void Binmem::reset() {
#ifdef LINTARA_ASAN
    // Runs before releaseAll, because the chunk links lie in the pages released there.
    while (chunks_ != nullptr) {
        void* next = linkOf(chunks_);
        // The chunk was poisoned piecewise; the system wants it whole.
        unpoisonMemory(chunks_, static_cast<size_t>(chunkSize_) + headerSize);
        chunks_ = next;
    }
#endif
    chunks_ = nullptr;
    pages_.releaseAll();
    while (large_ != nullptr) {
        LargeBlock* next = large_->next;
        std::free(large_);
        large_ = next;
    }
    // The free lists and the cursor point into released pages; with a null cursor the next carve
    // starts a new chunk.
    std::memset(freeList_, 0, sizeof freeList_);
    cursor_ = nullptr;
    end_ = nullptr;
}
