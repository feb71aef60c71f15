/*
 * Starts child programs, signals them and waits for their end. A constructor calls start, which
 * stores the pid; afterwards waitFor is the one place that learns of the end and sets finished_
 * and the exit code, so wait, poll, running and stop all go through it. An object from current()
 * takes separate branches, since a process cannot wait for itself. Failed calls throw SysException
 * or an IOException, except that interrupting reports a failure on stderr or ignores it.
 */
#include "support/Process.h"

#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Spawn.h"
#include "support/Exception.h"

#include <cerrno>
#include <cstdio>

namespace {
const char processId[] =
    "@(#)$RCSfile: ProcessBase.cc,v $ $Revision: 1.9 $ $Date: 1999/01/22 11:37:05 $";

[[noreturn]] void fail(int line, const char* callName, int errorNumber = errno) {
    throw SysException("ProcessBase.cc", line, processId, callName, CError::get(errorNumber));
}

// How often a wait with a limit looks at the child.
const unsigned long waitStepMilliseconds = 10;
} // namespace

void Timeout::sleep() const {
    platformSleepMilliseconds(milliseconds_);
}

void ProcessBase::start(const NewProcessArgs& args) {
    PlatformChildStart start;
    start.arguments = args.argv().strings();
    start.input = args.standardInput().handle();
    start.output = args.standardOutput().handle();
    start.error = args.standardError().handle();
    start.newSession = args.detached();
    start.newProcessGroup = args.newProcessGroup();
    // Writes out buffered output before the child starts, so that earlier text comes ahead of the
    // child's on a shared stream.
    std::fflush(nullptr);
    pid_ = platformStartChild(start);
    if (pid_ < 0)
        fail(85, "CreateProcessA");
    // A new session brings a process group of its own, so either setting lets sendInterrupt
    // address the whole group.
    ownGroup_ = start.newSession || start.newProcessGroup;
}

void ProcessBase::terminate() {
    if (current_)
        platformExit(1);
    if (finished_)
        return;
    // Signals the child alone, even when it has its own group. finished_ stays false until a later
    // wait sees the end.
    if (!platformSignalChild(pid_, PlatformChildSignal::Kill, false))
        fail(125, "TerminateProcess");
}

void ProcessBase::sendInterrupt() {
    if (finished_ || current_)
        return;
    if (!platformSignalChild(pid_, PlatformChildSignal::Interrupt, ownGroup_))
        std::fprintf(stderr, "error sending BREAK: %d\n", errno);
    // Sent even when the interrupt failed, and its own result is ignored: stop still has kill to
    // fall back on.
    platformSignalChild(pid_, PlatformChildSignal::Terminate, ownGroup_);
}

// A limit of 25 sleeps 10, 10 and 5 ms and looks at the child four times, the last time after the
// final sleep. A limit of 0 looks once and returns without sleeping.
void ProcessBase::waitFor(unsigned long milliseconds) {
    if (finished_)
        return;
    // This process is still running at the end of any wait with a limit;
    // waiting for it without one would never end.
    if (current_) {
        if (milliseconds == waitForever)
            fail(246, "WaitForSingleObject", ECHILD);
        platformSleepMilliseconds(milliseconds);
        return;
    }
    // Adds up the sleeps asked for, not clock time, so the real wait can be somewhat longer than
    // the limit.
    unsigned long waited = 0;
    for (;;) {
        bool ended = false;
        PlatformChildEnd end;
        if (!platformWaitChild(pid_, milliseconds == waitForever, ended, end))
            fail(246, "WaitForSingleObject");
        if (ended) {
            finished_ = true;
            coreDumped_ = end.coreDumped;
            // A child ended by signal 9 gets 0x40000009, while a plain exit with 9 gives 9.
            exitCode_ = exitCodeOf(end.signalled, end.code);
            return;
        }
        if (waited >= milliseconds)
            return;
        const unsigned long step = milliseconds - waited < waitStepMilliseconds
                                       ? milliseconds - waited
                                       : waitStepMilliseconds;
        platformSleepMilliseconds(step);
        waited += step;
    }
}

Process::Process(const NewProcessArgs& args) {
    start(args);
}

Process::Process(const Argv& argv) : Process(NewProcessArgs(argv)) {}

Process::Process(const std::string& commandLine) : Process(Argv(commandLine)) {}

Process Process::current() {
    Process self;
    self.pid_ = static_cast<long>(platformProcessId());
    self.current_ = true;
    return self;
}

void Process::kill() {
    terminate();
}

void Process::interrupt() {
    sendInterrupt();
}

// The final wait is needed because kill merely sends the signal; it records the end and the exit
// code. On the object for this process no interrupt is sent: the timeout is slept through and kill
// then exits.
void Process::stop(Timeout timeout) {
    interrupt();
    waitFor(timeout.milliseconds());
    if (finished_)
        return;
    kill();
    wait();
}

void Process::wait() {
    waitFor(waitForever);
}

void Process::poll() {
    waitFor(0);
}

bool Process::running() {
    poll();
    return !finished_;
}

std::string Process::runCapturingOutput(const Argv& argv, unsigned long& exitCode) {
    std::string name;
    int handle = platformCreateTempDescriptor(platformTempDirectory(), "Torvane", name);
    if (handle < 0)
        throwIOException("ProcessBase.cc", processId, 140, "GetTempFileNameA", errno);
    FileDescriptor file(handle);
    NewProcessArgs args(argv);
    // Both streams get the same descriptor and so share one file position; neither overwrites what
    // the other wrote.
    args.setDetached(true).setStandardOutput(file).setStandardError(file);
    try {
        Process child(args);
        // The child has its own copies by now, so the parent's can go before the wait.
        file.close();
        child.wait();
        exitCode = child.exitCode();
    } catch (...) {
        file.close();
        // The caller gets no name when an exception leaves, so the file has to be removed here.
        // exitCode is then left unset.
        platformDeleteFile(name);
        throw;
    }
    return name;
}

std::string Process::runCapturingOutput(const Argv& argv) {
    unsigned long ignored;
    return runCapturingOutput(argv, ignored);
}

std::string Process::runCapturingOutput(const std::string& commandLine, unsigned long& exitCode) {
    return runCapturingOutput(Argv(commandLine), exitCode);
}

std::string Process::runCapturingOutput(const std::string& commandLine) {
    return runCapturingOutput(Argv(commandLine));
}

unsigned long Process::run(const Argv& argv) {
    Process child(argv);
    child.wait();
    return child.exitCode();
}

unsigned long Process::run(const std::string& commandLine) {
    return run(Argv(commandLine));
}
