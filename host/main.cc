// The program lintara: the library's driver, called in its fixed order on a
// thread whose stack is large enough for the deep expressions of generated
// code.
#include "driver/JavaVexor.h"
#include "platform/EnvironmentDefault.h"
#include "platform/Thread.h"
#include "support/Exception.h"
#include "support/Signals.h"

#include <cstddef>
#include <exception>
#include <iostream>

namespace {

const std::size_t hostStackBytes = std::size_t(512) << 20;

struct HostRun {
    int argc;
    char** argv;
    int status;
};

void runDriver(HostRun& host) {
    JavaVexor vexor(host.argc, host.argv, false);
#ifndef __SANITIZE_ADDRESS__
    vexor.trapSignal(true);
#else
    // The sanitizers report faults through SIGILL, SIGABRT, SIGFPE and
    // SIGSEGV themselves; the signals that stop a run are trapped as always.
    for (const char* name : {"SIGINT", "SIGQUIT", "SIGTERM"})
        set_signal_handler(signalNumber(name), exitOnSignal);
#endif
    vexor.readOptions();
    vexor.setOutputDevice();
    const bool checked = vexor.run();
    if (!vexor.analyzeOnly())
        vexor.javac();
    host.status = checked ? 0 : 1;
}

void runHost(void* argument) {
    HostRun& host = *static_cast<HostRun*>(argument);
    try {
        runDriver(host);
    } catch (const Exception& e) {
        std::cerr << e;
        host.status = 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        host.status = 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Built-in violations reach the report unless the user chose otherwise.
    platformSetEnvironmentDefault("TREVIK_VERBOSE", "1");
    HostRun host{argc, argv, 1};
    if (!platformRunOnThread(hostStackBytes, runHost, &host))
        runHost(&host);
    return host.status;
}
