// The operator and assignment rules (44, 60, 62, 63, 64), the for-loop
// control rule (46), the member order rules (47, 54), the narrowing cast
// rule (55) and the switch label rule (57) over real Java 1.1 code by
// others: every file is walked to its end with the walker balanced, and the
// number of reports per rule is printed. Against the full class library the
// numbers are pinned, after a sample of each rule's reports was checked
// against the files.
#include "tests/rules/CorpusRules.h"

#include <filesystem>

namespace {

class CorpusOperatorOrder : public CorpusHarness {
protected:
    std::vector<NumberedRule> rules() {
        return rulesNumbered({44, 46, 47, 54, 55, 57, 60, 62, 63, 64});
    }
};

// Names the stub library lacks stay unresolved and their files have no
// tree: the rest is walked as it stands.
TEST_F(CorpusOperatorOrder, TestClassLibrary) {
    reportsPerRule(rules(), classLibrary());
}

TEST_F(CorpusOperatorOrder, FullClassLibrary) {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no " << library << ": tools/make-classlib " << library << " makes it";
    // Rule 46 finds loops over arguments that step over an option's value
    // (jasmin's and junit's main loops), jlex's merge of two sorted sets and
    // a variable of an earlier loop's condition set again by a nested for
    // statement's header (jlex's CMinimize); rule 47 counts junit's test
    // classes whose suite() follows main; rule 62 reports each negation of a
    // condition (four in one condition of jlex's CLexGen); rule 63 finds the
    // two assertEquals of junit's Assert that compare their double and float
    // parameters. No text label stands in a switch, and no "+" chain puts two
    // number literals beside a string.
    const std::map<int, int> expected = {{44, 5}, {46, 11}, {47, 8},   {54, 11}, {55, 8},
                                         {57, 0}, {60, 6},  {62, 136}, {63, 2},  {64, 0}};
    EXPECT_EQ(reportsPerRule(rules(), library), expected);
}

} // namespace
