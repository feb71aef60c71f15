/*
 * Wraps POSIX descriptors, pipes, FIFOs and private directories in plain functions that report
 * failure by their result and leave the reason in errno. Opening, reading and writing start again
 * when a signal interrupts them. Directories and FIFOs are checked for type and owner before use,
 * and an opened FIFO is checked again through its descriptor.
 */
#include "platform/Descriptor.h"

#include "platform/Environment.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 reads, 1 writes, and any other value opens for both.
int accessFlags(int access) {
    return access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR;
}

// Refuses a directory as a missing file is refused.
int notADirectory(int fd) {
    struct stat info;
    // A read-only open of a directory succeeds, so it is caught here. errno is set after close,
    // which could change it.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

// The mask 07777 takes in the set-id and sticky bits, so 01700 is refused as well as 0755.
bool isPrivate(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

// A write may take only part: if 4 of 10 bytes go out, the loop continues with the other 6. On
// failure some bytes may already be written.
bool writeFully(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int platformOpenDescriptor(const std::string& path, const PlatformOpen& how) {
    int flags = accessFlags(how.access);
    if (how.create)
        flags |= O_CREAT;
    // O_EXCL is defined only together with O_CREAT, so exclusive without create is ignored.
    if (how.create && how.exclusive)
        flags |= O_EXCL;
    if (how.truncate)
        flags |= O_TRUNC;
    int fd;
    while ((fd = ::open(path.c_str(), flags, 0666)) < 0 && errno == EINTR) {
    }
    fd = notADirectory(fd);
    // Appending is one seek to the end at opening, not O_APPEND, so a descriptor that cannot seek
    // fails here.
    if (fd >= 0 && how.append && ::lseek(fd, 0, SEEK_END) < 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

std::FILE* platformDescriptorStream(int fd, const char* mode) {
    return ::fdopen(fd, mode);
}

int platformDuplicateDescriptor(int fd) {
    // Takes the lowest free number; the copy shares the file position and starts with
    // close-on-exec off.
    return ::fcntl(fd, F_DUPFD, 0);
}

bool platformDescriptorInheritable(int fd, bool& inheritable) {
    int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0)
        return false;
    inheritable = (flags & FD_CLOEXEC) == 0;
    return true;
}

bool platformSetDescriptorInheritable(int fd, bool inheritable) {
    int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0)
        return false;
    flags = inheritable ? (flags & ~FD_CLOEXEC) : (flags | FD_CLOEXEC);
    return ::fcntl(fd, F_SETFD, flags) == 0;
}

bool platformDescriptorIsTerminal(int fd) {
    return ::isatty(fd) == 1;
}

long long platformReadDescriptor(int fd, void* buffer, std::size_t count) {
    for (;;) {
        ssize_t n = ::read(fd, buffer, count);
        if (n >= 0 || errno != EINTR)
            return static_cast<long long>(n);
    }
}

bool platformWriteDescriptor(int fd, const void* buffer, std::size_t count) {
    // A pipe whose reader has gone fails the write (EPIPE) instead of ending
    // the process: SIGPIPE is held back meanwhile, and the one this write
    // raised is taken.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    // Pending signals of this kind do not queue, so one that was waiting before the write must be
    // noted now and left alone later.
    const bool alreadyPending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    const bool held = ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous) == 0;
    const bool written = writeFully(fd, static_cast<const char*>(buffer), count);
    const int failure = errno;
    // Taken while still blocked, since restoring the mask first would deliver it. The zero timeout
    // keeps the call from waiting if nothing is pending.
    if (!written && failure == EPIPE && !alreadyPending) {
        const timespec noWait{0, 0};
        while (::sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    if (held)
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = failure;
    return written;
}

bool platformSeekDescriptor(int fd, long long position) {
    return ::lseek(fd, static_cast<off_t>(position), SEEK_SET) >= 0;
}

bool platformTellDescriptor(int fd, long long& position) {
    off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at < 0)
        return false;
    position = static_cast<long long>(at);
    return true;
}

bool platformCloseDescriptor(int fd) {
    return ::close(fd) == 0;
}

bool platformCreatePipe(int& readEnd, int& writeEnd) {
    int ends[2];
    if (::pipe(ends) != 0)
        return false;
    readEnd = ends[0];
    writeEnd = ends[1];
    return true;
}

bool platformPrivateDirectory(const std::string& path, bool make) {
    // An existing entry is accepted at this point and has to pass the same check as a new one.
    if (make && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    // lstat does not follow a symbolic link, so a link to a private directory is refused.
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    if (!isPrivate(info)) {
        errno = EACCES;
        return false;
    }
    return true;
}

// The directory is filled in even when the answer is false. make matters only for the /tmp
// fallback, which for the name "x" and user 1000 is "/tmp/x-1000".
bool platformRuntimeDirectory(const std::string& fallbackName, bool make, std::string& directory) {
    if (const char* runtime = platformEnvironmentValue("XDG_RUNTIME_DIR")) {
        directory = runtime;
        // A trailing slash would make lstat follow a link; the size test keeps "/" itself.
        while (directory.size() > 1 && directory.back() == '/')
            directory.pop_back();
        return platformPrivateDirectory(directory, false);
    }
    directory =
        "/tmp/" + fallbackName + "-" + std::to_string(static_cast<unsigned long>(::geteuid()));
    return platformPrivateDirectory(directory, make);
}

bool platformCreateFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

bool platformDeleteFifo(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

// Answers 1 for a FIFO of the effective user, 0 when nothing is there, and -1 with errno set
// otherwise.
int platformOwnFifo(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? 0 : -1;
    if (!S_ISFIFO(info.st_mode) || info.st_uid != ::geteuid()) {
        errno = EACCES;
        return -1;
    }
    return 1;
}

int platformOpenFifo(const std::string& path, int access) {
    const int own = platformOwnFifo(path);
    if (own == 0)
        errno = ENOENT;
    if (own != 1)
        return -1;
    int fd;
    // The path can change after the check above, so O_NOFOLLOW refuses a link and the fstat below
    // tests what was really opened.
    while ((fd = ::open(path.c_str(), accessFlags(access) | O_NOFOLLOW)) < 0 && errno == EINTR) {
    }
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}
