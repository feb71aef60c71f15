#include "platform/RawFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int platformOpenRawFile(const std::string& path) {
    // Opened without blocking: a pipe would wait for a writer at the open
    // and at every read, so only a regular file is taken.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat info;
    bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = known && S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool platformRawFileLength(int fd, long long& length) {
    off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0)
        return false;
    length = static_cast<long long>(end);
    return true;
}

bool platformReadRawFile(int fd, long long offset, void* buffer, std::size_t count) {
    if (offset < 0) {
        errno = EINVAL;
        return false;
    }
    char* out = static_cast<char*>(buffer);
    while (count > 0) {
        ssize_t n = ::pread(fd, out, count, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false; // the end of the file came first
        out += n;
        offset += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

void platformCloseRawFile(int fd) {
    ::close(fd);
}
