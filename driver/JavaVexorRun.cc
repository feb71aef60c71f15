// The main loop of the driver: parse and resolve every source, then check
// every parsed file.
#include "driver/JavaVexor.h"

#include "driver/ErrorMessages.h"
#include "driver/NamingRegexps.h"
#include "driver/RuleThreads.h"
#include "driver/RulesOff.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/Node.h"
#include "frontend/ParseTree.h"
#include "platform/SharedLibrary.h"
#include "rules/RuleVisitor.h"
#include "semantic/GlobalDictionary.h"
#include "support/Files.h"
#include "support/RegExp.h"
#include "support/SharedState.h"
#include "support/StackLimit.h"
#include "support/version.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <vector>

namespace {

const char userLibraryName[] = "libuserVisitors.so";

// "-Zoff" holds for the rest of the process.
bool builtinRulesOff = false;

// A replaced argument keeps pointing here for the life of the process.
char verboseArgument[] = "-verbose";

// 0: RuleThreads::defaultCount().
int ruleThreadCount = 0;

bool patternFailed = false;
void notePatternFailure(const char*) {
    patternFailed = true;
}

// Whether every naming rule's pattern compiles. One that does not ends the
// process when its rule is made, after the reports of the rules before it:
// such a run is checked one rule after the other, so that it ends there.
bool namingPatternsCompile(const NamingRegexps& naming) {
    patternFailed = false;
    for (const std::vector<std::string>* values :
         {&naming.classNameRegexp, &naming.instanceVariableRegexp, &naming.methodRegexp,
          &naming.localVariableRegexp, &naming.interfaceRegexp, &naming.methodParameterRegexp,
          &naming.exceptionRegexp, &naming.classVariableRegexp, &naming.classMethodRegexp}) {
        RegExp pattern(values->empty() ? std::string() : values->front(), notePatternFailure);
    }
    return !patternFailed;
}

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

void setRuleThreadCount(int count) {
    ruleThreadCount = count;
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

// The built-in rules of a batch of files, checked side by side on the
// threads: one task per rule and file, handed out in one-thread order (file
// by file, each in rule order), so that the threads walk the same few trees
// at a time. The rule that keeps state across files is one task of its own
// that checks the files in order, as a one-thread check would. The trees
// and dictionaries are only read meanwhile; a rule that asks for something
// to be made or changed stops there, and no check after it in one-thread
// order is begun. The batch stands up to the first check that stopped: that
// rule is checked on this thread, where the change is made, and a new batch
// goes on from the rule after it, since whatever follows in one-thread order
// may depend on the change. Between the checks it takes, this thread writes
// the reports of the checks done so far, in one-thread order.
struct RuleBatch {
    struct File {
        std::string name;
        Node* root;
        // Its place among the steps of the check.
        std::size_t step;
        // Per rule, in table order.
        std::vector<RecordedReports> reports;
        std::vector<MetricTotals> totals;
    };
    std::vector<File> files;
    // The rule the first file begins with: the rules before it are done.
    std::size_t firstRule = 0;
    // The rule that keeps state across files; the number of rules when none.
    std::size_t runStateRule = 0;
    // What the rules keep across files, after each file of the batch.
    std::vector<RuleRunState> runStates;
    // Per check (file * rules + rule): set once it has run to its end, after
    // its reports, totals and run state are kept.
    std::unique_ptr<std::atomic<bool>[]> done;
    // The first check that stopped; files * rules when none did.
    std::size_t stop = 0;
    // Called on this thread between the checks it takes, and while it waits
    // for the others.
    std::function<void()> between;
};

namespace {

// Files checked side by side before their reports are written: enough that
// the threads seldom wait for the batch's slowest check, few enough that
// the reports held meanwhile add nothing to the run's peak memory (16 were
// no faster).
constexpr std::size_t batchFiles = 8;

// The steps of the check in file order: a file without a tree, or one to
// check.
struct FileStep {
    std::string name;
    Node* root;
};

void addTotals(MetricTotals& to, const MetricTotals& from) {
    to.numClasses += from.numClasses;
    to.numFinalClasses += from.numFinalClasses;
    to.numInterfaces += from.numInterfaces;
    to.numMethods += from.numMethods;
    to.numFinalMethods += from.numFinalMethods;
    to.numStaticMethods += from.numStaticMethods;
    to.numStaticFinalMethods += from.numStaticFinalMethods;
    to.numFields += from.numFields;
    to.numFinals += from.numFinals;
    to.numStaticVar += from.numStaticVar;
    to.numStaticFinalVar += from.numStaticFinalVar;
}

} // namespace

void JavaVexor::checkFiles(JavaParseEngine& engine, JavaMessageStrategy& reportChannel) {
    // The library's own rules, whose making, walking and ending show
    // nothing but their reports, are checked side by side; at most one of
    // them may keep state across files. The threads start first, so that
    // they are ready by the time the files and the user library are.
    std::unique_ptr<RuleThreads> threads;
    const std::span<const BuiltinRule> rows = builtinRules();
    const std::size_t ruleCount = rows.size();
    const int threadCount = ruleThreadCount > 0 ? ruleThreadCount : RuleThreads::defaultCount();
    if (!builtinRulesOff && threadCount > 1 && !builtinRulesReplaced() &&
        std::count_if(rows.begin(), rows.end(),
                      [](const BuiltinRule& row) { return row.keepsRunState; }) <= 1 &&
        namingPatternsCompile(options.naming)) {
        threads = std::make_unique<RuleThreads>(threadCount);
        if (threads->count() < 2)
            threads.reset();
    }
    const int fileCount = engine.numFiles();
    const std::vector<std::string> classPathList = classPathEntries(engine);
    // What a rule keeps across the files of one run (rule 8's reported
    // classes); a new run starts afresh.
    RuleRunState ruleRun;
    UserLibrary userLibrary(verbosity);
    std::vector<FileStep> steps;
    for (int i = 0; i < fileCount; ++i) {
        ParseTree* tree = engine.parseTree(i);
        std::string name = engine.fileName(i);
        if (tree == nullptr) {
            steps.push_back({std::move(name), nullptr});
            continue;
        }
        if (!options.isFileChecked(name, classPathList) || tree->root() == nullptr)
            continue;
        steps.push_back({std::move(name), tree->root()});
    }

    // Without rule files, lookup failures or a user library, a file's user
    // rules show nothing, and its reports may follow the previous file's
    // while the threads go on.
    const bool userRulesIdle = enforcer.rules().empty() && RuleEnforcer::lookupFailures() == 0 &&
                               userLibrary.entry() == nullptr;

    // The next step, and in it the first rule not yet checked.
    std::size_t at = 0;
    std::size_t fromRule = 0;
    // Whether a check on this thread found the stack too short in the file
    // under way.
    bool fileTooDeep = false;
    while (at < steps.size()) {
        const FileStep& first = steps[at];
        if (first.root == nullptr) {
            std::cerr << "** No parse tree **" << std::endl;
            ++at;
            continue;
        }
        if (!threads) {
            if (verbosity >= 1)
                std::cerr << "checking for rule violations in " << first.name << std::endl;
            clearTooDeep();
            checkFile(first.name, first.root, reportChannel, ruleRun, userLibrary.entry());
            if (tooDeep())
                reportTooDeep(first.name); // a check found the stack too short after all
            ++at;
            continue;
        }

        RuleBatch batch;
        batch.firstRule = fromRule;
        for (std::size_t step = at; step < steps.size() && batch.files.size() < batchFiles;
             ++step) {
            if (steps[step].root != nullptr)
                batch.files.push_back({steps[step].name, steps[step].root, step, {}, {}});
        }

        // What is written so far, in one-thread order: each file's checks,
        // then its end (its user rules), at file * (rules + 1) + rule.
        const std::size_t slots = ruleCount + 1;
        std::size_t written = fromRule;
        // The steps before this one are told.
        std::size_t nextStep = fromRule > 0 ? at + 1 : at;
        std::vector<std::size_t> userRulesLater;
        bool readOnly = true;
        auto enterFile = [&](const RuleBatch::File& file) {
            for (; nextStep < file.step; ++nextStep)
                std::cerr << "** No parse tree **" << std::endl;
            nextStep = file.step + 1;
            if (verbosity >= 1)
                std::cerr << "checking for rule violations in " << file.name << std::endl;
            fileTooDeep = false;
        };
        auto writeUpTo = [&](std::size_t limit) {
            for (; written < limit; ++written) {
                const std::size_t f = written / slots;
                const std::size_t r = written % slots;
                RuleBatch::File& file = batch.files[f];
                if (r < ruleCount) {
                    if (!batch.done[f * ruleCount + r].load(std::memory_order_acquire))
                        return;
                    if (r == 0)
                        enterFile(file);
                    file.reports[r].write();
                    addTotals(totals, file.totals[r]);
                    if (r == batch.runStateRule)
                        ruleRun = batch.runStates[f];
                    continue;
                }
                if (readOnly) {
                    // What the user rules would make waits for the end of
                    // the phase; idle, they show nothing meanwhile.
                    if (!userRulesIdle)
                        return;
                    userRulesLater.push_back(f);
                } else {
                    clearTooDeep();
                    checkUserRules(file.name, file.root, reportChannel, userLibrary.entry());
                    fileTooDeep = fileTooDeep || tooDeep();
                }
                if (fileTooDeep)
                    reportTooDeep(file.name); // a check found the stack too short after all
            }
        };
        const std::size_t batchEnd = batch.files.size() * slots;
        batch.between = [&] { writeUpTo(batchEnd); };

        // Read at the first check, as the rules would, before any thread
        // asks.
        verboseMode();
        isRuleOn(std::string());
        checkBatch(batch, reportChannel, ruleRun, *threads);
        readOnly = false;
        for (std::size_t f : userRulesLater)
            checkUserRules(batch.files[f].name, batch.files[f].root, reportChannel,
                           userLibrary.entry());

        const std::size_t stopFile = batch.stop / ruleCount;
        const std::size_t stopRule = batch.stop % ruleCount;
        if (stopFile == batch.files.size()) {
            writeUpTo(batchEnd);
            at = batch.files.back().step + 1;
            fromRule = 0;
            continue;
        }
        // The checks up to the one that stopped, that one on this thread,
        // then a new batch from the rule after it.
        writeUpTo(stopFile * slots + stopRule);
        RuleBatch::File& file = batch.files[stopFile];
        if (stopRule == 0)
            enterFile(file);
        clearTooDeep();
        checkBuiltinRules(file.name, file.root, reportChannel, ruleRun, stopRule, stopRule + 1);
        fileTooDeep = fileTooDeep || tooDeep();
        ++written;
        if (stopRule + 1 < ruleCount) {
            at = file.step;
            fromRule = stopRule + 1;
        } else {
            writeUpTo(written + 1);
            at = file.step + 1;
            fromRule = 0;
        }
    }
}

void JavaVexor::checkBatch(RuleBatch& batch, JavaMessageStrategy& reportChannel,
                           const RuleRunState& ruleRun, RuleThreads& threads) {
    const std::span<const BuiltinRule> rows = builtinRules();
    const std::size_t ruleCount = rows.size();
    const std::size_t files = batch.files.size();
    for (RuleBatch::File& file : batch.files) {
        file.reports.resize(ruleCount);
        file.totals.resize(ruleCount);
    }
    batch.runStates.assign(files, ruleRun);
    batch.runStateRule = std::find_if(rows.begin(), rows.end(),
                                      [](const BuiltinRule& row) { return row.keepsRunState; }) -
                         rows.begin();
    const std::size_t runStateRule = batch.runStateRule;
    const bool chained = runStateRule < ruleCount;
    const std::size_t end = files * ruleCount;
    batch.done = std::make_unique<std::atomic<bool>[]>(end);

    // A check is a rule over a file, at its place in one-thread order. The
    // first one that stops ends the batch there.
    std::atomic<std::size_t> stop{end};
    auto check = [&](std::size_t at, RuleRunState* kept) {
        const std::size_t f = at / ruleCount;
        const std::size_t r = at % ruleCount;
        const BuiltinRule& row = rows[r];
        RuleBatch::File& file = batch.files[f];
        RuleArguments arguments{file.name, reportChannel, options.globalSuppressions,
                                numericSeverity, options.naming};
        arguments.run = kept;
        RecordingReports recording(file.reports[r]);
        try {
            AbandonedOnceBefore abandoned(stop, at);
            clearTooDeep();
            std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
            if (isRuleOn(*rule))
                file.root->accept(*rule);
            if (row.addTotals != nullptr)
                row.addTotals(*rule, file.totals[r]);
            // A walk the stack cut short is told on the one-thread check,
            // where the driver hears of it.
            if (tooDeep())
                throw SharedStateRefused();
            return true;
        } catch (...) {
            // A change refused, or anything else: the one-thread check
            // meets it again where it arises.
            std::size_t earliest = stop.load();
            while (at < earliest && !stop.compare_exchange_weak(earliest, at)) {
            }
            return false;
        }
    };

    // The rule that keeps state across files goes out first, as the task
    // that checks it over every file.
    const std::size_t first = batch.firstRule;
    {
        ReadOnlySharedState readOnly;
        auto task = [&](std::size_t task) {
            if (chained && task == 0) {
                RuleRunState kept = ruleRun;
                for (std::size_t f = runStateRule < first ? 1 : 0; f < files; ++f) {
                    const std::size_t at = f * ruleCount + runStateRule;
                    if (at > stop.load(std::memory_order_relaxed) || !check(at, &kept))
                        return;
                    batch.runStates[f] = kept;
                    batch.done[at].store(true, std::memory_order_release);
                }
                return;
            }
            const std::size_t at = first + task - (chained ? 1 : 0);
            if (chained && at % ruleCount == runStateRule)
                return;
            if (at < stop.load(std::memory_order_relaxed) && check(at, nullptr))
                batch.done[at].store(true, std::memory_order_release);
        };
        threads.run(end - first + (chained ? 1 : 0), task, batch.between);
    }
    batch.stop = stop.load();
}

void JavaVexor::checkFile(const std::string& name, Node* root, JavaMessageStrategy& reportChannel,
                          RuleRunState& ruleRun, UserVisitors userVisitors) {
    if (!builtinRulesOff)
        checkBuiltinRules(name, root, reportChannel, ruleRun, 0, builtinRules().size());
    checkUserRules(name, root, reportChannel, userVisitors);
}

void JavaVexor::checkUserRules(const std::string& name, Node* root,
                               JavaMessageStrategy& reportChannel, UserVisitors userVisitors) {
    enforcer.prepareRules();
    enforcer.enforce(name, reportChannel, options.globalSuppressions, numericSeverity, root);
    if (userVisitors != nullptr) {
        if (verbosity >= 2)
            std::cerr << "Calling user supplied shared library \"" << userLibraryName << "\""
                      << std::endl;
        userVisitors(root, name, reportChannel, options.globalSuppressions, numericSeverity);
    }
}

void JavaVexor::checkBuiltinRules(const std::string& name, Node* root,
                                  JavaMessageStrategy& reportChannel, RuleRunState& ruleRun,
                                  std::size_t from, std::size_t to) {
    RuleArguments arguments{name, reportChannel, options.globalSuppressions, numericSeverity,
                            options.naming};
    arguments.run = &ruleRun;
    const std::span<const BuiltinRule> rows = builtinRules();
    for (std::size_t r = from; r < std::min(to, rows.size()); ++r) {
        const BuiltinRule& row = rows[r];
        std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
        if (isRuleOn(*rule))
            root->accept(*rule);
        if (row.addTotals != nullptr)
            row.addTotals(*rule, totals);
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
