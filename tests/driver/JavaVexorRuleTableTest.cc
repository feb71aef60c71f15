#include "driver/BuiltinRules.h"
#include "driver/MessageStrategy.h"
#include "driver/NamingRegexps.h"
#include "driver/Strategies.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NoOutput : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

} // namespace

// Every row builds a rule; the rows stand in ascending rule number, each a
// number of the complete table, and only rules 40 and 41 add to the totals.
TEST(BuiltinRuleTableTest, RowsInRuleNumberOrder) {
    NoOutput output;
    JavaMessageStrategy channel(&output);
    SuppressList suppressions;
    NamingRegexps naming;
    const RuleArguments arguments{"A.java", channel, suppressions, false, naming};
    int previous = 0;
    for (const BuiltinRule& row : builtinRules()) {
        std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
        ASSERT_NE(rule, nullptr);
        const int number = std::stoi(rule->ruleNumber());
        SCOPED_TRACE(number);
        EXPECT_GT(number, previous);
        previous = number;
        EXPECT_LE(number, 66);
        EXPECT_TRUE(number != 4 && number != 27 && number != 32 && number != 43);
        EXPECT_EQ(row.addTotals != nullptr, number == 40 || number == 41);
    }
}
