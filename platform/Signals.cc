#include "platform/Signals.h"

#include <csignal>
#include <cstring>
#include <signal.h>
#include <unistd.h>

PlatformSignalHandler platformSetSignalHandler(int signalNumber, PlatformSignalHandler handler) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous;
    std::memset(&previous, 0, sizeof previous);
    if (::sigaction(signalNumber, &action, &previous) != 0)
        return SIG_ERR;
    return previous.sa_handler;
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
    ::_exit(status);
}
