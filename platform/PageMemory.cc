/*
 * Gets private, zero-filled pages straight from the kernel; the caller keeps the size for
 * unmapping.
 */
#include "platform/PageMemory.h"

#include <sys/mman.h>

void* platformMapPages(std::size_t n) {
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void platformUnmapPages(void* p, std::size_t n) {
    munmap(p, n);
}
