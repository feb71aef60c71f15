// A thread with a stack of a chosen size, for work that recurses deeply.
#pragma once

#include <cstddef>

// Runs body(argument) on a new thread whose stack holds stackBytes and waits
// for it to end; false (and body not run) when no such thread can be made.
bool platformRunOnThread(std::size_t stackBytes, void (*body)(void*), void* argument);
