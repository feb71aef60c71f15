// The main loop of the driver: parse and resolve every source, then check
// every parsed file.
#include "driver/JavaVexor.h"

#include "driver/ErrorMessages.h"
#include "driver/RulesOff.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/Node.h"
#include "frontend/ParseTree.h"
#include "platform/SharedLibrary.h"
#include "rules/RuleVisitor.h"
#include "semantic/GlobalDictionary.h"
#include "support/Files.h"
#include "support/StackLimit.h"
#include "support/version.h"

#include <algorithm>
#include <iostream>

namespace {

const char userLibraryName[] = "libuserVisitors.so";

// "-Zoff" holds for the rest of the process.
bool builtinRulesOff = false;

// A replaced argument keeps pointing here for the life of the process.
char verboseArgument[] = "-verbose";

bool isRuleFile(const std::string& name) {
    std::size_t dot = name.rfind('.');
    return dot != std::string::npos && name.compare(dot, std::string::npos, ".rule") == 0;
}

std::vector<std::string> classPathEntries(JavaParseEngine& engine) {
    std::vector<std::string> entries;
    GlobalDictionary* dictionary = engine.globalDictionary();
    for (int i = 0; i < dictionary->numClassPathEntries(); ++i)
        entries.push_back(dictionary->classPathEntry(i));
    return entries;
}

// The user library, loaded for one run.
class UserLibrary {
public:
    using Entry = void (*)(Node* root, std::string fileName, JavaMessageStrategy& channel,
                           const SuppressList& suppressions, bool numericSeverity);

    explicit UserLibrary(int verbosity) {
        std::string error;
        library_ = platformOpenLibrary(userLibraryName, error);
        if (library_ == nullptr) {
            if (verbosity >= 2)
                std::cerr << error << std::endl;
            return;
        }
        entry_ = reinterpret_cast<Entry>(platformLibrarySymbol(library_, "runUserVisitors", error));
        if (entry_ == nullptr)
            std::cerr << error << std::endl;
    }
    ~UserLibrary() { platformCloseLibrary(library_); }
    UserLibrary(const UserLibrary&) = delete;
    UserLibrary& operator=(const UserLibrary&) = delete;

    Entry entry() const { return entry_; }

private:
    void* library_ = nullptr;
    Entry entry_ = nullptr;
};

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

    readSwitches();
    JavaParseEngine engine(parserChannel, options.loadClassFiles);
    addInputs(engine);
    if (verbosity >= 1)
        std::cerr << toolName << " parsing ... " << std::endl;
    if (!engine.run())
        return endRun(false);
    checkFiles(engine, reportChannel);
    sendSummary(engine, summaryChannel);
    return endRun(true);
}

void JavaVexor::readSwitches() {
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
}

void JavaVexor::addInputs(JavaParseEngine& engine) {
    bool parserWarnings = !options.suppressParserWarnings;
    if (verboseMode() == 2)
        parserWarnings = true;

    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.empty() || (argument[0] != '-' && argument != ".")) {
            if (isRuleFile(argument)) {
                if (fileExists(argument) && !enforcer.loadRule(argument))
                    std::cerr << "Error loading rule: " << argument << std::endl;
            } else if (!argument.empty()) {
                // A source that does not exist fails to open, as one that
                // cannot be read does: the parser reports it.
                engine.addSourceFile(argument);
            }
            continue;
        }
        compilerArgs.push_back(argument);
        if ((argument == "-classpath" || argument == "-bootclasspath") && i + 1 < argc) {
            ++i;
            engine.addBootClassPath(argv[i]);
            compilerArgs.push_back(argv[i]);
        } else if (argument.starts_with("-Xbootclasspath:")) {
            engine.addBootClassPath(argument.substr(16));
        }
    }

    engine.setParserWarnings(parserWarnings);
    engine.setVerbosity(verbosity);
    engine.setTraceMode(0);
    engine.setJavadoc(options.javadoc);
    engine.addClassPath(classPath);
    engine.addClassPath(options.classPath);
}

void JavaVexor::checkFiles(JavaParseEngine& engine, JavaMessageStrategy& reportChannel) {
    const int fileCount = engine.numFiles();
    const std::vector<std::string> classPathList = classPathEntries(engine);
    // What a rule keeps across the files of one run (rule 8's reported
    // classes); a new run starts afresh.
    RuleRunState ruleRun;
    UserLibrary userLibrary(verbosity);
    for (int i = 0; i < fileCount; ++i) {
        ParseTree* tree = engine.parseTree(i);
        const std::string name = engine.fileName(i);
        if (tree == nullptr) {
            std::cerr << "** No parse tree **" << std::endl;
            continue;
        }
        if (!options.isFileChecked(name, classPathList))
            continue;
        Node* root = tree->root();
        if (root == nullptr)
            continue;
        if (verbosity >= 1)
            std::cerr << "checking for rule violations in " << name << std::endl;
        clearTooDeep();
        checkFile(name, root, reportChannel, ruleRun, userLibrary.entry());
        if (tooDeep())
            reportTooDeep(name); // a check found the stack too short after all
    }
}

void JavaVexor::checkFile(const std::string& name, Node* root, JavaMessageStrategy& reportChannel,
                          RuleRunState& ruleRun, UserVisitors userVisitors) {
    if (!builtinRulesOff) {
        RuleArguments arguments{name, reportChannel, options.globalSuppressions, numericSeverity,
                                options.naming};
        arguments.run = &ruleRun;
        for (const BuiltinRule& row : builtinRules()) {
            std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
            if (isRuleOn(*rule))
                root->accept(*rule);
            if (row.addTotals != nullptr)
                row.addTotals(*rule, totals);
        }
    }
    enforcer.prepareRules();
    enforcer.enforce(name, reportChannel, options.globalSuppressions, numericSeverity, root);
    if (userVisitors != nullptr) {
        if (verbosity >= 2)
            std::cerr << "Calling user supplied shared library \"" << userLibraryName << "\""
                      << std::endl;
        userVisitors(root, name, reportChannel, options.globalSuppressions, numericSeverity);
    }
}

void JavaVexor::sendSummary(JavaParseEngine& engine, JavaMessageStrategy& summaryChannel) {
    if (builtinRulesOff || !options.summaryReport || verboseMode() != 1)
        return;
    summaryChannel.print(CountedRef<Message>(new JavaMetricMessage(
        totals.numClasses, totals.numFinalClasses, totals.numInterfaces, totals.numMethods,
        totals.numFinalMethods, totals.numStaticMethods, totals.numStaticFinalMethods,
        totals.numFields, totals.numFinals, totals.numStaticVar, totals.numStaticFinalVar,
        engine.linesParsed(), engine.numFiles())));
}
