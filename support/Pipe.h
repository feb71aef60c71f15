// Anonymous pipes, and named pipes: FIFOs in a directory that only the user
// can use, found by name.
#pragma once

#include "support/FileDescriptor.h"

#include <string>

// The platform half: the two ends of an anonymous pipe, both inheritable.
// Destruction closes nothing.
class PipeBase {
public:
    PipeBase();

protected:
    static int createNamedHandle(const std::string& name, bool outbound);
    static int openNamedHandle(const std::string& name, int access);

    int readHandle_ = -1;
    int writeHandle_ = -1;
};

class Pipe : public PipeBase {
public:
    Pipe() = default;

    FileDescriptor readEnd() const { return FileDescriptor(readHandle_); }
    FileDescriptor writeEnd() const { return FileDescriptor(writeHandle_); }

    // Makes the named pipe (the name is one file name: no '/', not "." or
    // ".."; it must not exist yet) and waits until a client opens it; the
    // server's end, for reading unless outbound. The name is free again
    // once the client is connected.
    static FileDescriptor createNamed(const std::string& name, bool outbound = false);
    // Waits without limit until the named pipe exists, then opens it with
    // the access (0 read, 1 write, 2 both). A name that is not a pipe of
    // this user's is refused.
    static FileDescriptor openNamed(const std::string& name, int access);
};

// The directory named pipes live in, with a '/' at its end.
const std::string& namedPipePrefix();
