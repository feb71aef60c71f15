// The driver's table of built-in rules: every row builds the rule it names,
// and that rule carries the number, description and severity its row stands
// for.
#include "driver/BuiltinRules.h"
#include "driver/MessageStrategy.h"
#include "driver/NamingRegexps.h"
#include "driver/Strategies.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The expected values, kept apart from the driver's own table so that a slip there shows up as a
// difference.
struct KnownRule {
    // The key for the lookup. The digits in className are no substitute: up to 26 they agree, but
    // number 27 belongs to Rule30Visitor.
    int number;
    // Used only in failure messages and never compared with the rule that was built.
    const char* className;
    // Compared character by character. Some texts end in a blank, such as that of rule 39, and the
    // blank is part of the expected value.
    const char* description;
    const char* severity;
};

// Every built-in rule, by number. Rules 4, 27, 32 and 43 exist but have no
// row; the rows of rules 28 to 66 are checked as they arrive.
const KnownRule knownRules[] = {
    {1, "Rule01Visitor", "Avoid unused variables", "PV"},
    {2, "Rule02Visitor", "Explicitly initialize all local variables", "PV"},
    {3, "Rule03Visitor", "Switch statement with bad case", "PSV"},
    {4, "Rule04Visitor", "Make class names match their filename", "I"},
    {5, "Rule05Visitor", "Avoid hiding inherited instance variables", "PV"},
    {6, "Rule06Visitor", "Avoid hiding inherited static member functions", "PSV"},
    {7, "Rule07Visitor", "Constructor should explicitly initialize all member variables", "V"},
    {8, "Rule08Visitor", "Instantiated classes should be made final", "I"},
    {9, "Rule09Visitor", "Avoid assignment within an if condition", "V"},
    {10, "Rule10Visitor", "Use private instance variables", "I"},
    {11, "Rule11Visitor", "List all public and package methods/data first", "I"},
    {12, "Rule12Visitor", "Avoid hiding member variables in member functions", "PV"},
    {13, "Rule13Visitor", "Implement interfaces nontrivially or abstract", "V"},
    {14, "Rule14Visitor", "Use \"equals\" instead of \"==\"", "PV"},
    {15, "Rule15Visitor", "Use \"StringBuffer\" instead of \"String\"", "I"},
    {16, "Rule16Visitor", "Provide \"default:\" label for each switch statement", "PV"},
    {17, "Rule17Visitor", "Provide incremental in for-statement or use while-statement", "I"},
    {18, "Rule18Visitor", "Enforce name format of classes", "V"},
    {19, "Rule19Visitor", "Enforce name format of instance variables", "V"},
    {20, "Rule20Visitor", "Enforce name format of methods", "V"},
    {21, "Rule21Visitor", "Enforce name format of local variables", "V"},
    {22, "Rule22Visitor", "Enforce name format of interfaces", "V"},
    {23, "Rule23Visitor", "Enforce name format of method parameters", "V"},
    {24, "Rule24Visitor", "Enforce name format on exceptions", "V"},
    {25, "Rule25Visitor", "Enforce name format of class variables", "V"},
    {26, "Rule26Visitor", "Enforce name format of class methods", "V"},
    {27, "Rule30Visitor", "Uncaught Throws statement", "V"},
    {28, "Rule31Visitor", "Close stream in finally block", "V"},
    {29, "Rule32Visitor", "Unused private class variable", "V"},
    {30, "Rule33Visitor", "Unused private class methods", "V"},
    {31, "Rule34Visitor", "Explicitely initialize all static variables", "V"},
    {32, "Rule40Visitor", "Distinguish between javadoc and ordinary comments", "I"},
    {33, "Rule41Visitor", "Bad tag in javadoc comment", "I"},
    {34, "Rule50Visitor", "Avoid declaring variables inside a for loop", "PV"},
    {35, "Rule51Visitor", "Avoid declaring variables inside a while loop", "PV"},
    {36, "Rule52Visitor", "Avoid declaring variables inside a do-while loop", "PV"},
    {37, "Rule53Visitor", "Each for stmt should have a block", "PV"},
    {38, "Rule54Visitor", "Avoid dangling else statements", "PV"},
    {39, "Rule60Visitor", "Avoid for-statements with empty body ", "PV"},
    {40, "Rule61Visitor", "Count the number of methods and instance variables", "I"},
    {41, "Rule62Visitor", "Count the number of classes and interfaces", "I"},
    {42, "Rule63Visitor", "Avoid if-statements with empty body ", "PV"},
    {43, "Rule64Visitor", "Avoid if-statements with empty else body ", "I"},
    {44, "Rule65Visitor", "Use abbreviated assignment operator", "I"},
    {45, "Rule66Visitor", "Provide condition in for-statement", "PV"},
    {46, "Rule67Visitor", "Avoid changing the control variables in the body of a for loop", "PV"},
    {47, "Rule68Visitor", "Put main function last", "I"},
    {48, "Rule69Visitor", "Use conventional variable names", "I"},
    {49, "Rule70Visitor",
     "Avoid using method parameter names that conflict with class member names", "PV"},
    {50, "Rule71Visitor", "Use this  explicitly if you want to access class members", "PV"},
    {51, "Rule72Visitor", "Names of classes which inherit from Exception should end with Exception",
     "I"},
    {52, "Rule73Visitor", "Never throw Class \"Exception\" directly", "V"},
    {53, "Rule74Visitor", "Never use Exception or RuntimeException in catch", "V"},
    {54, "Rule75Visitor", "Order group members with same name together", "I"},
    {55, "Rule76Visitor", "Don't cast primitive datatypes to lower precision", "PV"},
    {56, "Rule77Visitor", "Use uppercase letters for final static variables", "I"},
    {57, "Rule78Visitor", "Don't use text labels in switch statement", "V"},
    {58, "Rule79Visitor", "Use \"String\" instead of \"StringBuffer\" for constant Strings", "I"},
    {59, "Rule80Visitor", "Don't explicitly import package java.lang", "I"},
    {60, "Rule81Visitor", "Do not use embedded assignments", "PV"},
    {61, "Rule82Visitor", "Avoid using an object to access a class \"static\" variable or method ",
     "V"},
    {62, "Rule83Visitor", "Don't use the negation operator frequently", "I"},
    {63, "Rule84Visitor", "Don't compare floating point types", "PV"},
    {64, "Rule85Visitor", "Don't confuse + operator for String concatenation", "V"},
    {65, "Rule86Visitor", "Never throw an \"Error\" directly", "PV"},
    {66, "Rule87Visitor", "Make sure that the intended method is overriden", "I"},
};

// The first loop of the test uses this list to refuse a row for these numbers, the second to avoid
// asking for one. Adding such a row to the driver means removing its number here.
const int rulesWithoutRow[] = {4, 27, 32, 43};

// A message sink that discards what it gets. The rules need a channel to be built, but this test
// runs none of them.
class NoOutput : public MessageStrategy {
public:
    void print(CountedRef<Message>) override {}
};

// Searches by number and not by position, so the list could have gaps or change its order.
const KnownRule* known(int number) {
    for (const KnownRule& rule : knownRules)
        if (rule.number == number)
            return &rule;
    // The caller must check for null before it reads the description or severity.
    return nullptr;
}

} // namespace

// Each row's rule has a number of a rule that is run, its own description
// and severity; the rows stand in ascending number, once each; only rules
// 40 and 41 add to the summary totals; every rule up to 26 has its row.
TEST(BuiltinRuleTableTest, EveryRowBuildsTheRuleOfItsNumber) {
    // The channel gets the address of this object. Being declared first, it is destroyed last and
    // outlives the channel.
    NoOutput output;
    JavaMessageStrategy channel(&output);
    SuppressList suppressions;
    NamingRegexps naming;
    // The same arguments serve every row, and the rules are built from the default name formats
    // and an empty suppression list.
    const RuleArguments arguments{"A.java", channel, suppressions, false, naming};
    // The numbers met so far, in row order. The last one is the lower limit for the next row, and
    // the full list is used again after the loop.
    std::vector<int> numbers;
    for (const BuiltinRule& row : builtinRules()) {
        // The rule belongs to this pass of the loop and is destroyed before the next row is built.
        std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
        // An ASSERT leaves the whole test, which is needed here because the next line already
        // calls the rule.
        ASSERT_NE(rule, nullptr);
        // The label counts rows from 1. The number is added to the list only further down, so the
        // size plus one is the current row.
        SCOPED_TRACE("row " + std::to_string(numbers.size() + 1) + ", rule " + rule->ruleNumber());
        const int number = std::stoi(rule->ruleNumber());
        // stoi accepts leading zeros and ignores trailing text. Converting back catches both:
        // "018" and "18x" each give 18, whose text "18" differs from the original.
        EXPECT_EQ(rule->ruleNumber(), std::to_string(number));
        if (!numbers.empty()) {
            // Strictly greater, so one comparison checks the order and also rules out a second row
            // with the same number.
            EXPECT_GT(number, numbers.back());
        }
        numbers.push_back(number);
        EXPECT_EQ(std::count(std::begin(rulesWithoutRow), std::end(rulesWithoutRow), number), 0);
        // A number that the list above does not hold ends the test on the next line, before the
        // null pointer is used.
        const KnownRule* expected = known(number);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(rule->description(), expected->description) << expected->className;
        EXPECT_EQ(rule->severity(), expected->severity) << expected->className;
        // Checks both directions: rules 40 and 41 must have the function, and a row for another
        // rule must leave it null.
        EXPECT_EQ(row.addTotals != nullptr, number == 40 || number == 41);
    }
    // The loop above sees only the rows that exist, so a missing row can be found only by starting
    // from the list of known rules.
    for (const KnownRule& rule : knownRules) {
        const bool hasRow =
            std::count(std::begin(rulesWithoutRow), std::end(rulesWithoutRow), rule.number) == 0;
        // Asks for 25 rows, the numbers 1 to 26 without 4. A higher number may be absent, but if
        // its row exists the first loop has already checked it.
        if (rule.number <= 26 && hasRow) {
            EXPECT_EQ(std::count(numbers.begin(), numbers.end(), rule.number), 1)
                << "no row for rule " << rule.number;
        }
    }
}
