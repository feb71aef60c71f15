// A child's wait status as one number: its exit code, 128 plus the signal
// that ended it, or -1 for anything else.
#pragma once

#include <sys/wait.h>

inline int platformExitCodeOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}
