// Open files and pipe ends for child processes. Failed calls throw
// IOException with the call's name and what went wrong.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// How a file is opened: the access (0 read, 1 write, 2 both) and four flags.
struct OpenArgs {
    int access = 2;
    bool append = false;
    bool create = false;
    bool exclusive = false;
    bool truncate = false;

    OpenArgs& setAccess(int value) {
        access = value;
        return *this;
    }
    OpenArgs& setAppend(bool on) {
        append = on;
        return *this;
    }
    OpenArgs& setCreate(bool on) {
        create = on;
        return *this;
    }
    OpenArgs& setExclusive(bool on) {
        exclusive = on;
        return *this;
    }
    OpenArgs& setTruncate(bool on) {
        truncate = on;
        return *this;
    }
};

// The platform half: a handle and an end-of-file flag. Copies share the
// handle; destruction leaves it open (close closes it).
class FileDescriptorBase {
public:
    explicit FileDescriptorBase(int handle = -1) : handle_(handle) {}

    int handle() const { return handle_; }
    // A C stream on the handle, opened with the mode ("a" appends).
    std::FILE* stdioFile(const char* mode) const;
    bool isInheritable() const;
    void setInheritable(bool inheritable);
    bool isTerminal() const;
    // The number of bytes read; 0 at the end, which sets the end-of-file flag.
    std::size_t read(void* buffer, std::size_t count);
    // Writes all count bytes; true.
    bool write(const void* buffer, std::size_t count);
    // From the start.
    void seek(long long position);
    long long tell() const;
    bool eof() const { return eof_; }
    void close();

protected:
    static int openHandle(const std::string& path, const OpenArgs& how);
    int duplicateHandle() const;

private:
    int handle_;
    bool eof_ = false;
};

class FileDescriptor : public FileDescriptorBase {
public:
    explicit FileDescriptor(int handle = -1) : FileDescriptorBase(handle) {}

    // Create and exclusive: a new file only; create and truncate: new or
    // emptied; create: new or existing; truncate: an existing one emptied;
    // neither: an existing one. With append the position moves to the end.
    static FileDescriptor open(const std::string& path, const OpenArgs& how = OpenArgs());
    static FileDescriptor standardError() { return FileDescriptor(2); }
    static FileDescriptor standardInput() { return FileDescriptor(0); }
    static FileDescriptor standardOutput() { return FileDescriptor(1); }

    // A second, inheritable handle on the same file.
    FileDescriptor dup() const { return FileDescriptor(duplicateHandle()); }
};

// The exception of a failed call of this layer, its line and the error number.
[[noreturn]] void throwIOException(const char* file, const char* id, int line, const char* callName,
                                   int errorNumber);
