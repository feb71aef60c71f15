// Child programs with chosen standard streams. Failed process calls throw
// SysException with the call's name and what went wrong.
#pragma once

#include "support/Argv.h"
#include "support/FileDescriptor.h"

#include <compare>
#include <string>

// A length of time in milliseconds.
class Timeout {
public:
    explicit Timeout(unsigned long milliseconds = 0) : milliseconds_(milliseconds) {}
    static Timeout fromSeconds(unsigned long seconds) { return Timeout(seconds * 1000); }
    static Timeout fromMilliseconds(unsigned long milliseconds) { return Timeout(milliseconds); }

    unsigned long milliseconds() const { return milliseconds_; }
    auto operator<=>(const Timeout&) const = default;
    void sleep() const;

private:
    unsigned long milliseconds_;
};

// What a child gets: its arguments (the first is the program, found through
// PATH), whether it runs detached (a session of its own) or in a process
// group of its own, and its standard streams (by default the caller's).
class NewProcessArgs {
public:
    explicit NewProcessArgs(const Argv& argv = Argv()) : argv_(argv) {}

    const Argv& argv() const { return argv_; }
    bool detached() const { return detached_; }
    bool newProcessGroup() const { return newProcessGroup_; }
    FileDescriptor standardError() const { return error_; }
    FileDescriptor standardInput() const { return input_; }
    FileDescriptor standardOutput() const { return output_; }

    NewProcessArgs& setArgv(const Argv& argv) {
        argv_ = argv;
        return *this;
    }
    NewProcessArgs& setDetached(bool on) {
        detached_ = on;
        return *this;
    }
    NewProcessArgs& setNewProcessGroup(bool on) {
        newProcessGroup_ = on;
        return *this;
    }
    NewProcessArgs& setStandardError(FileDescriptor fd) {
        error_ = fd;
        return *this;
    }
    NewProcessArgs& setStandardInput(FileDescriptor fd) {
        input_ = fd;
        return *this;
    }
    NewProcessArgs& setStandardOutput(FileDescriptor fd) {
        output_ = fd;
        return *this;
    }

private:
    Argv argv_;
    bool detached_ = false;
    bool newProcessGroup_ = false;
    FileDescriptor error_ = FileDescriptor::standardError();
    FileDescriptor input_ = FileDescriptor::standardInput();
    FileDescriptor output_ = FileDescriptor::standardOutput();
};

// The platform half: the process id, whether it has ended, and its exit
// code. The code reads 259 until the child has ended; a child that a signal
// ended has the code 0x40000000 plus the signal's number. Whether a child
// has ended is known from the wait alone, never from its code.
class ProcessBase {
public:
    static constexpr unsigned long stillActive = 259;
    static constexpr unsigned long signalledBase = 0x40000000;

    long pid() const { return pid_; }
    bool finished() const { return finished_; }
    unsigned long exitCode() const { return exitCode_; }

    // The exit code of a child that exited with the code, or that the signal
    // numbered code ended.
    static unsigned long exitCodeOf(bool signalled, int code) {
        return signalled ? signalledBase + static_cast<unsigned long>(code)
                         : static_cast<unsigned long>(code);
    }

protected:
    ProcessBase() = default;
    void start(const NewProcessArgs& args);
    void terminate();
    void sendInterrupt();
    // Waits up to the time given (forever for waitForever, not at all for 0).
    void waitFor(unsigned long milliseconds);
    static constexpr unsigned long waitForever = ~0UL;

    long pid_ = -1;
    bool finished_ = false;
    bool current_ = false;
    bool ownGroup_ = false;
    bool coreDumped_ = false;
    unsigned long exitCode_ = stillActive;
};

class Process : public ProcessBase {
public:
    explicit Process(const NewProcessArgs& args);
    explicit Process(const Argv& argv);
    explicit Process(const std::string& commandLine);
    // This process: always running, so a poll finds it so and wait throws
    // rather than wait for ever; kill ends it with status 1.
    static Process current();

    // Ends the child at once (SIGKILL); nothing once it has ended.
    void kill();
    // Asks the child (its process group when it has one of its own) to stop:
    // an interrupt, then a request to terminate.
    void interrupt();
    // interrupt, then up to the timeout for the child to end; a child that
    // still runs is killed and waited for.
    void stop(Timeout timeout);
    void wait();
    void poll();

    // Not finished after a poll.
    bool running();
    // Ended by a signal; its code is 0x40000000 plus the signal's number.
    bool signalled() const { return finished_ && exitCode_ >= signalledBase; }
    bool exited() const { return finished_ && !signalled(); }
    unsigned long terminationCode() const { return signalled() ? exitCode_ : 0; }
    // Children are never traced, so they are never seen stopped or continued.
    bool stopped() const { return false; }
    int stopSignal() const { return 0; }
    bool continued() const { return false; }
    bool coreDumped() const { return coreDumped_; }

    // Runs the child detached with its standard output and standard error in
    // a new temporary file (mode 0600), waits for it and answers the file's
    // name; the caller removes the file.
    static std::string runCapturingOutput(const Argv& argv, unsigned long& exitCode);
    static std::string runCapturingOutput(const Argv& argv);
    static std::string runCapturingOutput(const std::string& commandLine, unsigned long& exitCode);
    static std::string runCapturingOutput(const std::string& commandLine);
    // Runs the child with the caller's streams and answers its exit code.
    static unsigned long run(const Argv& argv);
    static unsigned long run(const std::string& commandLine);

private:
    Process() = default;
};
