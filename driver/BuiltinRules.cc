#include "driver/BuiltinRules.h"

#include "rules/Rule01Visitor.h"
#include "rules/Rule02Visitor.h"
#include "rules/Rule03Visitor.h"
#include "rules/Rule05Visitor.h"
#include "rules/Rule06Visitor.h"
#include "rules/Rule07Visitor.h"
#include "rules/Rule08Visitor.h"
#include "rules/Rule09Visitor.h"
#include "rules/Rule10Visitor.h"
#include "rules/Rule11Visitor.h"
#include "rules/Rule12Visitor.h"
#include "rules/Rule13Visitor.h"
#include "rules/Rule14Visitor.h"
#include "rules/Rule15Visitor.h"
#include "rules/Rule16Visitor.h"
#include "rules/Rule17Visitor.h"
#include "rules/Rule18Visitor.h"
#include "rules/Rule19Visitor.h"
#include "rules/Rule20Visitor.h"
#include "rules/Rule21Visitor.h"
#include "rules/Rule22Visitor.h"
#include "rules/Rule23Visitor.h"
#include "rules/Rule24Visitor.h"
#include "rules/Rule25Visitor.h"
#include "rules/Rule26Visitor.h"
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
        runRule<Rule08Visitor>(8),
        rule<Rule09Visitor>(9),
        rule<Rule10Visitor>(10),
        rule<Rule11Visitor>(11),
        rule<Rule12Visitor>(12),
        rule<Rule13Visitor>(13),
        rule<Rule14Visitor>(14),
        rule<Rule15Visitor>(15),
        rule<Rule16Visitor>(16),
        rule<Rule17Visitor>(17),
        namingRule<Rule18Visitor>(18),
        namingRule<Rule19Visitor>(19),
        namingRule<Rule20Visitor>(20),
        namingRule<Rule21Visitor>(21),
        namingRule<Rule22Visitor>(22),
        namingRule<Rule23Visitor>(23),
        namingRule<Rule24Visitor>(24),
        namingRule<Rule25Visitor>(25),
        namingRule<Rule26Visitor>(26),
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
