// What the tests over the shared corpus share: where it stands, its folders,
// the one table of every built-in rule they choose from, a channel that
// counts reports by item, and a run of chosen rules over every folder.
#pragma once

#include "rules/Rule04Visitor.h"
#include "rules/Rule30Visitor.h"
#include "rules/Rule40Visitor.h"
#include "rules/Rule64Visitor.h"
#include "tests/rules/RuleHarness.h"

#include <algorithm>
#include <functional>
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

// Every row of the driver's table, then the rules that exist but have no
// row (4, 27, 32 and 43), in ascending number.
inline std::vector<RuleConstructor> everyRule() {
    std::vector<RuleConstructor> rules;
    for (const BuiltinRule& row : builtinRules())
        rules.push_back(row.construct);
    rules.push_back(&constructRule<Rule04Visitor, false>);
    rules.push_back(&constructRule<Rule30Visitor, false>);
    rules.push_back(&constructRule<Rule40Visitor, false>);
    rules.push_back(&constructRule<Rule64Visitor, false>);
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

    // Each rule, built for the file as the driver does, walks its tree and
    // reports on the channel; every walk ends balanced.
    void walkBalanced(JavaParseEngine& engine, int file, const std::vector<NumberedRule>& rules,
                      JavaMessageStrategy& channel) {
        RuleArguments arguments{engine.fileName(file), channel, suppressions, false, naming};
        for (const NumberedRule& numbered : rules) {
            std::unique_ptr<RuleVisitor> rule = numbered.construct(arguments);
            engine.parseTree(file)->root()->accept(*rule);
            EXPECT_EQ(rule->parentCount(), 0) << engine.fileName(file);
            EXPECT_FALSE(rule->inExpression()) << engine.fileName(file);
            EXPECT_EQ(rule->insideFunction(), 0) << engine.fileName(file);
        }
    }

    // Parses and resolves each corpus folder against the library, then
    // hands each file with a tree to check, with its engine and index. Each
    // folder has an engine and a parser channel of its own: a resolver error
    // drops the trees of the files resolved after it.
    using CorpusFileCheck = std::function<void(JavaParseEngine& engine, int file)>;
    void forEachCorpusFile(const std::string& library, const CorpusFileCheck& check) {
        for (const char* folder : corpusFolders) {
            std::ostringstream parserOut;
            StreamStrategy parserStream(&parserOut, makeParserLayout());
            JavaMessageStrategy parserChannel(&parserStream);
            JavaParseEngine engine(parserChannel, true);
            addCorpusFolder(engine, library, corpusRoot + folder + "/");
            engine.setParserWarnings(false);
            EXPECT_TRUE(engine.run()) << folder << "\n" << parserOut.str();
            for (int i = 0; i < engine.numFiles(); ++i) {
                ParseTree* tree = engine.parseTree(i);
                if (tree != nullptr && tree->root() != nullptr)
                    check(engine, i);
            }
        }
    }

    // Every rule walks every corpus file balanced; answers the number of
    // reports of each rule, printed and recorded.
    std::map<int, int> reportsPerRule(const std::vector<NumberedRule>& rules,
                                      const std::string& library) {
        CountingStrategy counter;
        JavaMessageStrategy reportChannel(&counter);
        forEachCorpusFile(library, [&](JavaParseEngine& engine, int file) {
            walkBalanced(engine, file, rules, reportChannel);
        });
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
