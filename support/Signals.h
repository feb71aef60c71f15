// The one place where signal handlers are installed.
#pragma once

#include <vector>

using SignalHandler = void (*)(int);

// Installs the handler and answers the one installed before.
SignalHandler set_signal_handler(int signalNumber, SignalHandler handler);

// What a trap of the driver needs: the signals it covers in order (SIGINT,
// SIGQUIT for the Ctrl-Break signal of the original platform, SIGILL,
// SIGABRT, SIGFPE, SIGSEGV, SIGTERM), the default action that undoes it, and
// the handler that ends the process at once with status 1.
const std::vector<int>& trappedSignals();
SignalHandler defaultSignalAction();
[[noreturn]] void exitOnSignal(int signalNumber);

// "SIGINT" and its kin by name; 0 when the name is unknown.
int signalNumber(const char* name);
int raiseSignal(int signalNumber);
