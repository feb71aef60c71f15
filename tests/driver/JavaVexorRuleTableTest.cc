#include "driver/BuiltinRules.h"

#include <gtest/gtest.h>

#include <algorithm>

// The rows that exist stand in ascending rule number, each at a number of the
// complete table; the naming rules and the two counting rules are where the
// driver expects them.
TEST(BuiltinRuleTableTest, RowsInRuleNumberOrder) {
    const std::vector<int>& numbers = builtinRuleNumbers();
    ASSERT_EQ(numbers.size(), 62u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 66);
    for (int never : {4, 27, 32, 43})
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), never), 0) << never;
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));

    int previous = 0;
    for (const BuiltinRule& row : builtinRules()) {
        SCOPED_TRACE(row.number);
        EXPECT_GT(row.number, previous);
        previous = row.number;
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), row.number), 1);
        EXPECT_NE(row.construct, nullptr);
        EXPECT_EQ(row.takesNaming, row.number >= 18 && row.number <= 26);
        EXPECT_EQ(row.addTotals != nullptr, row.number == 40 || row.number == 41);
    }
}
