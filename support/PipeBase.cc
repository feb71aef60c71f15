/*
 * Creates anonymous pipes, and named ones as FIFOs in a private directory of the user. Server and
 * client both turn a name into a file through pipePath; the server creates the FIFO and opens it,
 * while the client polls until it appears. Failures end in an exception that carries the errno
 * value.
 */
#include "support/Pipe.h"

#include "platform/Descriptor.h"
#include "platform/Environment.h"

#include <cerrno>

namespace {
const char pipeId[] = "@(#)$RCSfile: PipeBase.cc,v $ $Revision: 1.4 $ $Date: 1998/09/14 16:04:12 $";

// The default argument is evaluated at each call, so a call without an explicit number must come
// before anything else can change errno.
[[noreturn]] void fail(int line, const char* callName, int errorNumber = errno) {
    throwIOException("PipeBase.cc", pipeId, line, callName, errorNumber);
}

std::string pipeDirectoryAt(const std::string& runtime) {
    return runtime + "/pipe";
}

// Made when the library loads; the directory itself on first use.
const std::string prefix = [] {
    std::string runtime;
    platformRuntimeDirectory("tevo", false, runtime);
    return pipeDirectoryAt(runtime) + "/";
}();

// The pipe's file, with its directory made and checked; false (errno set)
// when the name is no single file name or a directory is not the user's.
bool pipePath(const std::string& name, std::string& path) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        errno = EINVAL;
        return false;
    }
    std::string runtime;
    // The runtime directory comes first because the pipe directory lies inside it.
    if (!platformRuntimeDirectory("tevo", true, runtime) ||
        !platformPrivateDirectory(pipeDirectoryAt(runtime), true))
        return false;
    path = pipeDirectoryAt(runtime) + "/" + name;
    return true;
}
} // namespace

const std::string& namedPipePrefix() {
    return prefix;
}

PipeBase::PipeBase() {
    if (!platformCreatePipe(readHandle_, writeHandle_))
        fail(90, "CreatePipe");
}

int PipeBase::createNamedHandle(const std::string& name, bool outbound) {
    std::string path;
    if (!pipePath(name, path) || !platformCreateFifo(path))
        fail(57, "CreateNamedPipeA");
    int handle = platformOpenFifo(path, outbound ? 1 : 0);
    // Deleting the FIFO may change errno, so the value from the open is saved for the report
    // below.
    const int openError = errno;
    // Runs after a failed open too, so the name is not left behind. An open FIFO keeps working
    // once its name is gone.
    platformDeleteFifo(path);
    if (handle < 0)
        fail(63, "ConnectNamedPipe", openError);
    return handle;
}

int PipeBase::openNamedHandle(const std::string& name, int access) {
    std::string path;
    if (!pipePath(name, path))
        fail(74, "WaitNamedPipe");
    int exists;
    // Zero means the FIFO is not there yet, so look again after 10 ms; a negative answer ends the
    // wait as a failure.
    while ((exists = platformOwnFifo(path)) == 0)
        platformSleepMilliseconds(10);
    if (exists < 0)
        fail(74, "WaitNamedPipe");
    int handle = platformOpenFifo(path, access);
    if (handle < 0)
        fail(86, "CreateFileA");
    return handle;
}

FileDescriptor Pipe::createNamed(const std::string& name, bool outbound) {
    return FileDescriptor(createNamedHandle(name, outbound));
}

FileDescriptor Pipe::openNamed(const std::string& name, int access) {
    return FileDescriptor(openNamedHandle(name, access));
}
