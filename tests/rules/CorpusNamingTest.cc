// The naming rules 18 to 26 and the uncaught exception rule 27 over real
// Java 1.1 code by others, with common naming conventions as patterns: every
// file is walked to its end, and every report names a place in the file being
// checked (classes and methods met again where other files use them are
// reported with their own file only). The number of reports per rule is
// printed and recorded.
#include "rules/Rule18Visitor.h"
#include "rules/Rule19Visitor.h"
#include "rules/Rule20Visitor.h"
#include "rules/Rule21Visitor.h"
#include "rules/Rule22Visitor.h"
#include "rules/Rule23Visitor.h"
#include "rules/Rule24Visitor.h"
#include "rules/Rule25Visitor.h"
#include "rules/Rule26Visitor.h"
#include "rules/Rule30Visitor.h"
#include "tests/rules/RuleHarness.h"

#include <fstream>
#include <iostream>
#include <map>

namespace {

const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";
const char* const folders[] = {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"};

// Keeps the file and item of every report.
class ReportCounter : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::string file;
        std::string item;
        message->getField("file", &file);
        message->getField("item", &item);
        reports.emplace_back(file, item);
    }
    std::vector<std::pair<std::string, std::string>> reports;
};

struct CorpusRule {
    int item;
    std::unique_ptr<RuleVisitor> (*construct)(const RuleArguments&);
};

class CorpusNaming : public RuleHarness {
protected:
    void SetUp() override {
        RuleHarness::SetUp();
        if (!std::filesystem::exists(corpusRoot))
            GTEST_SKIP() << "no corpus under " << corpusRoot;
        naming.classNameRegexp = {"^[A-Z][A-Za-z0-9]*$"};
        naming.instanceVariableRegexp = {"^[a-z][A-Za-z0-9]*$"};
        naming.methodRegexp = {"^[a-z][A-Za-z0-9]*$"};
        naming.localVariableRegexp = {"^[a-z][A-Za-z0-9]*$"};
        naming.interfaceRegexp = {"^[A-Z][A-Za-z0-9]*$"};
        naming.methodParameterRegexp = {"^[a-z][A-Za-z0-9]*$"};
        naming.exceptionRegexp = {"Exception$"};
        naming.classVariableRegexp = {"^[A-Z][A-Z0-9_]*$", "final"};
        naming.classMethodRegexp = {"^[a-z][A-Za-z0-9]*$"};
    }

    // Runs every rule over every file of every folder against the library
    // and answers the number of reports per rule.
    std::map<int, int> run(const std::string& library) {
        const std::vector<CorpusRule> rules = {
            {18, &constructRule<Rule18Visitor, true>}, {19, &constructRule<Rule19Visitor, true>},
            {20, &constructRule<Rule20Visitor, true>}, {21, &constructRule<Rule21Visitor, true>},
            {22, &constructRule<Rule22Visitor, true>}, {23, &constructRule<Rule23Visitor, true>},
            {24, &constructRule<Rule24Visitor, true>}, {25, &constructRule<Rule25Visitor, true>},
            {26, &constructRule<Rule26Visitor, true>}, {27, &constructRule<Rule30Visitor, false>},
        };
        std::map<int, int> counts;
        for (const CorpusRule& rule : rules)
            counts[rule.item] = 0;
        for (const char* folder : folders) {
            const std::string base = corpusRoot + folder + "/";
            ReportCounter counter;
            JavaMessageStrategy channel(&counter);
            std::ostringstream parserOut;
            StreamStrategy parserStream(&parserOut, makeParserLayout());
            JavaMessageStrategy parserChannel(&parserStream);
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, base);
            engine.setParserWarnings(false);
            EXPECT_TRUE(engine.run()) << folder << "\n" << parserOut.str();
            for (int i = 0; i < engine.numFiles(); ++i) {
                ParseTree* tree = engine.parseTree(i);
                if (tree == nullptr || tree->root() == nullptr)
                    continue;
                RuleArguments arguments{engine.fileName(i), channel, suppressions, false, naming};
                for (const CorpusRule& rule : rules) {
                    counter.reports.clear();
                    std::unique_ptr<RuleVisitor> visitor = rule.construct(arguments);
                    tree->root()->accept(*visitor);
                    counts[rule.item] += static_cast<int>(counter.reports.size());
                    for (const auto& [file, item] : counter.reports) {
                        EXPECT_EQ(file, engine.fileName(i)) << "rule " << rule.item;
                        EXPECT_EQ(item, std::to_string(rule.item));
                    }
                }
            }
        }
        return counts;
    }

    void show(const char* library, const std::map<int, int>& counts) {
        std::cout << "reports per rule against " << library << ":";
        for (const auto& [item, count] : counts) {
            std::cout << " " << item << "=" << count;
            RecordProperty("rule" + std::to_string(item), count);
        }
        std::cout << "\n";
    }
};

TEST_F(CorpusNaming, RunsOverTheCorpusWithTheTestClassLibrary) {
    show("the test class library", run(classLibrary()));
}

TEST_F(CorpusNaming, RunsOverTheCorpusWithTheFullClassLibrary) {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no full class library: tools/make-classlib build/classes.zip makes it";
    show("the full class library", run(library));
}

} // namespace
