/*
 * Hands the driver the rows from which it builds its rules: either the fixed table or a set that a
 * test has put in its place. The table is built once and holds function pointers, so no rule
 * object exists until a row's construct is called. builtinRules looks at the replacement pointer
 * on each call and returns a view of whichever vector is in force, without copying it. That
 * pointer is shared by the whole process, so it has to be set before the rows are fetched for a
 * run.
 */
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
#include "rules/Rule31Visitor.h"
#include "rules/Rule32Visitor.h"
#include "rules/Rule33Visitor.h"
#include "rules/Rule34Visitor.h"
#include "rules/Rule41Visitor.h"
#include "rules/Rule50Visitor.h"
#include "rules/Rule51Visitor.h"
#include "rules/Rule52Visitor.h"
#include "rules/Rule53Visitor.h"
#include "rules/Rule54Visitor.h"
#include "rules/Rule60Visitor.h"
#include "rules/Rule61Visitor.h"
#include "rules/Rule62Visitor.h"
#include "rules/Rule63Visitor.h"
#include "rules/Rule65Visitor.h"
#include "rules/Rule66Visitor.h"
#include "rules/Rule67Visitor.h"
#include "rules/Rule68Visitor.h"
#include "rules/Rule69Visitor.h"
#include "rules/Rule70Visitor.h"
#include "rules/Rule71Visitor.h"
#include "rules/Rule72Visitor.h"
#include "rules/Rule73Visitor.h"
#include "rules/Rule74Visitor.h"
#include "rules/Rule75Visitor.h"
#include "rules/Rule76Visitor.h"
#include "rules/Rule77Visitor.h"
#include "rules/Rule78Visitor.h"
#include "rules/Rule79Visitor.h"
#include "rules/Rule80Visitor.h"
#include "rules/Rule81Visitor.h"
#include "rules/Rule82Visitor.h"
#include "rules/Rule83Visitor.h"
#include "rules/Rule84Visitor.h"
#include "rules/Rule85Visitor.h"
#include "rules/Rule86Visitor.h"
#include "rules/Rule87Visitor.h"
#include "rules/RuleVisitor.h"

namespace {

// A local static is built on the first call, by one thread even if several arrive together, and
// lives until the program ends. The helper in a row decides what the constructor gets and what
// happens afterwards: Rule08Visitor receives the run's state, Rule18Visitor the naming patterns,
// and Rule61Visitor can add its counters to the totals. A counting class listed with plain rule<>
// would still compile, but its totals would stay 0. A row's index is not its rule number:
// Rule05Visitor stands at index 3.
const std::vector<BuiltinRule>& table() {
    // One row per rule, in ascending rule number.
    // clang-format off
    static const std::vector<BuiltinRule> rows = {
        rule<Rule01Visitor>(),
        rule<Rule02Visitor>(),
        rule<Rule03Visitor>(),
        rule<Rule05Visitor>(),
        rule<Rule06Visitor>(),
        rule<Rule07Visitor>(),
        runRule<Rule08Visitor>(),
        rule<Rule09Visitor>(),
        rule<Rule10Visitor>(),
        rule<Rule11Visitor>(),
        rule<Rule12Visitor>(),
        rule<Rule13Visitor>(),
        rule<Rule14Visitor>(),
        rule<Rule15Visitor>(),
        rule<Rule16Visitor>(),
        rule<Rule17Visitor>(),
        namingRule<Rule18Visitor>(),
        namingRule<Rule19Visitor>(),
        namingRule<Rule20Visitor>(),
        namingRule<Rule21Visitor>(),
        namingRule<Rule22Visitor>(),
        namingRule<Rule23Visitor>(),
        namingRule<Rule24Visitor>(),
        namingRule<Rule25Visitor>(),
        namingRule<Rule26Visitor>(),
        rule<Rule31Visitor>(),
        rule<Rule32Visitor>(),
        rule<Rule33Visitor>(),
        rule<Rule34Visitor>(),
        rule<Rule41Visitor>(),
        rule<Rule50Visitor>(),
        rule<Rule51Visitor>(),
        rule<Rule52Visitor>(),
        rule<Rule53Visitor>(),
        rule<Rule54Visitor>(),
        rule<Rule60Visitor>(),
        methodCountingRule<Rule61Visitor>(),
        classCountingRule<Rule62Visitor>(),
        rule<Rule63Visitor>(),
        rule<Rule65Visitor>(),
        rule<Rule66Visitor>(),
        rule<Rule67Visitor>(),
        rule<Rule68Visitor>(),
        rule<Rule69Visitor>(),
        rule<Rule70Visitor>(),
        rule<Rule71Visitor>(),
        rule<Rule72Visitor>(),
        rule<Rule73Visitor>(),
        rule<Rule74Visitor>(),
        rule<Rule75Visitor>(),
        rule<Rule76Visitor>(),
        rule<Rule77Visitor>(),
        rule<Rule78Visitor>(),
        rule<Rule79Visitor>(),
        rule<Rule80Visitor>(),
        rule<Rule81Visitor>(),
        rule<Rule82Visitor>(),
        rule<Rule83Visitor>(),
        rule<Rule84Visitor>(),
        rule<Rule85Visitor>(),
        rule<Rule86Visitor>(),
        rule<Rule87Visitor>(),
    };
    // clang-format on
    return rows;
}

// Null while the table is in force. The vector stays the property of whoever passed it in and is
// not deleted here.
const std::vector<BuiltinRule>* replacement = nullptr;

} // namespace

std::span<const BuiltinRule> builtinRules() {
    // The test is for null and not for emptiness: a replacement without rows gives an empty span,
    // not the table.
    if (replacement != nullptr)
        return *replacement;
    return table();
}

// Stores the address alone. Spans already handed out still refer to the rows they were made from,
// so a switch takes effect at the next call of builtinRules.
void replaceBuiltinRules(const std::vector<BuiltinRule>* rows) {
    replacement = rows;
}

bool builtinRulesReplaced() {
    return replacement != nullptr;
}
