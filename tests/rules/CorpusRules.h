// What the tests over the shared corpus share: where it stands, its folders,
// the one table of every built-in rule they choose from, a channel that
// counts reports by item, and a run of chosen rules over every folder.
#pragma once

#include "rules/Rule04Visitor.h"
#include "rules/Rule30Visitor.h"
#include "tests/rules/RuleHarness.h"

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline const std::string corpusRoot = std::string(LINTARA_SHARED_DIR) + "/corpus/";
inline const char* const corpusFolders[] = {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"};

using RuleConstructor = std::unique_ptr<RuleVisitor> (*)(const RuleArguments&);

// A rule of the table and the number it reports under.
struct NumberedRule {
    int number;
    RuleConstructor construct;
};

// Every row of the driver's table, then the two rules that exist but have
// no row (4 and 27), in ascending number.
inline std::vector<RuleConstructor> everyRule() {
    std::vector<RuleConstructor> rules;
    for (const BuiltinRule& row : builtinRules())
        rules.push_back(row.construct);
    rules.push_back(&constructRule<Rule04Visitor, false>);
    rules.push_back(&constructRule<Rule30Visitor, false>);
    return rules;
}

// Counts the reports that reach it, by item.
class CountingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        std::string item;
        message->getField("item", &item);
        ++counts[item];
    }
    std::map<std::string, int> counts;
};

// A rule harness over the corpus; a test skips when the corpus is absent.
class CorpusHarness : public RuleHarness {
protected:
    void SetUp() override {
        RuleHarness::SetUp();
        if (!std::filesystem::exists(corpusRoot))
            GTEST_SKIP() << "no corpus under " << corpusRoot;
    }

    // The rules of the table with these numbers, in ascending number; a
    // number without a rule fails the test.
    std::vector<NumberedRule> rulesNumbered(std::initializer_list<int> numbers) {
        std::vector<NumberedRule> rules;
        for (Constructor construct : everyRule()) {
            const int number = numberOf(construct);
            if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
                rules.push_back({number, construct});
        }
        std::sort(rules.begin(), rules.end(),
                  [](const NumberedRule& a, const NumberedRule& b) { return a.number < b.number; });
        EXPECT_EQ(rules.size(), numbers.size()) << "a rule number without a rule";
        return rules;
    }

    // Each rule, built for each file with a tree as the driver does, walks
    // every file of every folder (the library, then the folder's source
    // roots, on the class path) and leaves the walker balanced; answers the
    // number of reports of each rule, printed and recorded.
    std::map<int, int> reportsPerRule(const std::vector<NumberedRule>& rules,
                                      const std::string& library) {
        CountingStrategy counter;
        JavaMessageStrategy reportChannel(&counter);
        for (const char* folder : corpusFolders) {
            // A parser or resolver error drops the trees of the files
            // resolved after it, so each folder has a channel of its own.
            std::ostringstream parserOut;
            StreamStrategy parserStream(&parserOut, makeParserLayout());
            JavaMessageStrategy parserChannel(&parserStream);
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, corpusRoot + folder + "/");
            engine.setParserWarnings(false);
            engine.run();
            for (int i = 0; i < engine.numFiles(); ++i) {
                ParseTree* tree = engine.parseTree(i);
                if (tree == nullptr || tree->root() == nullptr)
                    continue;
                RuleArguments arguments{engine.fileName(i), reportChannel, suppressions, false,
                                        naming};
                for (const NumberedRule& numbered : rules) {
                    std::unique_ptr<RuleVisitor> rule = numbered.construct(arguments);
                    tree->root()->accept(*rule);
                    EXPECT_EQ(rule->parentCount(), 0) << engine.fileName(i);
                    EXPECT_FALSE(rule->inExpression()) << engine.fileName(i);
                    EXPECT_EQ(rule->insideFunction(), 0) << engine.fileName(i);
                }
            }
        }
        std::map<int, int> counts;
        for (const NumberedRule& rule : rules) {
            const int n = counter.counts[std::to_string(rule.number)];
            counts[rule.number] = n;
            std::cout << "rule " << rule.number << ": " << n << " reports\n";
            RecordProperty("rule" + std::to_string(rule.number), n);
        }
        return counts;
    }
};
