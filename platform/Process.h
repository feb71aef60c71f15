// Process-level services: how the process ends, and what it knows of itself.
#pragma once

#include <string>

// Every specified process exit goes through here. Fuzz builds throw
// FuzzExit instead, so the fuzz target can catch it and run on.
[[noreturn]] void platformExit(int status);

#ifdef LINTARA_FUZZ_BUILD
struct FuzzExit {
    int status;
};
#endif

// The full file name of the running program (from /proc/self/exe), or the
// empty string when it cannot be had.
std::string hostProgramPath();
