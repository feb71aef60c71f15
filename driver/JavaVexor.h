// The driver: the one way into the library. A host constructs it with its
// own argument count and vector and calls, on one thread and in this order:
// trapSignal(true) (optional), readOptions, setOutputDevice, run, javac
// (optional), then destroys it.
//
// readOptions reads every option source and takes "-Zoi" and "-Zop" with
// their values out of the arguments; run parses and resolves every source
// named on the command line, walks each checked file with the built-in
// rules, the user-defined rules and the user library, and sends the summary;
// javac hands the sources to the compiler.
#pragma once

#include "driver/BuiltinRules.h"
#include "driver/JavaVexorOptions.h"
#include "driver/ReportFile.h"
#include "userrules/JavaRuleEnforcer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class JavaMessageStrategy;
class JavaParseEngine;
class RuleThreads;
struct RuleBatch;
class MessageStrategy;
class Node;
class SuppressList;
class StreamStrategy;

class JavaVexor {
public:
    // Keeps references to the count and the vector, which it edits later;
    // fromVisualCafe says that the host runs inside that IDE.
    JavaVexor(int& argc, char** argv, bool fromVisualCafe);
    JavaVexor(const JavaVexor&) = delete;
    JavaVexor& operator=(const JavaVexor&) = delete;
    ~JavaVexor();

    // On: SIGINT, SIGQUIT, SIGILL, SIGABRT, SIGFPE, SIGSEGV and SIGTERM end
    // the process at once with status 1. Off: their default actions again.
    void trapSignal(bool on);
    // The option files, "-Zoi" and "-Zop" (removed from the arguments). No
    // argument left: the banner and status 0; "--" first: the usage and
    // status 0.
    void readOptions();
    // The report device of the option "reportfile", and the strategies for
    // parser messages and the summary on standard error. A report file that
    // cannot be opened or made ends the process with status 1.
    void setOutputDevice();
    // True when every file parsed, the checks ran and every report was
    // written; false when parsing failed (then no file was checked) or a
    // report was lost.
    bool run();
    // Runs the compiler command unless "analyzeonly" is on, then pauses one
    // second.
    void javac();

    // The option "analyzeonly": on, the compiler is not to be run.
    bool analyzeOnly() const { return options.analyzeOnly; }

private:
    void printBanner() const;
    void printUsage() const;
    std::string compilerCommand() const;
    void appendClassPath(const std::string& entry);
    // The end of run: the report file is put in its place, and any report
    // that could not be written is told on standard error (false).
    bool endRun(bool checked);

    // The steps of run, in order.
    // The first pass over the arguments: "-Zvm", "-Zdb" and "-Zoff"; then
    // the verbosity.
    void readSwitches();
    // The second pass: rule files loaded, sources given to the engine,
    // compiler arguments and class-path lists collected; then the engine's
    // settings.
    void addInputs(JavaParseEngine& engine);
    // Every file of the engine's final list that has a tree and is checked.
    void checkFiles(JavaParseEngine& engine, JavaMessageStrategy& reportChannel);
    // The summary metrics, when they are asked for.
    void sendSummary(JavaParseEngine& engine, JavaMessageStrategy& summaryChannel);

    // The entry point of the user library, called once per checked file.
    using UserVisitors = void (*)(Node* root, std::string fileName, JavaMessageStrategy& channel,
                                  const SuppressList& suppressions, bool numericSeverity);
    // One file: the built-in rules one after the other, then the others.
    void checkFile(const std::string& name, Node* root, JavaMessageStrategy& reportChannel,
                   RuleRunState& ruleRun, UserVisitors userVisitors);
    // The user-defined rules and the user library, on one file.
    void checkUserRules(const std::string& name, Node* root, JavaMessageStrategy& reportChannel,
                        UserVisitors userVisitors);
    // The built-in rules of one file from row `from` to before row `to`,
    // one after the other.
    void checkBuiltinRules(const std::string& name, Node* root, JavaMessageStrategy& reportChannel,
                           RuleRunState& ruleRun, std::size_t from, std::size_t to);
    // The built-in rules of the batch's files side by side on the threads.
    void checkBatch(RuleBatch& batch, JavaMessageStrategy& reportChannel,
                    const RuleRunState& ruleRun, RuleThreads& threads);

    int& argc;
    char** argv;
    bool fromVisualCafe;
    std::unique_ptr<ReportFile> reportFile;
    std::unique_ptr<MessageStrategy> mainStrategy;
    // The main strategy when it writes to a stream; its failures are told
    // when the run ends.
    StreamStrategy* reportStream = nullptr;
    std::unique_ptr<MessageStrategy> errorStrategy;
    std::unique_ptr<MessageStrategy> summaryStrategy;
    JavaVexorOptions options;
    std::string classPath;
    // The compiler's file list (the arguments that do not begin with '-')
    // and its arguments (those that do, and "."), one word each.
    std::vector<std::string> sourceFiles;
    std::vector<std::string> compilerArgs;
    std::string toolName = "LintaraJava";
    int verbosity = 0;
    bool numericSeverity = false;
    MetricTotals totals;
    JavaRuleEnforcer enforcer;
};

// For tests only: lifts the "-Zoff" switch, which otherwise holds for the
// rest of the process.
void resetBuiltinRulesOff();
// For tests only: the number of threads that check the built-in rules of a
// file (1: one after the other on the calling thread); 0 gives back the
// default, one per core and at most eight.
void setRuleThreadCount(int count);
