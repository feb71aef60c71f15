/*
 * Wraps the system's file calls so that callers get a bool, a descriptor or a stream. Results go
 * into reference arguments, which are filled only on success, except for the name from
 * platformCreateTempDescriptor. That function makes the temporary files; platformCreateTempFile
 * calls it, closes the descriptor and passes the name on.
 */
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool platformFileStatus(const std::string& path, PlatformFileStatus& status) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    status.isDirectory = S_ISDIR(info.st_mode);
    status.ownerWritable = (info.st_mode & S_IWUSR) != 0;
    status.size = static_cast<long long>(info.st_size);
    status.lastWrite = info.st_mtime;
    return true;
}

bool platformCurrentDirectory(std::string& directory) {
    // getcwd reports a buffer that is too short as ERANGE, so the size doubles from 256 until the
    // name and its null fit.
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
            directory = buffer.data();
            return true;
        }
        if (errno != ERANGE)
            return false;
        buffer.resize(buffer.size() * 2);
    }
}

bool platformSetCurrentDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

bool platformSetWritable(const std::string& path, bool writable) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // Keeps the permission, set-ID and sticky bits and drops the file type. Taking write
    // permission from 0664 gives 0444, and giving it back makes 0644, as only the owner's bit
    // returns.
    mode_t mode = info.st_mode & 07777;
    mode = writable ? (mode | S_IWUSR) : (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH));
    return ::chmod(path.c_str(), mode) == 0;
}

bool platformCreateDirectory(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool platformDeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool platformRenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string platformTempDirectory() {
    const char* dir = std::getenv("TMPDIR");
    std::string result = (dir != nullptr && *dir != '\0') ? dir : "/tmp";
    // "/tmp//" becomes "/tmp", but "/" stays, since the last character is not removed.
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

int platformCreateTempDescriptor(const std::string& directory, const std::string& prefix,
                                 std::string& name) {
    std::string pattern = directory;
    if (pattern.empty() || pattern.back() != '/')
        pattern += '/';
    pattern += prefix;
    pattern += "XXXXXX";
    // mkstemp writes its choice over the six X's, so it needs a writable copy ending in a null;
    // "/tmp" and "ab" give "/tmp/abXXXXXX".
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = ::mkstemp(buffer.data()); // mode 0600, made once
    name = buffer.data();
    return fd;
}

bool platformCreateTempFile(const std::string& directory, const std::string& prefix,
                            std::string& name) {
    // A local name, so that the caller's stays unchanged when no file is made.
    std::string made;
    int fd = platformCreateTempDescriptor(directory, prefix, made);
    if (fd < 0)
        return false;
    ::close(fd);
    name = made;
    return true;
}

std::FILE* platformOpenFile(const std::string& path, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr)
        return nullptr;
    // fopen opens a directory for reading without complaint, and only later reads fail. fstat
    // checks the very file that was opened, even if the name has since changed hands.
    struct stat info;
    if (::fstat(::fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        // Set after fclose, which may change errno itself.
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

bool platformErrorText(int number, std::string& text) {
    // Answers null for an unknown number, where strerror would make up a text.
    const char* description = ::strerrordesc_np(number);
    if (description == nullptr)
        return false;
    text = description;
    return true;
}
