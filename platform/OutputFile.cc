#include "platform/OutputFile.h"

#include "platform/Signals.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isDanglingLink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The standard stream (1 or 2) that already writes to the file, -1 when
// none does: a report named /dev/stdout, or the file the shell sends
// output to. The report then shares that stream's place in the file, as
// output to the stream would; a new file in its place, or emptying it, would
// lose what the stream wrote.
int standardStreamOf(const struct stat& file) {
    for (int fd : {1, 2}) {
        struct stat stream;
        if (::fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev &&
            stream.st_ino == file.st_ino)
            return fd;
    }
    return -1;
}

} // namespace

PlatformOutputFile::~PlatformOutputFile() {
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    platformKeepAtEnd(removalToken_);
    if (fd_ >= 0)
        ::close(fd_);
}

bool PlatformOutputFile::fail(int number) {
    if (error_ == 0)
        error_ = number != 0 ? number : EIO;
    errno = error_;
    return false;
}

bool PlatformOutputFile::open(const std::string& path, bool replace) {
    target_ = path;
    if (!replace) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        return fd_ >= 0 || fail(errno);
    }
    // Devices, pipes and dangling links are written where they are, as a
    // temporary cannot take their place.
    const auto inPlace = [&](int flags) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | flags, 0666);
        return fd_ >= 0 || fail(errno);
    };
    struct stat info;
    bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode))
            return fail(EISDIR);
        if (int stream = standardStreamOf(info); stream >= 0) {
            fd_ = ::fcntl(stream, F_DUPFD_CLOEXEC, 0);
            return fd_ >= 0 || fail(errno);
        }
        if (!S_ISREG(info.st_mode))
            return inPlace(0);
        // The file a link names is the one replaced; the link stays.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
        // A file the user may not write is not replaced behind its back.
        int probe = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        if (probe < 0)
            return fail(errno);
        ::close(probe);
    } else if (errno != ENOENT) {
        return fail(errno);
    } else if (isDanglingLink(path)) {
        return inPlace(O_CREAT);
    }

    std::string pattern = directoryOf(target_);
    pattern += (pattern == "/" ? "." : "/.") + baseOf(target_) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data()); // mode 0600
    if (fd_ < 0) {
        // A writable file in a directory that takes no new file is written
        // in place, as it always was.
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            return inPlace(0);
        return fail(errno);
    }
    temporary_ = name.data();
    removalToken_ = platformRemoveAtEnd(temporary_.c_str());
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC); // children (the compiler) do not inherit it
    if (exists) {
        // The new file takes the old one's owner (where we may give it) and
        // permissions.
        if (::geteuid() == 0 && ::fchown(fd_, info.st_uid, info.st_gid) != 0)
            info.st_mode &= 0777;
        ::fchmod(fd_, info.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    return true;
}

bool PlatformOutputFile::write(const char* data, std::size_t size) {
    if (fd_ < 0 || error_ != 0)
        return fail(error_ != 0 ? error_ : EBADF);
    while (size > 0) {
        ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PlatformOutputFile::commit() {
    if (error_ != 0)
        return fail(error_);
    if (!temporary_.empty()) {
        if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
            return fail(errno);
        temporary_.clear();
        platformKeepAtEnd(removalToken_);
        removalToken_ = -1;
    }
    return true;
}
