// The name convention rules (48, 49, 50, 56), the constant string buffer,
// java.lang import and static access rules (58, 59, 61) and the override
// similarity rule (66) over real Java 1.1 code by others: every file is
// walked to its end with the walk left balanced, and the number of reports
// per rule is printed. Against the full class library the numbers are
// pinned, after a sample of each rule's reports was checked against the
// files.
#include "tests/rules/CorpusRules.h"

#include <filesystem>
#include <iostream>
#include <map>

namespace {

using Counts = std::map<std::string, int>;

class CorpusNamesImportsOverrides : public CorpusHarness {
protected:
    Counts run(const std::string& library) {
        const std::vector<NumberedRule> rules = rulesNumbered({48, 49, 50, 56, 58, 59, 61, 66});
        CountingStrategy counter;
        JavaMessageStrategy reportChannel(&counter);
        for (const NumberedRule& rule : rules)
            counter.counts[std::to_string(rule.number)] = 0;
        forEachCorpusFile(library, [&](JavaParseEngine& engine, int i) {
            walkBalanced(engine, i, rules, reportChannel);
        });
        for (const auto& [item, count] : counter.counts) {
            std::cout << "rule " << item << ": " << count << " reports\n";
            RecordProperty("rule" + item, count);
        }
        return counter.counts;
    }
};

TEST_F(CorpusNamesImportsOverrides, TestClassLibrary) {
    run(classLibrary());
}

TEST_F(CorpusNamesImportsOverrides, FullClassLibrary) {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no " << library << ": tools/make-classlib " << library << " makes it";
    // Rule 58 reports junit's buffer taken from a StringWriter and only
    // read (jasmin's, changed by setCharAt, is not reported). Rule 59
    // reports JLex's three imports of java.lang at the first line
    // that spells java.lang. Rule 61 finds no static method called through
    // a local variable. Rule 66 reports java_cup's typed equals methods
    // (overloads beside equals(Object), one report per text) and junit's
    // LoadingTestCollector.isTestClass(Class), which does not override
    // isTestClass(String).
    const Counts expected = {{"48", 36}, {"49", 72}, {"50", 475}, {"56", 29},
                             {"58", 1},  {"59", 3},  {"61", 0},   {"66", 12}};
    EXPECT_EQ(run(library), expected);
}

} // namespace
