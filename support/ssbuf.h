// A growing text buffer. The record comes from the global small-block pool,
// the text from the C heap; the text is zero-terminated after every
// successful call. Once growing fails the buffer stays in error: later calls
// answer 0 and leave the text as it was.
#pragma once

#include <cstddef>

struct ssbuf {
    char* start;     // the text (null while the buffer holds no block)
    char* end;       // where the terminating zero is
    size_t capacity; // bytes of the block
    size_t growth;   // the least the block grows by
    int error;       // set when the heap refused to grow the block
};

// A buffer with a block of capacity bytes (none when capacity is 0 or less);
// a growth step of 0 or less means 128. Null when the block cannot be had.
ssbuf* ssbuf_create(int capacity, int growth);
// ssbuf_create(128, 128); an exhausted heap is fatal_error.
ssbuf* ssbuf_new();
void ssbuf_free(ssbuf* buffer);
void ssbuf_clear(ssbuf* buffer);
size_t ssbuf_length(const ssbuf* buffer);
// The text; the empty text while the buffer holds no block.
const char* ssbuf_text(const ssbuf* buffer);
// Appends one character; 1, or 0 when the buffer is in error.
int ssbuf_addch(ssbuf* buffer, char c);
// Makes room for n more bytes unless n is below the free room already;
// 1, or 0 when the buffer is (or becomes) in error.
int ssbuf_grow(ssbuf* buffer, size_t n);
