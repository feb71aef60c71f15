/*
 * Carries the descriptor operations down to platform calls and turns their reported failures into
 * IOException. A member passes handle_ down, tests the result and on failure calls fail, which
 * adds errno and throws, so callers have no error code to test. isTerminal and close are the
 * exceptions: they report no failure. Opening runs from FileDescriptor::open through openHandle,
 * which yields a bare handle that open wraps in a new object.
 */
#include "support/FileDescriptor.h"

#include "platform/Descriptor.h"
#include "support/Exception.h"

#include <cerrno>

namespace {
const char fileDescriptorId[] =
    "@(#)$RCSfile: FileDescriptorBase.cc,v $ $Revision: 1.6 $ $Date: 1998/09/14 16:03:51 $";

// errno is read here, so nothing that could change it may come between the failed platform call
// and this one.
[[noreturn]] void fail(int line, const char* callName) {
    throwIOException("FileDescriptorBase.cc", fileDescriptorId, line, callName, errno);
}
} // namespace

void throwIOException(const char* file, const char* id, int line, const char* callName,
                      int errorNumber) {
    // IOException stores the bare pointer, so the error object must outlive the exception.
    throw IOException(file, line, id, callName, CError::get(errorNumber));
}

int FileDescriptorBase::openHandle(const std::string& path, const OpenArgs& how) {
    PlatformOpen open;
    open.access = how.access;
    open.append = how.append;
    open.create = how.create;
    open.exclusive = how.exclusive;
    open.truncate = how.truncate;
    int handle = platformOpenDescriptor(path, open);
    if (handle < 0)
        fail(86, "CreateFileA");
    return handle;
}

FileDescriptor FileDescriptor::open(const std::string& path, const OpenArgs& how) {
    return FileDescriptor(openHandle(path, how));
}

std::FILE* FileDescriptorBase::stdioFile(const char* mode) const {
    // Only a handle that is open can become a stream.
    bool known;
    // The value put in known is ignored; only the success of the query counts.
    if (!platformDescriptorInheritable(handle_, known))
        fail(142, "_open_osfhandle");
    std::FILE* stream = platformDescriptorStream(handle_, mode);
    if (stream == nullptr)
        fail(146, "_fdopen");
    return stream;
}

int FileDescriptorBase::duplicateHandle() const {
    int copy = platformDuplicateDescriptor(handle_);
    if (copy < 0)
        fail(170, "DuplicateHandle");
    return copy;
}

bool FileDescriptorBase::isInheritable() const {
    bool inheritable = false;
    if (!platformDescriptorInheritable(handle_, inheritable))
        fail(186, "GetHandleInformation");
    return inheritable;
}

void FileDescriptorBase::setInheritable(bool inheritable) {
    if (!platformSetDescriptorInheritable(handle_, inheritable))
        fail(198, "SetHandleInformation");
}

bool FileDescriptorBase::isTerminal() const {
    return platformDescriptorIsTerminal(handle_);
}

std::size_t FileDescriptorBase::read(void* buffer, std::size_t count) {
    long long n = platformReadDescriptor(handle_, buffer, count);
    if (n < 0)
        fail(214, "ReadFile");
    // A read that returns the last 10 bytes leaves the flag as it was; the next read, which
    // returns 0, sets it.
    if (n == 0)
        eof_ = true;
    return static_cast<std::size_t>(n);
}

bool FileDescriptorBase::write(const void* buffer, std::size_t count) {
    if (!platformWriteDescriptor(handle_, buffer, count))
        fail(250, "WriteFile");
    return true;
}

void FileDescriptorBase::seek(long long position) {
    if (!platformSeekDescriptor(handle_, position))
        fail(233, "SetFilePointer");
}

long long FileDescriptorBase::tell() const {
    long long position = 0;
    if (!platformTellDescriptor(handle_, position))
        fail(233, "SetFilePointer");
    return position;
}

void FileDescriptorBase::close() {
    if (handle_ >= 0)
        platformCloseDescriptor(handle_);
    // With -1 stored, a second close on this object does nothing. Copies still hold the old number
    // and must not be used afterwards.
    handle_ = -1;
}
