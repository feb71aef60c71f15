// Rule 57: statement labels inside switch statements.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule78Visitor.h"

namespace {

// A label that starts with case and goes on is taken for a case without its blank, and the rest
// goes into the message: case1 gives "case 1" and cases gives "case s". casing shares only its
// first three letters with case, so it gets the Textlabel message; the braces around it do not
// take it out of the switch. What a label holds is not examined: outer: inner: gives a report for
// outer alone, and caseB gives none because its switch stands below a label.
const RuleCase cases[] = {
    {"a case without its blank, and other labels",
     testJava("class A {\n"
              "  void f(int x) {\n"
              "    switch (x) {\n"
              "    case 0:\n"
              "    caseA: f(1); // expect [A] Didn't you want to write \"case A\"?\n"
              "    case1: f(2); // expect [A] Didn't you want to write \"case 1\"?\n"
              "    done: break; // expect [A] Don't use Textlabel \"done\" inside switch "
              "statement\n"
              "    default:\n"
              "      { casing: f(3); } // expect [A] Don't use Textlabel \"casing\" inside switch "
              "statement\n"
              "      outer: inner: f(4); // expect [A] Don't use Textlabel \"outer\" inside "
              "switch statement\n"
              "      cases: f(5); // expect [A] Didn't you want to write \"case s\"?\n"
              "      case_: f(6); // expect [A] Didn't you want to write \"case _\"?\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"outside every switch, and in what a label holds",
     testJava("class A {\n"
              "  void f(int x) {\n"
              "    caseA: f(1);\n"
              "    outer: for (;;) {\n"
              "      switch (x) {\n"
              "      caseB: break;\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"after a nested switch the rest of the enclosing one counts as outside",
     testJava("class A {\n"
              "  void f(int x) {\n"
              "    switch (x) {\n"
              "    first: f(1); // expect [A] Don't use Textlabel \"first\" inside switch "
              "statement\n"
              "      switch (x) {\n"
              "      inner: break; // expect [A] Don't use Textlabel \"inner\" inside switch "
              "statement\n"
              "      }\n"
              "    later: f(2);\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
};

TEST_F(RuleCaseHarness, Rule57ReportsTextLabelsInSwitches) {
    // Title, severity and rule number are common to all rows and must match the report exactly;
    // class names and messages come from the expect comments in the sources.
    expectReports<Rule78Visitor>(cases, "Don't use text labels in switch statement", "Violation",
                                 "57");
}

} // namespace
