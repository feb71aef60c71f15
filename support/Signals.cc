#include "support/Signals.h"

#include "platform/Signals.h"

SignalHandler set_signal_handler(int signalNumber, SignalHandler handler) {
    return platformSetSignalHandler(signalNumber, handler);
}

const std::vector<int>& trappedSignals() {
    return platformTrappedSignals();
}

SignalHandler defaultSignalAction() {
    return platformDefaultSignalAction();
}

// No clean-up: exit processing is not safe inside a signal handler.
void exitOnSignal(int /*signalNumber*/) {
    platformExitAtOnce(1);
}

int signalNumber(const char* name) {
    return platformSignalNumber(name);
}

int raiseSignal(int signalNumber) {
    return platformRaiseSignal(signalNumber);
}
