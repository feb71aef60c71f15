// Fuzzes the main road: up to three source files are parsed and resolved
// against the test class library, then every built-in rule walks every
// file. The input is the files' texts separated by NUL bytes. Rules report
// on a channel that reads every field, so each report is built in full.
#include "driver/BuiltinRules.h"
#include "driver/MessageStrategy.h"
#include "driver/NamingRegexps.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/ParseTree.h"
#include "frontend/javanode.h"
#include "platform/Process.h"
#include "rules/Rule04Visitor.h"
#include "rules/Rule30Visitor.h"
#include "rules/Rule40Visitor.h"
#include "rules/Rule64Visitor.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"
#include "support/Files.h"
#include "tests/fuzz/FieldReadingStrategy.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Turns one fuzz input into up to three Java files on disk, runs the parse engine over them and
// sends a new instance of each listed rule through each tree that has a root. The files keep fixed
// names in a folder of this process, so an input overwrites or removes those of the one before.
// Engine and rules share one channel, which ends in the field-reading sink. If the engine's run
// answers false the input is done, while a walk that leaves its visitor unbalanced aborts the
// process.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("fuzz_check_" + std::to_string(processId()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return path;
}

// Puts the same pattern into nine lists. It accepts foo and fooBar2 but not Foo or foo_bar, so
// ordinary capitalised class names fall outside it.
NamingRegexps namingPatterns() {
    NamingRegexps naming;
    for (std::vector<std::string>* list :
         {&naming.classNameRegexp, &naming.instanceVariableRegexp, &naming.methodRegexp,
          &naming.localVariableRegexp, &naming.interfaceRegexp, &naming.methodParameterRegexp,
          &naming.exceptionRegexp, &naming.classVariableRegexp, &naming.classMethodRegexp})
        list->push_back("^[a-z][A-Za-z0-9]*$");
    return naming;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Reports go to the channel, so their messages are built and read.
    setenv("TREVIK_VERBOSE", "1", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> texts;
    // Cuts at NUL bytes until three texts are taken; whatever follows a third NUL is dropped.
    // Empty input still gives one empty text, and an input of a, NUL gives a and an empty second
    // text.
    for (size_t start = 0; texts.size() < 3;) {
        const size_t end = input.find('\0', start);
        texts.push_back(input.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    static const char* const names[] = {"A.java", "B.java", "C.java"};
    std::vector<std::string> files;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string path = (folder() / names[i]).string();
        // The stream closes at the end of each round, so the bytes are on disk before the engine
        // opens the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << texts[i];
        files.push_back(path);
    }
    // Files of an earlier input with more texts must go, or the result could depend on what ran
    // before and a failing input might not repeat alone.
    for (size_t i = texts.size(); i < 3; ++i)
        std::filesystem::remove(folder() / names[i]);

    static const NamingRegexps naming = namingPatterns();
    static const SuppressList suppressions;
    // Sink and channel are declared outside the try block so that they outlive the engine, even
    // when an exception unwinds it.
    FieldReadingStrategy sink;
    JavaMessageStrategy channel(&sink);
    try {
        JavaParseEngine engine(channel, true);
        engine.addClassPath(LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar");
        for (const std::string& file : files)
            engine.addSourceFile(file);
        engine.setParserWarnings(true);
        if (!engine.run())
            return 0;
        // Holds constructors, not rules, because a new visitor is needed for each file.
        std::vector<std::unique_ptr<RuleVisitor> (*)(const RuleArguments&)> rules;
        for (const BuiltinRule& row : builtinRules())
            rules.push_back(row.construct);
        rules.push_back(&constructRule<Rule04Visitor, false>);
        rules.push_back(&constructRule<Rule30Visitor, false>);
        rules.push_back(&constructRule<Rule64Visitor, false>);
        rules.push_back(&constructRule<Rule40Visitor, false>);
        for (int i = 0; i < engine.numFiles(); ++i) {
            ParseTree* tree = engine.parseTree(i);
            if (tree == nullptr || tree->root() == nullptr)
                continue;
            RuleArguments arguments{engine.fileName(i), channel, suppressions, false, naming};
            for (auto construct : rules) {
                // A new visitor per rule and file keeps state from one walk out of the next, so an
                // imbalance found below belongs to this walk alone.
                std::unique_ptr<RuleVisitor> rule = construct(arguments);
                tree->root()->accept(*rule);
                // Each push on the way into a node needs its pop on the way out. After the root
                // returns, the parent stack must be empty, the expression state closed and the
                // function flag back at 0.
                if (rule->parentCount() != 0 || rule->inExpression() ||
                    rule->insideFunction() != 0) {
                    std::fprintf(stderr, "fuzz_check: a rule's walk is not balanced\n");
                    std::abort();
                }
            }
        }
    } catch (const FuzzExit&) {
    }
    return 0;
}
