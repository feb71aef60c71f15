// The main loop of the driver. Until the parse engine exists, it takes the
// arguments apart and loads rule files; no source is parsed or checked.
#include "driver/JavaVexor.h"

#include "driver/Strategies.h"
#include "support/Files.h"
#include "support/version.h"

#include <algorithm>
#include <iostream>

namespace {

// "-Zoff" holds for the rest of the process.
bool builtinRulesOff = false;

// A replaced argument keeps pointing here for the life of the process.
char verboseArgument[] = "-verbose";

bool isRuleFile(const std::string& name) {
    std::size_t dot = name.rfind('.');
    return dot != std::string::npos && name.compare(dot, std::string::npos, ".rule") == 0;
}

} // namespace

void resetBuiltinRulesOff() {
    builtinRulesOff = false;
}

bool JavaVexor::run() {
    JavaMessageStrategy parserChannel(errorStrategy.get());
    parserChannel.setErrorLimit(10);
    parserChannel.setWarningLimit(10);
    JavaMessageStrategy reportChannel(mainStrategy.get());
    reportChannel.setErrorLimit(10);
    JavaMessageStrategy summaryChannel(summaryStrategy.get());

    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-Zvm") {
            argv[i] = verboseArgument;
            ++verbosity;
        } else if (argument == "-Zdb") {
            argv[i] = verboseArgument;
            trapSignal(false);
        } else if (argument == "-Zoff") {
            builtinRulesOff = true;
        }
    }

    verbosity = std::max(verbosity, options.verbosity);
    if (verbosity >= 2)
        std::cerr << "Lintara for Java " << version_java_product() << " (" << options.patchLevel
                  << ") \n"
                  << "Constructing parser... " << std::endl;

    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.empty() || (argument[0] != '-' && argument != ".")) {
            if (fileExists(argument) && isRuleFile(argument) && !enforcer.loadRule(argument))
                std::cerr << "Error loading rule: " << argument << std::endl;
            continue;
        }
        compilerArgs.push_back(argument);
        if ((argument == "-classpath" || argument == "-bootclasspath") && i + 1 < argc) {
            ++i;
            compilerArgs.push_back(argv[i]);
        }
    }
    return true;
}
