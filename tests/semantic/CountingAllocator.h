// The test program replaces the global allocation operators with ones that
// count while counting is on: the library's allocations go through them too,
// so a test can show that an operation allocates nothing.
#pragma once

#include <atomic>

extern std::atomic<bool> countingAllocations;
extern std::atomic<long> allocations;
