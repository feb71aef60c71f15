// The built-in rules that the driver runs over every checked file: one
// table of rows in ascending rule number. Adding a rule is adding its file
// under rules/ and its row in BuiltinRules.cc, for example
//     rule<Rule05Visitor>(),
//     namingRule<Rule18Visitor>(),
//     methodCountingRule<Rule61Visitor>(),
// A row names only the class: the rule's number stands once, in its
// constructor (ruleNumber), and is not always the number in its class name.
// The rows stand in the order of those numbers; a test builds every row and
// checks its number, description and severity.
#pragma once

#include "rules/RuleRunState.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class JavaMessageStrategy;
class RuleVisitor;
class SuppressList;
struct NamingRegexps;

// What a rule is constructed with for one file.
struct RuleArguments {
    std::string fileName;
    JavaMessageStrategy& channel;
    const SuppressList& suppressions;
    bool numericSeverity;
    const NamingRegexps& naming; // only the naming rules take it
    RuleRunState* run = nullptr; // none: the rule keeps nothing beyond its file
};

// The run totals of the two counting rules, which the summary reports.
struct MetricTotals {
    int numClasses = 0;
    int numFinalClasses = 0;
    int numInterfaces = 0;
    int numMethods = 0;
    int numFinalMethods = 0;
    int numStaticMethods = 0;
    int numStaticFinalMethods = 0;
    int numFields = 0;
    int numFinals = 0;
    int numStaticVar = 0;
    int numStaticFinalVar = 0;
};

struct BuiltinRule {
    std::unique_ptr<RuleVisitor> (*construct)(const RuleArguments& arguments);
    // For a counting rule: adds its counters to the totals after its walk
    // (also when the rules-off file skipped the walk); null for other rules.
    void (*addTotals)(RuleVisitor& rule, MetricTotals& totals);
    // The rule keeps state across the files of a run (RuleArguments::run).
    bool keepsRunState = false;
};

template <class Rule, bool naming>
std::unique_ptr<RuleVisitor> constructRule(const RuleArguments& a) {
    if constexpr (naming)
        return std::make_unique<Rule>(a.fileName, a.channel, a.suppressions, a.numericSeverity,
                                      a.naming);
    else
        return std::make_unique<Rule>(a.fileName, a.channel, a.suppressions, a.numericSeverity);
}

template <class Rule>
std::unique_ptr<RuleVisitor> constructRunRule(const RuleArguments& a) {
    return std::make_unique<Rule>(a.fileName, a.channel, a.suppressions, a.numericSeverity, a.run);
}

// The row's class is known, so the cast needs no run-time type information.
template <class Rule>
void addMethodAndFieldTotals(RuleVisitor& visitor, MetricTotals& totals) {
    Rule& rule = static_cast<Rule&>(visitor);
    totals.numMethods += rule.numMethods();
    totals.numFinalMethods += rule.numFinalMethods();
    totals.numStaticMethods += rule.numStaticMethods();
    totals.numStaticFinalMethods += rule.numStaticFinalMethods();
    totals.numFields += rule.numFields();
    totals.numFinals += rule.numFinals();
    totals.numStaticVar += rule.numStaticVar();
    totals.numStaticFinalVar += rule.numStaticFinalVar();
}

template <class Rule>
void addClassTotals(RuleVisitor& visitor, MetricTotals& totals) {
    Rule& rule = static_cast<Rule&>(visitor);
    totals.numClasses += rule.numClasses();
    totals.numFinalClasses += rule.numFinalClasses();
    totals.numInterfaces += rule.numInterfaces();
}

// Rows: a rule with the four common arguments; one that also takes the
// run's state; a naming rule, which also takes the naming patterns; the two
// counting rules.
template <class Rule>
constexpr BuiltinRule rule() {
    return {&constructRule<Rule, false>, nullptr};
}
template <class Rule>
constexpr BuiltinRule runRule() {
    return {&constructRunRule<Rule>, nullptr, true};
}
template <class Rule>
constexpr BuiltinRule namingRule() {
    return {&constructRule<Rule, true>, nullptr};
}
template <class Rule>
constexpr BuiltinRule methodCountingRule() {
    return {&constructRule<Rule, false>, &addMethodAndFieldTotals<Rule>};
}
template <class Rule>
constexpr BuiltinRule classCountingRule() {
    return {&constructRule<Rule, false>, &addClassTotals<Rule>};
}

// The rows the driver runs, in ascending rule number.
std::span<const BuiltinRule> builtinRules();

// For tests only: the driver runs these rows instead of the table (which
// must outlive their use); null gives the table back.
void replaceBuiltinRules(const std::vector<BuiltinRule>* rows);
// Whether the rows are a test's and not the table.
bool builtinRulesReplaced();
