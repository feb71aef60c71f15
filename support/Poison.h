// Marks pool memory that must not be touched, so that sanitizer builds catch
// a use after release. Plain builds compile the marks away.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define LINTARA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINTARA_ASAN 1
#endif
#endif

#ifdef LINTARA_ASAN
#include <sanitizer/asan_interface.h>
inline void poisonMemory(const void* p, size_t n) {
    ASAN_POISON_MEMORY_REGION(p, n);
}
inline void unpoisonMemory(const void* p, size_t n) {
    ASAN_UNPOISON_MEMORY_REGION(p, n);
}
#else
inline void poisonMemory(const void*, size_t) {}
inline void unpoisonMemory(const void*, size_t) {}
#endif
