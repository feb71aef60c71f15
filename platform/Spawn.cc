#include "platform/Spawn.h"

#include "platform/WaitStatus.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (const std::string& text : texts)
        list.push_back(const_cast<char*>(text.c_str()));
    list.push_back(nullptr);
    return list;
}

} // namespace

int platformSpawnAndWait(const PlatformSpawn& spawn) {
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    const int output = O_WRONLY | O_CREAT | O_TRUNC;
    bool ready = ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    if (ready && !spawn.outputPath.empty())
        ready = ::posix_spawn_file_actions_addopen(&actions, 1, spawn.outputPath.c_str(), output,
                                                   0600) == 0;
    if (ready && !spawn.errorPath.empty())
        ready = ::posix_spawn_file_actions_addopen(&actions, 2, spawn.errorPath.c_str(), output,
                                                   0600) == 0;
    if (ready && !spawn.directory.empty())
        ready = ::posix_spawn_file_actions_addchdir_np(&actions, spawn.directory.c_str()) == 0;
    pid_t child = 0;
    if (ready) {
        std::vector<char*> arguments = pointers(spawn.arguments);
        std::vector<char*> environment = pointers(spawn.environment);
        ready = ::posix_spawnp(&child, spawn.program.c_str(), &actions, nullptr, arguments.data(),
                               environment.data()) == 0;
    }
    ::posix_spawn_file_actions_destroy(&actions);
    if (!ready)
        return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return platformExitCodeOf(status);
}
