// The process-wide small-block pool that the growing text buffer takes its
// records from. Small blocks (up to 256 bytes) carry no header and are freed
// with their size; larger ones are system blocks on a list.
#pragma once

#include <cstddef>

void binmem_init();
void* binmem_alloc(size_t n);
void binmem_free(void* p, size_t n);
void* binmem_calloc(size_t n);
char* binmem_strdup(const char* text);
// Sized blocks keep their size in an 8-byte prefix.
void* binmem_alloc_sized(size_t n);
void binmem_free_sized(void* p);
void* binmem_realloc_sized(void* p, size_t n);
char* binmem_strdup_sized(const char* text);
void* binmem_alloc_class(size_t cls);
void binmem_push_free(void* block, size_t cls);
size_t binmem_class(size_t n);
void* binmem_alloc_rounded(size_t n);
void binmem_free_all();
// How many blocks were carved from chunks since the last binmem_free_all.
unsigned long binmem_carved();
