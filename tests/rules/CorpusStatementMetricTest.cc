// The loop and statement-body rules (34 to 39, 42, 43, 45) and the counting
// rules (40, 41) over real Java 1.1 code by others: every file is walked
// without a crash or a hang, the walks end balanced, and the summary's
// totals of each folder are the same whichever file comes first. Against
// the full class library the numbers are pinned, after reports of each rule
// were checked against the files.
#include "tests/rules/MetricTotalsText.h"
#include "tests/rules/RuleHarness.h"

#include "rules/Rule64Visitor.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <set>

namespace {

const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";
const char* const folders[] = {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"};
const char* const items[] = {"34", "35", "36", "37", "38", "39", "42", "43", "45"};

class CorpusStatementMetric : public RuleHarness {
protected:
    void SetUp() override {
        RuleHarness::SetUp();
        if (!std::filesystem::exists(corpusRoot))
            GTEST_SKIP() << "no corpus under " << corpusRoot;
    }

    // The driver's rows of these rules, then rule 43, which is not one.
    std::vector<BuiltinRule> rows() {
        const std::set<int> numbers = {34, 35, 36, 37, 38, 39, 40, 41, 42, 45};
        std::vector<BuiltinRule> chosen;
        for (const BuiltinRule& row : builtinRules())
            if (numbers.count(numberOf(row.construct)) != 0)
                chosen.push_back(row);
        chosen.push_back(rule<Rule64Visitor>());
        return chosen;
    }

    // The reports per rule over every folder, and each folder's summary
    // totals (in the order of its list, then reversed, which must agree).
    std::map<std::string, int> run(const std::string& library,
                                   std::map<std::string, std::string>& totals) {
        const std::vector<BuiltinRule> chosen = rows();
        std::map<std::string, int> counts;
        for (const char* folder : folders) {
            std::string inOrder[2];
            for (int reversed = 0; reversed < 2; ++reversed) {
                std::ostringstream parserOut;
                StreamStrategy parserStream(&parserOut, makeParserLayout());
                JavaMessageStrategy parserChannel(&parserStream);
                JavaParseEngine engine(parserChannel, true);
                addCorpusFolder(engine, library, corpusRoot + folder + "/", reversed != 0);
                engine.setParserWarnings(false);
                EXPECT_TRUE(engine.run()) << folder << "\n" << parserOut.str();
                ReportKeeper keeper;
                JavaMessageStrategy channel(&keeper);
                MetricTotals sum;
                for (int i = 0; i < engine.numFiles(); ++i) {
                    ParseTree* tree = engine.parseTree(i);
                    if (tree == nullptr || tree->root() == nullptr)
                        continue;
                    const RuleArguments arguments{engine.fileName(i), channel, suppressions, false,
                                                  naming};
                    for (const BuiltinRule& row : chosen) {
                        std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
                        tree->root()->accept(*rule);
                        EXPECT_EQ(rule->parentCount(), 0) << engine.fileName(i);
                        EXPECT_FALSE(rule->inExpression()) << engine.fileName(i);
                        EXPECT_EQ(rule->insideFunction(), 0) << engine.fileName(i);
                        if (row.addTotals != nullptr)
                            row.addTotals(*rule, sum);
                    }
                }
                inOrder[reversed] = metricTotalsText(sum);
                if (reversed == 0)
                    for (const RuleReport& report : keeper.reports)
                        ++counts[report.item];
            }
            EXPECT_EQ(inOrder[0], inOrder[1]) << folder;
            totals[folder] = inOrder[0];
            std::cout << folder << ": " << inOrder[0] << "\n";
        }
        for (const char* item : items) {
            std::cout << "rule " << item << ": " << counts[item] << " reports\n";
            RecordProperty(std::string("rule") + item, counts[item]);
        }
        return counts;
    }
};

TEST_F(CorpusStatementMetric, TestClassLibrary) {
    std::map<std::string, std::string> totals;
    run(classLibrary(), totals);
}

TEST_F(CorpusStatementMetric, FullClassLibrary) {
    const std::string library = LINTARA_SOURCE_DIR "/build/classes.zip";
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no " << library << ": tools/make-classlib " << library << " makes it";
    // No do-while body, no else branch of the empty statement, no dangling
    // else and no for statement of empty body stands in the corpus. Rule 42's
    // two: if (false) {} else ... and an else if with an empty block, both
    // in jasmin's ClassFile.
    const std::map<std::string, int> expected = {
        {"34", 70}, {"35", 8}, {"37", 40}, {"42", 2}, {"45", 12}};
    std::map<std::string, std::string> totals;
    std::map<std::string, int> counts = run(library, totals);
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(counts, expected);
    // junit's 64 final classes are nearly all anonymous.
    const std::map<std::string, std::string> expectedTotals = {
        {"jasmin-1.1", "classes 103 (final 0), interfaces 1, methods 430 (final 5), static methods "
                       "80 (final 0), fields 212 (final 1), static fields 188 (final 106)"},
        {"jlex-1.2.6", "classes 25 (final 5), interfaces 1, methods 108 (final 3), static methods "
                       "23 (final 1), fields 164 (final 12), static fields 72 (final 72)"},
        {"junit-3.7", "classes 148 (final 64), interfaces 10, methods 541 (final 0), static "
                      "methods 66 (final 0), fields 124 (final 0), static fields 17 (final 11)"},
    };
    EXPECT_EQ(totals, expectedTotals);
}

} // namespace
