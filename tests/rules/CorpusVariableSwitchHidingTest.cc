// Real Java 1.1 code by others, checked by the variable, switch and hiding
// rules: every file parses and every rule walks it to the end. The number
// of reports per rule is printed and recorded.
#include "tests/rules/CorpusRules.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

class CorpusVariableSwitchHiding : public CorpusHarness {
protected:
    const std::vector<NumberedRule> corpusRules = rulesNumbered({1, 2, 3, 5, 6, 7, 12, 16});

    // Every rule over every file of every folder that has a tree, each
    // folder with its own source roots on the class path; answers the
    // reports per rule. With the full library every file must have one.
    std::map<std::string, int> run(const std::string& library, bool complete) {
        CountingStrategy counter;
        JavaMessageStrategy reportChannel(&counter);
        std::ostringstream parserOut;
        StreamStrategy parserStream(&parserOut, makeParserLayout());
        JavaMessageStrategy parserChannel(&parserStream);
        for (const char* folder : corpusFolders) {
            const std::string base = corpusRoot + folder + "/";
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, base);
            engine.setParserWarnings(false);
            const bool ran = engine.run();
            if (complete) {
                EXPECT_TRUE(ran) << folder << ": " << parserOut.str();
            }
            for (int i = 0; i < engine.numFiles(); ++i) {
                ParseTree* tree = engine.parseTree(i);
                if (tree == nullptr || tree->root() == nullptr) {
                    if (complete)
                        ADD_FAILURE() << "no tree for " << engine.fileName(i);
                    continue;
                }
                ++checked;
                RuleArguments arguments{engine.fileName(i), reportChannel, suppressions, false,
                                        naming};
                for (const NumberedRule& rule : corpusRules) {
                    std::unique_ptr<RuleVisitor> visitor = rule.construct(arguments);
                    tree->root()->accept(*visitor);
                    EXPECT_EQ(visitor->parentCount(), 0) << engine.fileName(i);
                    EXPECT_FALSE(visitor->inExpression()) << engine.fileName(i);
                }
            }
        }
        return counter.counts;
    }

    int checked = 0;

    void record(const std::string& library, const std::map<std::string, int>& counts) {
        std::printf("reports per rule over %d files against %s:\n", checked, library.c_str());
        for (const NumberedRule& rule : corpusRules) {
            const std::string item = std::to_string(rule.number);
            auto found = counts.find(item);
            const int n = found == counts.end() ? 0 : found->second;
            std::printf("  rule %2d: %d\n", rule.number, n);
            RecordProperty("rule" + item, n);
        }
    }
};

// Names the stub library lacks stay unresolved, and files whose names do
// not resolve have no tree: the rest is checked as it stands.
TEST_F(CorpusVariableSwitchHiding, RunsOverTheCorpusWithTheTestLibrary) {
    record("the test class library", run(classLibrary(), false));
    EXPECT_GT(checked, 0);
}

TEST_F(CorpusVariableSwitchHiding, RunsOverTheCorpusWithTheFullLibrary) {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no full class library at " << library << " (tools/make-classlib makes it)";
    record("the full class library", run(library, true));
}

} // namespace
