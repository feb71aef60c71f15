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
