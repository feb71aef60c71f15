/*
 * Takes snapshots of a file's identity, size and modification time for comparison, and replaces a
 * file's content by way of a temporary file and a rename.
 */
#include "platform/RegistryFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// When stat fails the stamp keeps its defaults, so two stamps of a missing file compare equal.
PlatformFileStamp platformFileStamp(const std::string& path) {
    PlatformFileStamp stamp;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(info.st_mode);
    stamp.device = static_cast<unsigned long long>(info.st_dev);
    stamp.inode = static_cast<unsigned long long>(info.st_ino);
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modifiedNanoseconds =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return stamp;
}

namespace {
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from what is done.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

bool platformReplaceFile(const std::string& path, const std::string& text) {
    std::string target = path;
    // For a path that does not resolve, such as a new file, the path is used as given.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    // The temporary must share the target's directory, because rename cannot cross file systems:
    // "a" gives ".", "/a" gives "/", "/x/y" gives "/x".
    size_t slash = target.rfind('/');
    std::string directory = slash == std::string::npos ? std::string(".")
                            : slash == 0               ? std::string("/")
                                                       : target.substr(0, slash);
    std::string pattern = directory + (directory == "/" ? "" : "/") + ".registry-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data()); // mode 0600
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, text);
    struct stat old;
    if (ok && ::stat(target.c_str(), &old) == 0)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data is flushed before the rename, so the name does not come to stand for unwritten
    // content.
    if (ok)
        ok = ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok)
        ok = std::rename(name.data(), target.c_str()) == 0;
    if (!ok)
        ::unlink(name.data());
    return ok;
}
