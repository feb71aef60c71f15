/*
 * Answers questions about the process and its user from the environment, the password database and
 * the kernel. The user name and home lookups fall through a chain of sources, skip empty values
 * and end in an answer that cannot fail, so neither returns an empty string. The password entry
 * lives in static storage that the next lookup reuses, so both copy what they need into a string
 * at once.
 */
#include "platform/Environment.h"

#include "platform/WaitStatus.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
// The password database's entry for the effective user, or null.
const passwd* effectiveUserEntry() {
    static std::vector<char> storage(4096);
    static passwd entry;
    passwd* result = nullptr;
    for (;;) {
        int rc = ::getpwuid_r(::geteuid(), &entry, storage.data(), storage.size(), &result);
        // The buffer doubles from 4096 bytes up to 1 MiB and keeps its size for later calls; an
        // entry that still does not fit counts as none.
        if (rc == ERANGE && storage.size() < (1u << 20)) {
            storage.resize(storage.size() * 2);
            continue;
        }
        return rc == 0 ? result : nullptr;
    }
}
} // namespace

const char* platformEnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

char** platformEnvironmentSnapshot() {
    static char** snapshot = [] {
        size_t count = 0;
        while (environ != nullptr && environ[count] != nullptr)
            ++count;
        auto** copy = new char*[count + 1];
        // The strings are copied as well as the pointers, so a later setenv or putenv does not
        // show in the snapshot.
        for (size_t i = 0; i < count; ++i)
            copy[i] = ::strdup(environ[i]);
        copy[count] = nullptr;
        return copy;
    }();
    return snapshot;
}

unsigned long platformProcessId() {
    return static_cast<unsigned long>(::getpid());
}

unsigned long platformThreadId() {
    return static_cast<unsigned long>(::gettid());
}

void platformSleepMilliseconds(unsigned long milliseconds) {
    // 1500 ms becomes 1 s and 500000000 ns, as nanosleep refuses a nanosecond part of a whole
    // second or more.
    timespec wanted{static_cast<time_t>(milliseconds / 1000),
                    static_cast<long>(milliseconds % 1000) * 1000000L};
    timespec rest{};
    while (::nanosleep(&wanted, &rest) != 0)
        wanted = rest;
}

int platformRunShell(const char* command) {
    int status = std::system(command);
    // Here -1 means that no child was made or its status was lost; other values are wait statuses,
    // not yet exit codes.
    if (status == -1)
        return -1;
    return platformExitCodeOf(status);
}

bool platformHasTerminal() {
    return ::isatty(0) || ::isatty(1) || ::isatty(2);
}

std::string platformUserName() {
    const passwd* entry = effectiveUserEntry();
    if (entry != nullptr && entry->pw_name != nullptr && *entry->pw_name != '\0')
        return entry->pw_name;
    if (const char* user = platformEnvironmentValue("USER"))
        return user;
    if (const char* logname = platformEnvironmentValue("LOGNAME"))
        return logname;
    return std::to_string(static_cast<unsigned long>(::geteuid()));
}

std::string platformHomeDirectory() {
    if (const char* home = platformEnvironmentValue("HOME"))
        return home;
    const passwd* entry = effectiveUserEntry();
    if (entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0')
        return entry->pw_dir;
    return "/";
}
