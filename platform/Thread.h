// A thread with a stack of a chosen size, for work that recurses deeply.
#pragma once

#include <cstddef>

// Runs body(argument) on a new thread whose stack holds stackBytes and waits
// for it to end; false (and body not run) when no such thread can be made.
bool platformRunOnThread(std::size_t stackBytes, void (*body)(void*), void* argument);

// A thread of its own that runs body(argument) on a stack of stackBytes;
// none when it cannot be made. platformJoinThread waits for it to end and
// frees it.
struct PlatformThread;
PlatformThread* platformStartThread(std::size_t stackBytes, void (*body)(void*), void* argument);
void platformJoinThread(PlatformThread* thread);
// The lowest address and the size of the calling thread's stack, as the
// system reports them (for the main thread: as far as its limit lets it
// grow); false when they cannot be had.
bool platformCurrentStack(char*& lowest, std::size_t& size);
