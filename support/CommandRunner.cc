/*
 * Starts a program, captures its output as the flags ask, waits for it and turns its exit code
 * into true, false or the end of this process. Both runCommand forms lead into runOnce; a long or
 * flagged command line detours through runThroughResponseFile, which writes the arguments to a
 * temporary file and enters runOnce again with a shorter command. The child and the file names in
 * use are kept in file-level variables, so that killMyChildren, registered before the first
 * temporary file is made, can clear up when the process ends midway.
 */
#include "support/CommandRunner.h"

#include "platform/Descriptor.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Spawn.h"
#include "support/Files.h"
#include "support/Process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// The runner's process-wide state. One command runs at a time.
long recordedChild = -1;
// Empty when there is nothing to remove. A file kept with KEEP_OUTPUT stays recorded, so
// killMyChildren deletes it at exit unless a later capture has taken its place here.
std::string currentOutputFile;
std::string currentResponseFile;
// Changed by a nonzero exit under RETURN_ERRORS and by nothing else: a later success or a failed
// start leaves the old value.
unsigned long lastExitCode = 0;
bool exitCleanUpRegistered = false;
bool insideKillMyChildren = false;

// The index is the bit number, so the order must follow the constants in the header: 0x20 is bit
// 5, KEEP_OUTPUT. USE_RESPONSE_FILE and NO_CONSOLE_WINDOW have no entry, and commandFlagsText
// leaves them out.
const char* const flagNames[] = {"RETURN_ERRORS",   "TRAP_STDOUT",       "TRAP_STDERR",
                                 "KILL_STDOUT",     "KILL_STDERR",       "KEEP_OUTPUT",
                                 "OUTPUT_ON_ERROR", "OUTPUT_ON_SUCCESS", "VERBOSE"};

// A captured stream: a new temporary file, used through its descriptor.
struct CaptureFile {
    std::string name;
    int fd = -1;

    bool open() {
        return (fd = platformCreateTempDescriptor(platformTempDirectory(), "torvane", name)) >= 0;
    }
    // Reads through a duplicate, because fclose closes the descriptor under the stream and fd must
    // stay open for the caller. Does nothing when the file was never opened.
    void copyTo(std::ostream& out) const {
        if (fd < 0)
            return;
        int copy = platformDuplicateDescriptor(fd);
        std::FILE* file = copy >= 0 ? platformDescriptorStream(copy, "r") : nullptr;
        if (file == nullptr) {
            // Until a stream exists nothing else owns the duplicate.
            if (copy >= 0)
                platformCloseDescriptor(copy);
            return;
        }
        // Reading must begin at the first byte, wherever writing left the position.
        std::rewind(file);
        copyOpenFileToStream(file, out);
        std::fclose(file);
    }
    void close() {
        if (fd >= 0)
            platformCloseDescriptor(fd);
        fd = -1;
    }
    // Harmless on a file never opened or already removed, so the exits of runOnce call it without
    // asking. It also drops the exit-time record, which would otherwise name a deleted file.
    void remove() {
        close();
        if (!name.empty())
            deleteFileRetrying(name, 10);
        if (name == currentOutputFile)
            currentOutputFile.clear();
        name.clear();
    }
};

// Ends the process even under RETURN_ERRORS.
void openCaptureOrExit(CaptureFile& file) {
    if (!file.open()) {
        std::cerr << "Failed to open " << file.name << "." << std::endl;
        platformExit(1);
    }
}

bool runOnce(const Argv& arguments, unsigned flags, std::string& outputFile, bool mayUseResponse);

// The arguments after the program (and after a second argument "-lib", which
// stays) go to a response file that the program is given as "@" and its
// name.
bool runThroughResponseFile(const Argv& arguments, unsigned flags, std::string& outputFile) {
    CaptureFile response;
    if (!response.open()) {
        if (response.name.empty()) {
            std::cerr << "0 == responseFile.length()" << std::endl;
        } else {
            std::cerr << "unable to open \"" << response.name << "\": " << std::strerror(errno)
                      << std::endl;
        }
        return false;
    }
    // Recorded before the child runs, because runOnce may end the process and never come back to
    // the removal below.
    currentResponseFile = response.name;
    Argv command;
    command.push_back(arguments.first());
    std::size_t rest = 1;
    // For example "tool -lib a.o b.o" becomes "tool -lib @name", with a.o and b.o in the file.
    if (arguments.size() > 1 && arguments[1] == "-lib") {
        command.push_back(arguments[1]);
        rest = 2;
    }
    Argv written;
    for (std::size_t i = rest; i < arguments.size(); ++i)
        written.push_back(arguments[i]);
    const std::string text = written.toString();
    if (!platformWriteDescriptor(response.fd, text.data(), text.size())) {
        std::cerr << "unable to open \"" << response.name << "\": " << std::strerror(errno)
                  << std::endl;
        response.remove();
        currentResponseFile.clear();
        return false;
    }
    // Only the descriptor goes; the file must stay until runOnce returns, since the child opens it
    // by name.
    response.close();
    command.push_back("@" + response.name);
    const bool succeeded = runOnce(command, flags & ~USE_RESPONSE_FILE, outputFile, false);
    response.remove();
    currentResponseFile.clear();
    return succeeded;
}

// mayUseResponse is off for the command that names the response file, so a
// long program name cannot lead to a response file for the response file.
bool runOnce(const Argv& arguments, unsigned flags, std::string& outputFile, bool mayUseResponse) {
    // Before the first temporary file, so that a failure that ends the
    // process takes the files made so far with it.
    if (!exitCleanUpRegistered) {
        exitCleanUpRegistered = true;
        std::atexit(killMyChildren);
    }
    outputFile.clear();
    // With a response file this prints twice: the full line here, and the "@" form when runOnce is
    // entered again.
    if (flags & VERBOSE)
        std::cout << commandLineText(arguments) << std::endl;
    if ((flags & USE_RESPONSE_FILE) && mayUseResponse)
        return runThroughResponseFile(arguments, flags, outputFile);

    bool trapOut = (flags & TRAP_STDOUT) != 0;
    bool trapErr = (flags & TRAP_STDERR) != 0;
    // For example 0xC0 (both OUTPUT flags) captures nothing, 0xE0 adds KEEP_OUTPUT and captures
    // both streams, and 0 captures both too.
    const bool bothOutputs = (flags & OUTPUT_ON_ERROR) && (flags & OUTPUT_ON_SUCCESS);
    if (!trapOut && !trapErr && !(bothOutputs && !(flags & KEEP_OUTPUT)))
        trapOut = trapErr = true;
    // Gives the error stream its own file, so that a failure shows just the errors and the output
    // file holds just standard output.
    const bool separateErrors =
        (flags & TRAP_STDOUT) && (flags & OUTPUT_ON_ERROR) && !(flags & TRAP_STDERR);

    // Serves the length check and the failure message; the child gets the argument strings
    // themselves. A line of 128 characters still goes directly, one of 129 takes the detour.
    const std::string commandLine = arguments.toCommandLine();
    if (commandLine.size() > 128 && mayUseResponse)
        return runThroughResponseFile(arguments, flags | USE_RESPONSE_FILE, outputFile);

    PlatformChildStart start;
    start.arguments = arguments.strings();
    CaptureFile output;
    CaptureFile errors;
    if (trapOut || trapErr) {
        openCaptureOrExit(output);
        currentOutputFile = output.name;
        outputFile = output.name;
        // When both streams are trapped they share one descriptor and so one file.
        if (trapOut)
            start.output = output.fd;
        if (trapErr)
            start.error = output.fd;
    }
    // Set after the trap flags, so KILL wins over TRAP for the same stream.
    if (flags & KILL_STDOUT)
        start.output = -1;
    if (flags & KILL_STDERR)
        start.error = -1;
    // Set last, so a separate error capture wins over KILL_STDERR.
    if (separateErrors) {
        openCaptureOrExit(errors);
        start.error = errors.fd;
    }

    // Text still buffered here would otherwise appear after the child's own output.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    recordedChild = platformStartChild(start);
    // A child that cannot be started answers false whether or not RETURN_ERRORS is set.
    if (recordedChild < 0) {
        // Saved at once, since the output below may change errno.
        const int failure = errno;
        if (failure == ENOENT) {
            std::cerr << "Unable to find command: " << arguments.first() << std::endl;
        } else {
            std::cerr << "Unable to execute command: " << arguments.first() << " (failure code "
                      << failure << ")\ncmd = " << commandLine << std::endl;
        }
        output.remove();
        errors.remove();
        outputFile.clear();
        return false;
    }

    bool ended = false;
    PlatformChildEnd end;
    const bool waited = platformWaitChild(recordedChild, true, ended, end);
    const int waitError = errno;
    // Cleared before any path that can end the process, so that killMyChildren does not wait for a
    // child already waited for.
    recordedChild = -1;
    if (!waited) {
        std::cerr << "WaitForSingleObject: " << waitError << std::endl;
        output.remove();
        errors.remove();
        outputFile.clear();
        return false;
    }
    const unsigned long code = ProcessBase::exitCodeOf(end.signalled, end.code);

    if (code == 0) {
        if (flags & OUTPUT_ON_SUCCESS)
            output.copyTo(std::cout);
        if (flags & KEEP_OUTPUT)
            output.close();
        else
            output.remove();
        errors.remove();
        return true;
    }
    // Copied before the files are removed, and before the possible exit below.
    if (flags & OUTPUT_ON_ERROR)
        (separateErrors ? errors : output).copyTo(std::cerr);
    errors.remove();
    if (flags & KEEP_OUTPUT)
        output.close();
    else
        output.remove();
    // The process ends with status 1 whatever the child's own code was; that code appears only in
    // the message.
    if (!(flags & RETURN_ERRORS)) {
        std::cerr << arguments.first() << ": exit " << code << std::endl;
        platformExit(1);
    }
    lastExitCode = code;
    return false;
}

} // namespace

bool runCommand(const Argv& arguments, unsigned flags, std::string& outputFile) {
    return runOnce(arguments, flags, outputFile, true);
}

// The name is dropped here, so a kept file would be one the caller could not find.
bool runCommand(const Argv& arguments, unsigned flags) {
    std::string ignored;
    return runOnce(arguments, flags & ~KEEP_OUTPUT, ignored, true);
}

std::string commandFlagsText(unsigned flags) {
    if (flags == 0)
        return "NONE";
    std::string text;
    for (unsigned bit = 0; bit < sizeof flagNames / sizeof flagNames[0]; ++bit) {
        if ((flags & (1u << bit)) == 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += flagNames[bit];
    }
    return text;
}

// Meant for reading: quotes inside an argument are not escaped. The arguments cc, an empty one and
// "a b" give cc "" "a b".
std::string commandLineText(const Argv& arguments) {
    std::string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i > 0)
            text += ' ';
        if (argument.empty() || argument.find_first_of(" \t\n\r\f") != std::string::npos)
            text += "\"" + argument + "\"";
        else
            text += argument;
    }
    return text;
}

unsigned long lastCommandExitCode() {
    return lastExitCode;
}

// Sends the child no signal: one that outlasts the wait is left running. A call made while this
// one is at work returns at once.
void killMyChildren() {
    if (insideKillMyChildren)
        return;
    insideKillMyChildren = true;
    if (recordedChild >= 0) {
        // 50 polls with 100 ms between them make the five seconds; a failed wait ends the loop as
        // well.
        for (int i = 0; i < 50; ++i) {
            bool ended = false;
            PlatformChildEnd end;
            if (!platformWaitChild(recordedChild, false, ended, end) || ended)
                break;
            platformSleepMilliseconds(100);
        }
        recordedChild = -1;
    }
    for (std::string* name : {&currentOutputFile, &currentResponseFile}) {
        if (!name->empty())
            deleteFile(*name);
        name->clear();
    }
    insideKillMyChildren = false;
}
