/*
 * Reads a directory into a sorted list of names, and saves the current directory as a descriptor
 * that fchdir can return to. Restoring closes the descriptor, so each save serves one restore.
 */
#include "platform/DirectoryList.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

bool platformListDirectory(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr)
        return false;
    bool dot = false, dotDot = false;
    for (;;) {
        // readdir answers null both at the end and on an error; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        struct dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        std::string name = entry->d_name;
        dot = dot || name == ".";
        dotDot = dotDot || name == "..";
        names.push_back(std::move(name));
    }
    // Taken before closedir, which may change errno.
    int failure = errno;
    ::closedir(dir);
    if (failure != 0) {
        names.clear();
        errno = failure;
        return false;
    }
    // Every listing has them, as the scanners' callers expect.
    if (!dot)
        names.push_back(".");
    if (!dotDot)
        names.push_back("..");
    std::sort(names.begin(), names.end());
    return true;
}

int platformSaveCurrentDirectory() {
    // O_PATH needs no read permission, so a directory that can be entered but not listed is saved
    // too.
    return ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool platformRestoreCurrentDirectory(int saved) {
    if (saved < 0)
        return false;
    bool ok = ::fchdir(saved) == 0;
    int failure = errno;
    ::close(saved);
    errno = failure;
    return ok;
}
