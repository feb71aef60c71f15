/*
 * Ends the process, or throws in fuzz builds, and finds the program's path through a growing
 * buffer.
 */
#include "platform/Process.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

void platformExit(int status) {
#ifdef LINTARA_FUZZ_BUILD
    throw FuzzExit{status};
#else
    std::fflush(nullptr);
    std::exit(status);
#endif
}

std::string hostProgramPath() {
    std::vector<char> buf(256);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return std::string();
        // readlink does not report truncation, so a completely filled buffer counts as cut off.
        if (static_cast<size_t>(n) < buf.size())
            return std::string(buf.data(), static_cast<size_t>(n));
        buf.resize(buf.size() * 2);
    }
}
