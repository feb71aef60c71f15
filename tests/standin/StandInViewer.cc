// ostrel-standin: the stand-in viewer as a program. It binds the socket in
// $XDG_RUNTIME_DIR (or /tmp/ostrel-UID, made when missing) and serves until
// its first client has gone (--once) or a minute passes without a packet.
//
//     ostrel-standin --log FILE [--once] [--client-id N]
#include "tests/standin/OstrelStandIn.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    StandInOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--log" && i + 1 < argc)
            options.logPath = argv[++i];
        else if (argument == "--client-id" && i + 1 < argc)
            options.clientId = static_cast<std::uint32_t>(std::stoul(argv[++i]));
        else if (argument == "--once")
            options.once = true;
        else
            return 2;
    }
    std::string directory;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime)
        directory = runtime;
    else {
        directory = "/tmp/ostrel-" + std::to_string(::geteuid());
        ::mkdir(directory.c_str(), 0700);
    }
    options.socketPath = standInSocketPath(directory);
    OstrelStandIn viewer(options);
    if (!viewer.bound())
        return 1;
    viewer.serve();
    viewer.stop();
    return 0;
}
