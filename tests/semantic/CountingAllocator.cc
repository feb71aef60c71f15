// Kept apart from the tests, so that no call site sees the operators inline.
#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

std::atomic<bool> countingAllocations{false};
std::atomic<long> allocations{0};

void* operator new(std::size_t size) {
    if (countingAllocations)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
