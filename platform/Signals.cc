#include "platform/Signals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace {

// Read by signal handlers at any moment: each slot is set and cleared in
// one atomic step, and what it points at is freed only after clearing.
constexpr int removalSlots = 8;
std::atomic<char*> removals[removalSlots];
std::atomic<bool> removalsArmed{false};

// Signals whose default action ends the process without a core dump of
// interest to the user; while files wait for removal, their default action
// removes them first.
const int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,
                             SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

bool isEndingSignal(int signalNumber) {
    for (int s : endingSignals)
        if (s == signalNumber)
            return true;
    return false;
}

void removePendingFiles() {
    for (std::atomic<char*>& slot : removals)
        if (char* path = slot.load())
            ::unlink(path);
}

void installAction(int signalNumber, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, previous);
}

// The default action, after the removals: the process still ends by the
// signal, with the status the default would give.
void removeThenDefault(int signalNumber) {
    removePendingFiles();
    installAction(signalNumber, SIG_DFL, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

void armRemovals() {
    if (removalsArmed.exchange(true))
        return;
    std::atexit(removePendingFiles);
    for (int s : endingSignals) {
        struct sigaction current;
        if (::sigaction(s, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL)
            installAction(s, removeThenDefault, nullptr);
    }
}

} // namespace

int platformRemoveAtEnd(const char* path) {
    armRemovals();
    for (int i = 0; i < removalSlots; ++i) {
        if (removals[i].load() != nullptr)
            continue;
        char* copy = ::strdup(path);
        char* expected = nullptr;
        if (copy != nullptr && removals[i].compare_exchange_strong(expected, copy))
            return i;
        std::free(copy);
    }
    return -1;
}

void platformKeepAtEnd(int token) {
    if (token < 0 || token >= removalSlots)
        return;
    std::free(removals[token].exchange(nullptr));
}

PlatformSignalHandler platformSetSignalHandler(int signalNumber, PlatformSignalHandler handler) {
    // While removals are armed, the default action of an ending signal
    // removes the files first; it still reads as the default.
    if (handler == SIG_DFL && removalsArmed.load() && isEndingSignal(signalNumber))
        handler = removeThenDefault;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous;
    std::memset(&previous, 0, sizeof previous);
    if (::sigaction(signalNumber, &action, &previous) != 0)
        return SIG_ERR;
    return previous.sa_handler == removeThenDefault ? SIG_DFL : previous.sa_handler;
}

PlatformSignalHandler platformDefaultSignalAction() {
    return SIG_DFL;
}

const std::vector<int>& platformTrappedSignals() {
    static const std::vector<int> signals = {SIGINT, SIGQUIT, SIGILL, SIGABRT,
                                             SIGFPE, SIGSEGV, SIGTERM};
    return signals;
}

int platformSignalNumber(const char* name) {
    struct Named {
        const char* name;
        int number;
    };
    static const Named names[] = {{"SIGINT", SIGINT},   {"SIGQUIT", SIGQUIT}, {"SIGILL", SIGILL},
                                  {"SIGABRT", SIGABRT}, {"SIGFPE", SIGFPE},   {"SIGSEGV", SIGSEGV},
                                  {"SIGTERM", SIGTERM}};
    for (const Named& n : names)
        if (std::strcmp(n.name, name) == 0)
            return n.number;
    return 0;
}

int platformRaiseSignal(int signalNumber) {
    return ::raise(signalNumber);
}

void platformExitAtOnce(int status) {
    removePendingFiles();
    ::_exit(status);
}
