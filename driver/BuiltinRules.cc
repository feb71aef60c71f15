#include "driver/BuiltinRules.h"

#include "rules/Rule01Visitor.h"
#include "rules/Rule02Visitor.h"
#include "rules/Rule03Visitor.h"
#include "rules/Rule05Visitor.h"
#include "rules/Rule06Visitor.h"
#include "rules/Rule07Visitor.h"
#include "rules/Rule12Visitor.h"
#include "rules/Rule16Visitor.h"
#include "rules/RuleVisitor.h"

namespace {

const std::vector<BuiltinRule>& table() {
    // One row per rule, in ascending rule number.
    // clang-format off
    static const std::vector<BuiltinRule> rows = {
        rule<Rule01Visitor>(1),
        rule<Rule02Visitor>(2),
        rule<Rule03Visitor>(3),
        rule<Rule05Visitor>(5),
        rule<Rule06Visitor>(6),
        rule<Rule07Visitor>(7),
        rule<Rule12Visitor>(12),
        rule<Rule16Visitor>(16),
    };
    // clang-format on
    return rows;
}

const std::vector<BuiltinRule>* replacement = nullptr;

} // namespace

std::span<const BuiltinRule> builtinRules() {
    if (replacement != nullptr)
        return *replacement;
    return table();
}

const std::vector<int>& builtinRuleNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> all;
        for (int n = 1; n <= 66; ++n)
            if (n != 4 && n != 27 && n != 32 && n != 43)
                all.push_back(n);
        return all;
    }();
    return numbers;
}

void replaceBuiltinRules(const std::vector<BuiltinRule>* rows) {
    replacement = rows;
}
