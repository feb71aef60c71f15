// The class design rules (4, 8, 10, 11, 13) and the condition, loop and
// string rules (9, 14, 15, 17) over real Java 1.1 code by others: every file
// is walked without a crash or a hang, and the number of reports per rule is
// printed. Against the full class library the numbers are pinned, after a
// sample of each rule's reports was checked against the files.
#include "tests/rules/CorpusRules.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

using Counts = std::map<std::string, int>;

class CorpusClassDesignCondition : public CorpusHarness {
protected:
    // Every rule over every file of every folder, the folder's source roots
    // on the class path after the library.
    Counts run(const std::string& library) {
        const std::vector<NumberedRule> rules = rulesNumbered({4, 8, 9, 10, 11, 13, 14, 15, 17});
        CountingStrategy counter;
        JavaMessageStrategy reportChannel(&counter);
        walked = 0;
        forEachCorpusFile(library, [&](JavaParseEngine& engine, int i) {
            ++walked;
            walkBalanced(engine, i, rules, reportChannel);
        });
        std::cout << walked << " files walked\n";
        for (const NumberedRule& rule : rules) {
            const std::string item = std::to_string(rule.number);
            std::cout << "rule " << item << ": " << counter.counts[item] << " reports\n";
            RecordProperty("rule" + item, counter.counts[item]);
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
