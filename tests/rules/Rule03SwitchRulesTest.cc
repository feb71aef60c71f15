// Rules 3 and 16 over small sources: the exact reports a user sees, and
// close variants that must stay silent.
#include "rules/Rule03Visitor.h"
#include "rules/Rule16Visitor.h"
#include "tests/rules/SourceCases.h"

namespace {

using namespace sourcecases;

// A method of class A whose body is the given lines, from line 3 on.
std::string method(const std::string& body) {
    return "class A {\n"
           "    void f(int k, boolean c) {\n" +
           body +
           "    }\n"
           "}\n";
}

// ---------------------------------------------------------------- rule 3

const std::string fallsThrough = "Missing break or return";

// A statement group is dated where the parser ends it: at the line of the
// label that starts the next group.
const Case rule03Cases[] = {
    {"GroupThatFallsThrough",
     method("        switch (k) {\n"
            "        case 1:\n"
            "            k++;\n"
            "        case 2:\n"
            "            k--;\n"
            "            break;\n"
            "        case 3:\n"
            "            k = 0;\n"
            "        }\n"),
     {{6, "A", fallsThrough}}},
    {"LeavingAnywhereInTheGroupCounts",
     method("        while (c) {\n"
            "            switch (k) {\n"
            "            case 1:\n"
            "                if (c)\n"
            "                    return;\n"
            "            case 2:\n"
            "                for (;;) {\n"
            "                    break;\n"
            "                }\n"
            "            case 3:\n"
            "                continue;\n"
            "            case 4:\n"
            "                throw new RuntimeException();\n"
            "            default:\n"
            "            }\n"
            "        }\n"),
     {}},
    {"ReturnInAnAnonymousClassDoesNotLeaveTheGroup",
     method("        Runnable r;\n"
            "        switch (k) {\n"
            "        case 1:\n"
            "            r = new Runnable() {\n"
            "                public void run() {\n"
            "                    return;\n"
            "                }\n"
            "            };\n"
            "        case 2:\n"
            "            k = 0;\n"
            "        }\n"),
     {{11, "A", fallsThrough}}},
    {"LabelsTogetherAreOneGroup",
     method("        switch (k) {\n"
            "        case 1:\n"
            "        case 2:\n"
            "            k++;\n"
            "            break;\n"
            "        default:\n"
            "            k--;\n"
            "        }\n"),
     {}},
    {"InnerSwitchHasItsOwnGroups",
     method("        switch (k) {\n"
            "        case 1:\n"
            "            switch (k) {\n"
            "            case 2:\n"
            "                k++;\n"
            "            case 3:\n"
            "                break;\n"
            "            }\n"
            "        case 4:\n"
            "            k--;\n"
            "        }\n"),
     {{8, "A", fallsThrough}, {11, "A", fallsThrough}}},
    {"MethodCalledFromAnInitializerBlockIsCheckedOnce",
     "class A {\n"
     "    int k;\n"
     "    {\n"
     "        f();\n"
     "    }\n"
     "    void f() {\n"
     "        switch (k) {\n"
     "        case 1:\n"
     "            k++;\n"
     "        default:\n"
     "        }\n"
     "    }\n"
     "}\n",
     {{10, "A", fallsThrough}}},
};

class Rule03Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule03Cases, Report) {
    // The last group of a switch has no group to fall into and is not reported: case 3 in
    // GroupThatFallsThrough ends without a break, and the single expected report is the one for
    // case 1.
    EXPECT_EQ(
        report<Rule03Visitor>(GetParam().source),
        layout("Switch statement with bad case", "Possible Severe Violation", "3", GetParam()));
    // Many of these sources come from method(), so a slip in its fixed text would break them
    // together. The parser output tells such a slip apart from a change in the rule.
    EXPECT_TRUE(parsed) << parserOutput;
}

// The row names describe the behaviour under test, so a failing name already tells which property
// of the rule was lost.
INSTANTIATE_TEST_SUITE_P(SwitchFallThrough, Rule03Cases, testing::ValuesIn(rule03Cases), caseName);

// ---------------------------------------------------------------- rule 16

const std::string noDefault = "Missing \"default:\" label";

const Case rule16Cases[] = {
    {"DefaultInAnyGroup",
     method("        switch (k) {\n"
            "        default:\n"
            "        case 1:\n"
            "        }\n"
            "        switch (k) {\n"
            "        case 1:\n"
            "            break;\n"
            "        default:\n"
            "            break;\n"
            "        case 2:\n"
            "        }\n"
            "        switch (k) {\n"
            "        case 1:\n"
            "            break;\n"
            "        default:\n"
            "        }\n"),
     {}},
    {"MissingDefaultAtTheSwitch",
     method("        switch (k) {\n"
            "        case 1:\n"
            "            break;\n"
            "        }\n"
            "        switch (k) {\n"
            "        }\n"),
     {{3, "A", noDefault}, {7, "A", noDefault}}},
    {"InnerSwitchFirst",
     method("        switch (k) {\n"
            "        case 1:\n"
            "            switch (k) {\n"
            "            case 2:\n"
            "            }\n"
            "        }\n"),
     {{5, "A", noDefault}, {3, "A", noDefault}}},
    {"DefaultOfAnInnerSwitchIsItsOwn",
     method("        switch (k) {\n"
            "        case 1:\n"
            "            switch (k) {\n"
            "            default:\n"
            "            }\n"
            "        }\n"),
     {{3, "A", noDefault}}},
    {"MethodCalledFromAnInitializerBlockIsCheckedOnce",
     "class A {\n"
     "    int k;\n"
     "    {\n"
     "        switch (k) {\n"
     "        }\n"
     "        B.f(k);\n"
     "    }\n"
     "}\n"
     "class B {\n"
     "    static void f(int k) {\n"
     "        switch (k) {\n"
     "        }\n"
     "    }\n"
     "}\n",
     {{4, "A", noDefault}, {11, "B", noDefault}}},
};

// Kept apart from Rule03Cases although both tables hold switch statements: the sources written for
// one rule often break the other. The first row of rule 3, for instance, has no default label.
class Rule16Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule16Cases, Report) {
    // Both the order and the number of reports are part of the compared text, so a method that is
    // visited twice fails here through its repeated report.
    EXPECT_EQ(report<Rule16Visitor>(GetParam().source),
              layout("Provide \"default:\" label for each switch statement", "Possible Violation",
                     "16", GetParam()));
    EXPECT_TRUE(parsed) << parserOutput;
}

// This table and rule 3's both have a row named MethodCalledFromAnInitializerBlockIsCheckedOnce;
// the different suites keep the two tests apart.
INSTANTIATE_TEST_SUITE_P(SwitchDefault, Rule16Cases, testing::ValuesIn(rule16Cases), caseName);

} // namespace
