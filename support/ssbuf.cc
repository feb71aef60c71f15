/*
 * Keeps a text in one heap block that grows as characters are appended. Writers call ssbuf_grow
 * before they store anything, and it may move the block, so a pointer from ssbuf_text holds only
 * until the next append. ssbuf_clear empties the text but keeps the block and the error state.
 */
#include "support/ssbuf.h"

#include "support/Diagnostics.h"
#include "support/binmem_t.h"

#include <cstdint>
#include <cstdlib>

namespace {
const size_t defaultGrowth = 128;
} // namespace

ssbuf* ssbuf_create(int capacity, int growth) {
    auto* buffer = static_cast<ssbuf*>(binmem_alloc(sizeof(ssbuf)));
    // Without a block both pointers are null, which makes the length 0.
    buffer->start = nullptr;
    buffer->end = nullptr;
    buffer->capacity = 0;
    buffer->growth = growth > 0 ? static_cast<size_t>(growth) : defaultGrowth;
    buffer->error = 0;
    if (capacity > 0) {
        buffer->start = static_cast<char*>(std::malloc(static_cast<size_t>(capacity)));
        if (buffer->start == nullptr) {
            binmem_free(buffer, sizeof(ssbuf));
            return nullptr;
        }
        buffer->capacity = static_cast<size_t>(capacity);
        buffer->end = buffer->start;
        *buffer->end = '\0';
    }
    return buffer;
}

ssbuf* ssbuf_new() {
    ssbuf* buffer = ssbuf_create(128, 128);
    if (buffer == nullptr)
        fatal_error("Unable to allocate memory.");
    return buffer;
}

void ssbuf_free(ssbuf* buffer) {
    if (buffer == nullptr)
        return;
    std::free(buffer->start);
    binmem_free(buffer, sizeof(ssbuf));
}

void ssbuf_clear(ssbuf* buffer) {
    buffer->end = buffer->start;
    if (buffer->start != nullptr)
        *buffer->end = '\0';
}

size_t ssbuf_length(const ssbuf* buffer) {
    return static_cast<size_t>(buffer->end - buffer->start);
}

const char* ssbuf_text(const ssbuf* buffer) {
    return buffer->start != nullptr ? buffer->start : "";
}

int ssbuf_grow(ssbuf* buffer, size_t n) {
    if (buffer->error)
        return 0;
    size_t length = ssbuf_length(buffer);
    // The strict comparison leaves a byte for the terminating zero: with 128 bytes and a length of
    // 100, n = 27 fits but n = 28 grows the block.
    if (n < buffer->capacity - length)
        return 1;
    // With a growth of 128, a request for 28 adds 128 bytes and one for 300 adds 300.
    size_t step = n > buffer->growth ? n : buffer->growth;
    if (step > SIZE_MAX - buffer->capacity) {
        buffer->error = 1;
        return 0;
    }
    size_t capacity = buffer->capacity + step;
    // A failed realloc leaves the old block untouched, so start is replaced only after the check.
    // end is rebuilt from the length because the block may have moved.
    auto* block = static_cast<char*>(std::realloc(buffer->start, capacity));
    if (block == nullptr) {
        buffer->error = 1;
        return 0;
    }
    buffer->start = block;
    buffer->end = block + length;
    buffer->capacity = capacity;
    *buffer->end = '\0';
    return 1;
}

int ssbuf_addch(ssbuf* buffer, char c) {
    if (buffer->error)
        return 0;
    // Room is needed for the character and the zero. In a block of 128 a length of 126 still fits;
    // at 127 the block grows first.
    if (ssbuf_length(buffer) + 1 >= buffer->capacity && !ssbuf_grow(buffer, 2))
        return 0;
    *buffer->end++ = c;
    *buffer->end = '\0';
    return 1;
}
