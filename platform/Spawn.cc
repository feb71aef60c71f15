/*
 * Starts programs through posix_spawnp and reports how they ended. One path redirects to files,
 * spawns and waits in a single call; the other returns a process id at once, which the wait and
 * signal functions then take. In both, the child's setup is a list of file actions, carried out in
 * the order they were added.
 */
#include "platform/Spawn.h"

#include "platform/WaitStatus.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The list points into the strings themselves, so texts must stay alive and unchanged until the
// spawn call returns. The closing null marks the end for the spawn call.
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
    // Added after the output files, so relative output paths are resolved against the caller's
    // directory, not the child's.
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
    // A signal handled by the caller can interrupt the wait; giving up then would leave the child
    // unreaped.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return platformExitCodeOf(status);
}

long platformStartChild(const PlatformChildStart& start) {
    // front() below needs at least one argument.
    if (start.arguments.empty()) {
        errno = EINVAL;
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    if (::posix_spawnattr_init(&attributes) != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    // The descriptors are copied above 2 first, so that putting one in place
    // never overwrites another that is still to be placed.
    const int sources[3] = {start.input, start.output, start.error};
    // Copies stay -1 for streams sent to /dev/null, so the cleanup loop closes just the
    // descriptors made here.
    int copies[3] = {-1, -1, -1};
    // The posix_spawn functions return an error number instead of setting errno. rc carries the
    // first failure past the cleanup calls, and errno is set from it at the end.
    int rc = 0;
    for (int target = 0; target < 3 && rc == 0; ++target) {
        if (sources[target] < 0) {
            rc = ::posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_RDWR, 0);
            continue;
        }
        // 3 is the lowest number the copy may get. With output 2 and error 1, say, the copies
        // might be 5 and 6, and placing 5 on 1 leaves 6 intact for 2. Close-on-exec keeps the
        // copies out of programs started elsewhere meanwhile.
        copies[target] = ::fcntl(sources[target], F_DUPFD_CLOEXEC, 3);
        if (copies[target] < 0)
            rc = errno;
        else
            rc = ::posix_spawn_file_actions_adddup2(&actions, copies[target], target);
    }
    // Must come after the dup2 actions, since it closes the copies they read from.
    if (rc == 0)
        rc = ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    short flags = POSIX_SPAWN_SETSIGMASK;
    // A new session already makes the child a group leader, so the group flag is not needed with
    // it.
    if (start.newSession)
        flags |= POSIX_SPAWN_SETSID;
    else if (start.newProcessGroup)
        flags |= POSIX_SPAWN_SETPGROUP;
    // An empty mask lets the child start with no signal blocked, whatever the calling thread
    // blocks.
    sigset_t none;
    sigemptyset(&none);
    if (rc == 0)
        rc = ::posix_spawnattr_setsigmask(&attributes, &none);
    // Group 0 means a group numbered by the child's own id; it takes effect only with
    // POSIX_SPAWN_SETPGROUP.
    if (rc == 0)
        rc = ::posix_spawnattr_setpgroup(&attributes, 0);
    if (rc == 0)
        rc = ::posix_spawnattr_setflags(&attributes, flags);
    pid_t child = -1;
    if (rc == 0) {
        std::vector<char*> arguments = pointers(start.arguments);
        rc = ::posix_spawnp(&child, start.arguments.front().c_str(), &actions, &attributes,
                            arguments.data(), environ);
    }
    for (int copy : copies)
        if (copy >= 0)
            ::close(copy);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    return static_cast<long>(child);
}

// Once ended is true the child has been reaped and the system may reuse its id, so pid must not be
// waited for or signalled again. While it still runs, end is left untouched.
bool platformWaitChild(long pid, bool block, bool& ended, PlatformChildEnd& end) {
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(static_cast<pid_t>(pid), &status, block ? 0 : WNOHANG)) < 0)
        if (errno != EINTR)
            return false;
    // waitpid answers 0 only under WNOHANG, for a child that is still running.
    ended = got != 0;
    if (!ended)
        return true;
    end.signalled = WIFSIGNALED(status);
    end.code = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    end.coreDumped = end.signalled && WCOREDUMP(status);
    return true;
}

bool platformSignalChild(long pid, PlatformChildSignal signal, bool group) {
    const int number = signal == PlatformChildSignal::Interrupt   ? SIGINT
                       : signal == PlatformChildSignal::Terminate ? SIGTERM
                                                                  : SIGKILL;
    // With group, pid is taken as a group id, which fits a child started with newSession or
    // newProcessGroup.
    const pid_t target = static_cast<pid_t>(pid);
    return (group ? ::killpg(target, number) : ::kill(target, number)) == 0;
}
