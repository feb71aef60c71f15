// Signal handling: installation through sigaction, and the pieces a trap
// needs without naming the system's signal header.
#pragma once

#include <vector>

using PlatformSignalHandler = void (*)(int);

// Installs the handler and answers the one it replaces.
PlatformSignalHandler platformSetSignalHandler(int signalNumber, PlatformSignalHandler handler);
// The system's default action, to install in place of a handler.
PlatformSignalHandler platformDefaultSignalAction();

// The signals a trap covers, in order: SIGINT, SIGQUIT (where the original
// platform had SIGBREAK), SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGTERM.
const std::vector<int>& platformTrappedSignals();
int platformSignalNumber(const char* name); // "SIGINT" and its kin; 0 when unknown

int platformRaiseSignal(int signalNumber);

// Ends the process at once, without exit processing; safe inside a signal
// handler. Files registered for removal are removed first.
[[noreturn]] void platformExitAtOnce(int status);

// A file that must not outlive the process (the temporary of a report being
// written): removed when the process exits, is ended at once, or is ended by
// a signal whose default action ends it (SIGINT, SIGTERM, SIGHUP and their
// kin, also while their default action is installed). Answers a token for
// platformKeepAtEnd, which takes the file off the list (it was renamed, or
// removed already); -1 when the list is full.
int platformRemoveAtEnd(const char* path);
void platformKeepAtEnd(int token);
