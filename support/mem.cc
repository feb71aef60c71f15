/*
 * Forwards to the C heap with a size of 0 raised to 1, so a null result means failure and nothing
 * else.
 */
#include "support/mem.h"

#include <cstdlib>
#include <cstring>

void* zeroed_malloc(size_t n) {
    return std::calloc(1, n == 0 ? 1 : n);
}

void safe_free(void* p) {
    if (p != nullptr)
        std::free(p);
}

void* zeroed_realloc(void* p, size_t oldSize, size_t newSize) {
    // On failure the old block is still allocated and still the caller's.
    void* q = std::realloc(p, newSize == 0 ? 1 : newSize);
    if (q != nullptr && newSize > oldSize)
        std::memset(static_cast<char*>(q) + oldSize, 0, newSize - oldSize);
    return q;
}
