// Thin wrappers of the C heap.
#pragma once

#include <cstddef>

void* zeroed_malloc(size_t n);
void safe_free(void* p);
void* zeroed_realloc(void* p, size_t oldSize, size_t newSize);
