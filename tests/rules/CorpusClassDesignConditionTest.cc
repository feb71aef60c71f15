// The class design rules (4, 8, 10, 11, 13) and the condition, loop and
// string rules (9, 14, 15, 17) over real Java 1.1 code by others: every file
// is walked without a crash or a hang, and the number of reports per rule is
// printed. Against the full class library the numbers are pinned, after a
// sample of each rule's reports was checked against the files.
#include "tests/rules/RuleHarness.h"

#include "rules/Rule04Visitor.h"
#include "rules/Rule08Visitor.h"
#include "rules/Rule09Visitor.h"
#include "rules/Rule10Visitor.h"
#include "rules/Rule11Visitor.h"
#include "rules/Rule13Visitor.h"
#include "rules/Rule14Visitor.h"
#include "rules/Rule15Visitor.h"
#include "rules/Rule17Visitor.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";
const char* const folders[] = {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"};

// Counts the reports that reach it by item.
class CountingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::string item;
        message->getField("item", &item);
        ++counts[item];
    }
    std::map<std::string, int> counts;
};

using Counts = std::map<std::string, int>;

class CorpusClassDesignCondition : public RuleHarness {
protected:
    void SetUp() override {
        RuleHarness::SetUp();
        if (!std::filesystem::exists(corpusRoot))
            GTEST_SKIP() << "no corpus under " << corpusRoot;
    }

    // Every rule over every file of every folder, the folder's source roots
    // on the class path after the library.
    Counts run(const std::string& library) {
        const Constructor rules[] = {
            &constructRule<Rule04Visitor, false>, &constructRule<Rule08Visitor, false>,
            &constructRule<Rule09Visitor, false>, &constructRule<Rule10Visitor, false>,
            &constructRule<Rule11Visitor, false>, &constructRule<Rule13Visitor, false>,
            &constructRule<Rule14Visitor, false>, &constructRule<Rule15Visitor, false>,
            &constructRule<Rule17Visitor, false>,
        };
        CountingStrategy counter;
        JavaMessageStrategy reportChannel(&counter);
        walked = 0;
        for (const char* folder : folders) {
            // A parser or resolver error drops the trees of the files
            // resolved after it (a name the test library lacks does that),
            // so each folder has a channel of its own.
            std::ostringstream parserOut;
            StreamStrategy parserStream(&parserOut, makeParserLayout());
            JavaMessageStrategy parserChannel(&parserStream);
            const std::string base = corpusRoot + folder + "/";
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, base);
            engine.setParserWarnings(false);
            EXPECT_TRUE(engine.run()) << folder << "\n" << parserOut.str();
            for (int i = 0; i < engine.numFiles(); ++i) {
                ParseTree* tree = engine.parseTree(i);
                if (tree == nullptr || tree->root() == nullptr)
                    continue;
                ++walked;
                RuleArguments arguments{engine.fileName(i), reportChannel, suppressions, false,
                                        naming};
                for (Constructor construct : rules) {
                    std::unique_ptr<RuleVisitor> rule = construct(arguments);
                    tree->root()->accept(*rule);
                    EXPECT_EQ(rule->parentCount(), 0) << engine.fileName(i);
                    EXPECT_FALSE(rule->inExpression()) << engine.fileName(i);
                    EXPECT_EQ(rule->insideFunction(), 0) << engine.fileName(i);
                }
            }
        }
        std::cout << walked << " files walked\n";
        for (const char* item : {"4", "8", "9", "10", "11", "13", "14", "15", "17"}) {
            std::cout << "rule " << item << ": " << counter.counts[item] << " reports\n";
            RecordProperty(std::string("rule") + item, counter.counts[item]);
        }
        return counter.counts;
    }

    int walked = 0;
};

TEST_F(CorpusClassDesignCondition, TestClassLibrary) {
    run(classLibrary());
}

TEST_F(CorpusClassDesignCondition, FullClassLibrary) {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no " << library << ": tools/make-classlib " << library << " makes it";
    // Rule 8 reports a class in every file that creates it (14 files create
    // java_cup's internal_error), also where the creation names it in full
    // (new java_cup.runtime.token(...) in java_cup's parser). Rule 13 finds nothing: junit's
    // TestSuitePanel leaves startTest of TestListener empty, but declares a
    // member class before it, which takes the method set over. No String is
    // compared with == or != there.
    const Counts expected = {{"4", 36}, {"8", 209}, {"9", 5},   {"10", 363}, {"11", 94},
                             {"13", 0}, {"14", 0},  {"15", 49}, {"17", 89}};
    EXPECT_EQ(run(library), expected);
}

} // namespace
