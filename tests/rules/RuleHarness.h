// Runs built-in rules over small Java sources as the driver does: the sources
// are parsed and resolved against the test class library, then each rule,
// built for each file, walks that file's tree. What reaches the report is
// rendered in the plain rule layout, so a test compares the lines a user
// sees.
#pragma once

#include "driver/BuiltinRules.h"
#include "driver/MessageFormat.h"
#include "driver/MessageStrategy.h"
#include "driver/NamingRegexps.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/ParseTree.h"
#include "frontend/javanode.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A source file of a case: its name below the test's directory and its text.
struct JavaSource {
    std::string name;
    std::string text;
};

// The fields of one report as the report channel receives them.
struct RuleReport {
    std::string file;
    std::string line;
    std::string className;
    std::string item;
    std::string message;
};

// Keeps the fields of every report that reaches it.
class ReportKeeper : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        RuleReport report;
        message->getField("file", &report.file);
        message->getField("line", &report.line);
        message->getField("class", &report.className);
        message->getField("item", &report.item);
        message->getField("message", &report.message);
        reports.push_back(std::move(report));
    }
    std::vector<RuleReport> reports;
};

class RuleHarness : public testing::Test {
protected:
    void SetUp() override { resetRuleReporting(); }
    void TearDown() override { resetRuleReporting(); }

    // The report of one rule over the sources; parser and resolver messages
    // go to parserOutput. Every file of the run is checked, in list order,
    // the files found on the class path included.
    template <class Rule>
    std::string report(const std::vector<JavaSource>& sources) {
        return reportOf({&constructRule<Rule, false>}, sources);
    }
    template <class Rule>
    std::string report(const std::string& text) {
        return report<Rule>({{"Test.java", text}});
    }
    // The naming rules take the naming patterns as well.
    template <class Rule>
    std::string namingReport(const std::vector<JavaSource>& sources) {
        return reportOf({&constructRule<Rule, true>}, sources);
    }
    template <class Rule>
    std::string namingReport(const std::string& text) {
        return namingReport<Rule>({{"Test.java", text}});
    }

    // Several rules, each walking every file, in the order given; afterRun,
    // when given, gets the engine between the run and the rules' walks.
    using Constructor = std::unique_ptr<RuleVisitor> (*)(const RuleArguments&);
    std::string reportOf(const std::vector<Constructor>& rules,
                         const std::vector<JavaSource>& sources,
                         const std::function<void(JavaParseEngine&)>& afterRun = nullptr) {
        std::ostringstream out;
        StreamStrategy stream(&out, makeRuleLayout(""));
        JavaMessageStrategy reportChannel(&stream);
        std::ostringstream parserOut;
        StreamStrategy parserStream(&parserOut, makeParserLayout());
        JavaMessageStrategy parserChannel(&parserStream);
        {
            JavaParseEngine engine(parserChannel, true);
            if (runSources(engine, sources)) {
                if (afterRun)
                    afterRun(engine);
                walkEachFile(engine, rules, reportChannel);
            }
        }
        parserOutput = parserOut.str();
        return out.str();
    }

    // Each rule, built for each file of the engine's run as the driver does,
    // walks the file; then check gets the engine, the file's index in it and
    // the reports of all the rules over the file, in rule order.
    using FileCheck = std::function<void(JavaParseEngine& engine, int file,
                                         const std::vector<RuleReport>& reports)>;
    void checkEachFile(JavaParseEngine& engine, const std::vector<Constructor>& rules,
                       const FileCheck& check) {
        ReportKeeper keeper;
        JavaMessageStrategy channel(&keeper);
        walkEachFile(engine, rules, channel, [&](int file) {
            check(engine, file, keeper.reports);
            keeper.reports.clear();
        });
    }
    // The same over the sources, parsed and resolved as reportOf does; false
    // when they did not parse.
    bool checkEachFile(const std::vector<JavaSource>& sources,
                       const std::vector<Constructor>& rules, const FileCheck& check) {
        std::ostringstream parserOut;
        StreamStrategy parserStream(&parserOut, makeParserLayout());
        JavaMessageStrategy parserChannel(&parserStream);
        JavaParseEngine engine(parserChannel, true);
        const bool ran = runSources(engine, sources);
        parserOutput = parserOut.str();
        if (!ran)
            return false;
        checkEachFile(engine, rules, check);
        return true;
    }

    // One folder of the shared corpus, as its FILES and SOURCEROOTS lists
    // give it: the library, then the folder's source roots on the class
    // path, then its files (last first when reversed).
    static void addCorpusFolder(JavaParseEngine& engine, const std::string& library,
                                const std::string& base, bool reversed = false) {
        engine.addClassPath(library);
        for (const std::string& root : listedLines(base + "SOURCEROOTS"))
            engine.addClassPath(base + root);
        std::vector<std::string> files = listedLines(base + "FILES");
        if (reversed)
            std::reverse(files.begin(), files.end());
        for (const std::string& file : files)
            engine.addSourceFile(base + file);
    }
    // The lines of a list file, empty ones left out.
    static std::vector<std::string> listedLines(const std::string& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }

    // Parses and resolves the sources against the class library (the test
    // one unless a test chose another).
    bool runSources(JavaParseEngine& engine, const std::vector<JavaSource>& sources) {
        engine.addClassPath(sourceLibrary);
        for (const JavaSource& source : sources)
            engine.addSourceFile(write(source.name, source.text));
        engine.setParserWarnings(parserWarnings);
        parsed = engine.run();
        return parsed;
    }
    // Each rule, built for each file with a tree, walks it and reports on the
    // channel; fileDone, when given, gets the file's index after its walks.
    void walkEachFile(JavaParseEngine& engine, const std::vector<Constructor>& rules,
                      JavaMessageStrategy& channel,
                      const std::function<void(int)>& fileDone = nullptr) {
        for (int i = 0; i < engine.numFiles(); ++i) {
            ParseTree* tree = engine.parseTree(i);
            if (tree == nullptr || tree->root() == nullptr)
                continue;
            RuleArguments arguments{engine.fileName(i), channel, suppressions, false, naming};
            for (Constructor construct : rules) {
                std::unique_ptr<RuleVisitor> rule = construct(arguments);
                tree->root()->accept(*rule);
            }
            if (fileDone)
                fileDone(i);
        }
    }

    // The number a rule reports under, asked of a rule built for no file.
    int numberOf(Constructor construct) {
        ReportKeeper keeper;
        JavaMessageStrategy channel(&keeper);
        RuleArguments arguments{"", channel, suppressions, false, naming};
        return std::stoi(construct(arguments)->ruleNumber());
    }

    static std::string classLibrary() {
        return LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar";
    }
    // The platform's whole library, when tools/make-classlib has written it.
    static std::string fullClassLibrary() { return LINTARA_SOURCE_DIR "/build/classes.zip"; }

    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(dir.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        return dir.write(name, text);
    }

    // Built-in violations reach the report at level 1.
    ScopedEnv verbose{"TREVIK_VERBOSE", "1"};
    ScopedEnv noResults{"TREVIK_RESULTS_PATH", nullptr};
    ScopedEnv noClassPath{"CLASSPATH", nullptr};
    TempDir dir;
    SuppressList suppressions;
    NamingRegexps naming;
    bool parserWarnings = false;
    // The class library that report and checkEachFile resolve against.
    std::string sourceLibrary = classLibrary();
    bool parsed = false;
    std::string parserOutput;
};
