// Running another program from an argument vector, never through a shell.
#pragma once

#include <string>
#include <vector>

struct PlatformSpawn {
    std::string program;                  // found through PATH when it has no '/'
    std::vector<std::string> arguments;   // argv[0] included
    std::vector<std::string> environment; // "name=value", exactly these
    std::string directory;                // the child's current directory; empty: ours
    std::string outputPath;               // standard output, emptied first
    std::string errorPath;                // standard error, emptied first
};

// Starts the program with standard input on /dev/null and waits for it: its
// exit status, 128 plus the signal number when a signal ended it, -1 when it
// could not be started.
int platformSpawnAndWait(const PlatformSpawn& spawn);

// A child that runs beside the caller.
struct PlatformChildStart {
    std::vector<std::string> arguments; // argv[0] is the program, found through PATH
    // The descriptors the child gets as standard input, output and error;
    // -1 gives it /dev/null instead. Every other descriptor stays behind.
    int input = 0;
    int output = 1;
    int error = 2;
    bool newSession = false;      // its own session and process group
    bool newProcessGroup = false; // its own process group
};

// How a child ended.
struct PlatformChildEnd {
    bool signalled = false; // a signal ended it
    int code = 0;           // its exit status, or the signal's number
    bool coreDumped = false;
};

// Starts the child in the caller's environment and directory; its process
// id, or -1 with errno set (ENOENT when the program cannot be found).
long platformStartChild(const PlatformChildStart& start);
// Waits for the child to end (or only looks, without block); ended says
// whether it has. False with errno set when the wait itself fails.
bool platformWaitChild(long pid, bool block, bool& ended, PlatformChildEnd& end);

enum class PlatformChildSignal { Interrupt, Terminate, Kill };
// Sends the signal to the child, or to its whole process group.
bool platformSignalChild(long pid, PlatformChildSignal signal, bool group);
