// The naming rules 18 to 26 and the uncaught exception rule 27 over real
// Java 1.1 code by others, with common naming conventions as patterns: every
// file is walked to its end, and every report names a place in the file being
// checked (classes and methods met again where other files use them are
// reported with their own file only). The number of reports per rule is
// printed and recorded.
#include "tests/rules/CorpusRules.h"

#include <fstream>
#include <iostream>
#include <map>

namespace {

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

class CorpusNaming : public CorpusHarness {
protected:
    void SetUp() override {
        CorpusHarness::SetUp();
        if (IsSkipped())
            return;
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
        const std::vector<NumberedRule> rules =
            rulesNumbered({18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
        std::map<int, int> counts;
        for (const NumberedRule& rule : rules)
            counts[rule.number] = 0;
        ReportCounter counter;
        JavaMessageStrategy channel(&counter);
        forEachCorpusFile(library, [&](JavaParseEngine& engine, int i) {
            RuleArguments arguments{engine.fileName(i), channel, suppressions, false, naming};
            for (const NumberedRule& rule : rules) {
                counter.reports.clear();
                std::unique_ptr<RuleVisitor> visitor = rule.construct(arguments);
                engine.parseTree(i)->root()->accept(*visitor);
                counts[rule.number] += static_cast<int>(counter.reports.size());
                for (const auto& [file, item] : counter.reports) {
                    EXPECT_EQ(file, engine.fileName(i)) << "rule " << rule.number;
                    EXPECT_EQ(item, std::to_string(rule.number));
                }
            }
        });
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
