/*
 * Serves small requests from a global pool and large ones from the C heap. A request of up to 256
 * bytes is rounded up to a multiple of 8, then taken from the free list of that size or, if that
 * is empty, cut from the current 64 KiB chunk. A larger request gets a system block of its own.
 * Chunks and large blocks share one list, which lets binmem_free_all release everything at once.
 * The pool has no lock, so callers must not enter it from two threads at the same time.
 */
#include "support/binmem_t.h"

#include "support/Diagnostics.h"
#include "support/Poison.h"

#include <cstdlib>
#include <cstring>

namespace {
const size_t chunkBytes = 0x10000;
const size_t largest = 256;
const size_t sizePrefix = 8;

// Every system block starts with two links, so the list can drop one in
// constant time.
struct SystemBlock {
    SystemBlock* prev;
    SystemBlock* next;
};

struct GlobalPool {
    // Indexed by the block size in bytes, so only the multiples of 8 are used; 257 entries make
    // 256 a valid index.
    void* freeList[257];
    // The uncut part of the newest chunk runs from cursor up to end; both are null before the
    // first chunk.
    char* cursor;
    char* end;
    SystemBlock* blocks;
    unsigned long carved;
    bool tablesBuilt;
};
GlobalPool pool;

size_t classOf(size_t n) {
    // 1 gives 8, 8 stays 8 and 13 gives 16.
    return (n + 7) & ~static_cast<size_t>(7);
}
size_t floorOf(size_t n) {
    return n & ~static_cast<size_t>(7);
}

SystemBlock* newSystemBlock(size_t total, const char* failure) {
    auto* block = static_cast<SystemBlock*>(std::malloc(total));
    if (!block)
        fatal_error("%s", failure);
    block->prev = nullptr;
    block->next = pool.blocks;
    if (pool.blocks)
        pool.blocks->prev = block;
    pool.blocks = block;
    return block;
}

void unlinkSystemBlock(SystemBlock* block) {
    if (block->prev)
        block->prev->next = block->next;
    else
        pool.blocks = block->next;
    if (block->next)
        block->next->prev = block->prev;
    std::free(block);
}

void*& linkOf(void* block) {
    return *static_cast<void**>(block);
}

char* carveFromChunk(size_t n) {
    // A block that would end exactly at the chunk's end also starts a new chunk.
    if (pool.cursor == nullptr || pool.cursor + n >= pool.end) {
        if (pool.cursor != nullptr) {
            // What is left of the old chunk becomes one free block instead of being lost: 45 bytes
            // left over go on the list for 40.
            size_t rest = floorOf(static_cast<size_t>(pool.end - pool.cursor));
            if (rest > largest)
                rest = largest;
            if (rest >= 8) {
                // The uncut part is poisoned, so the link word has to be opened before it is
                // written; the whole piece is closed again afterwards.
                unpoisonMemory(pool.cursor, sizeof(void*));
                linkOf(pool.cursor) = pool.freeList[rest];
                pool.freeList[rest] = pool.cursor;
                poisonMemory(pool.cursor, rest);
            }
        }
        SystemBlock* chunk = newSystemBlock(chunkBytes, "Unable to allocate extra memory");
        pool.cursor = reinterpret_cast<char*>(chunk + 1);
        pool.end = reinterpret_cast<char*>(chunk) + chunkBytes;
        poisonMemory(pool.cursor, static_cast<size_t>(pool.end - pool.cursor));
    }
    char* block = pool.cursor;
    pool.cursor += n;
    ++pool.carved;
    unpoisonMemory(block, n);
    return block;
}
} // namespace

void binmem_init() {
    pool.tablesBuilt = true;
}

size_t binmem_class(size_t n) {
    return classOf(n);
}

void* binmem_alloc_class(size_t cls) {
    binmem_init();
    if (pool.freeList[cls] != nullptr) {
        // The link to the next free block lies in the block itself, so it must be unpoisoned and
        // read before the caller gets the memory. The contents are not cleared.
        void* block = pool.freeList[cls];
        unpoisonMemory(block, cls);
        pool.freeList[cls] = linkOf(block);
        return block;
    }
    return carveFromChunk(cls);
}

void binmem_push_free(void* block, size_t cls) {
    // The link overwrites the start of the freed block and must be written before the block is
    // poisoned. cls must be the class the block was handed out with, or a later request would get
    // a block of the wrong size.
    linkOf(block) = pool.freeList[cls];
    pool.freeList[cls] = block;
    poisonMemory(block, cls);
}

void* binmem_alloc(size_t n) {
    if (n > largest) {
        SystemBlock* block = newSystemBlock(sizeof(SystemBlock) + n, "Unable to allocate memory.");
        // The caller gets the address just past the links; binmem_free steps back by one
        // SystemBlock to find them.
        return block + 1;
    }
    return binmem_alloc_class(classOf(n == 0 ? 1 : n));
}

void binmem_free(void* p, size_t n) {
    if (p == nullptr)
        return;
    // The size alone tells a pool block from a system block, so n must be the size given to
    // binmem_alloc.
    if (n > largest) {
        unlinkSystemBlock(static_cast<SystemBlock*>(p) - 1);
        return;
    }
    binmem_push_free(p, classOf(n == 0 ? 1 : n));
}

void* binmem_calloc(size_t n) {
    void* p = binmem_alloc(n);
    std::memset(p, 0, n);
    return p;
}

char* binmem_strdup(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(binmem_alloc(n));
    std::memcpy(copy, text, n);
    return copy;
}

void* binmem_alloc_sized(size_t n) {
    // The stored size includes the prefix, so a request for 248 bytes is still a small block (256)
    // while 249 becomes a system block.
    char* block = static_cast<char*>(binmem_alloc(n + sizePrefix));
    *reinterpret_cast<size_t*>(block) = n + sizePrefix;
    return block + sizePrefix;
}

void binmem_free_sized(void* p) {
    if (p == nullptr)
        return;
    char* block = static_cast<char*>(p) - sizePrefix;
    binmem_free(block, *reinterpret_cast<size_t*>(block));
}

void* binmem_realloc_sized(void* p, size_t n) {
    if (p == nullptr)
        return binmem_alloc_sized(n);
    char* block = static_cast<char*>(p) - sizePrefix;
    size_t s = *reinterpret_cast<size_t*>(block);
    size_t t = n + sizePrefix;
    // Both sizes include the prefix. Going from 12 to 16 bytes compares 20 with 24, both of class
    // 24, so the block stays in place and only its stored size changes. A system block is moved on
    // every call.
    if (s <= largest && t <= largest && classOf(s) == classOf(t)) {
        *reinterpret_cast<size_t*>(block) = t;
        return p;
    }
    void* fresh = binmem_alloc_sized(n);
    // Copies the smaller of the two payloads, without the prefix.
    std::memcpy(fresh, p, (s < t ? s : t) - sizePrefix);
    binmem_free_sized(p);
    return fresh;
}

char* binmem_strdup_sized(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(binmem_alloc_sized(n));
    std::memcpy(copy, text, n);
    return copy;
}

void* binmem_alloc_rounded(size_t n) {
    // Cuts new memory even when a freed block of that class is waiting.
    return carveFromChunk(classOf(n == 0 ? 1 : n));
}

// Ends the life of every block handed out, small or large, and returns the pool to its starting
// state, from which it can be used again.
void binmem_free_all() {
    while (pool.blocks != nullptr) {
        SystemBlock* next = pool.blocks->next;
        unpoisonMemory(pool.blocks, sizeof(SystemBlock));
        std::free(pool.blocks);
        pool.blocks = next;
    }
    // The free lists point into the chunks just released, so they must be emptied before the next
    // allocation.
    std::memset(pool.freeList, 0, sizeof pool.freeList);
    pool.cursor = nullptr;
    pool.end = nullptr;
    pool.carved = 0;
    pool.tablesBuilt = false;
}

unsigned long binmem_carved() {
    return pool.carved;
}
