// Rule 9: plain assignments inside if conditions.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule09Visitor.h"

namespace {

const RuleCase cases[] = {
    {"assignment in the condition, reported at the if's line",
     testJava("class A {\n"
              "  int x;\n"
              "  int read() { return 1; }\n"
              "  void f() {\n"
              "    if ((x\n"
              "        = read()) > 0) {}\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", "Assigning \"x\" inside an if-statement "}}},
    {"comparisons, compound assignments and assignments in the branches",
     testJava("class A {\n"
              "  void f(int a, int b, int n) {\n"
              "    if (a == b) { a = b; } else { b = a; }\n"
              "    if ((n += 1) > 0) {}\n"
              "    while ((a = b) > 0) {}\n"
              "  }\n"
              "}\n"),
     {}},
    {"each assignment once, the outer one of a chain",
     testJava("class A {\n"
              "  void f(int a, int b, int c) {\n"
              "    if ((a = b = c) > 0 || (c = 2) > 1) {}\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", "Assigning \"a\" inside an if-statement "},
      {"Test.java:3", "A", "Assigning \"c\" inside an if-statement "}}},
    {"an if in the else branch",
     testJava("class A {\n"
              "  boolean ok;\n"
              "  void f(boolean b) {\n"
              "    if (b) {}\n"
              "    else if (ok = b) {}\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", "Assigning \"ok\" inside an if-statement "}}},
    {"targets without a name of their own",
     testJava("class A {\n"
              "  String s;\n"
              "  String[] names;\n"
              "  void f(String t, int i) {\n"
              "    if ((this.s = t) != null) {}\n"
              "    if ((names[i] = t) != null) {}\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", "Assigning \"s\" inside an if-statement "},
      {"Test.java:6", "A", "Assigning \"\" inside an if-statement "}}},
    {"a class named in the condition is not walked again there",
     testJava("class B {\n"
              "  int m;\n"
              "  { m = 1; }\n"
              "  static boolean ok() { return true; }\n"
              "}\n"
              "class A {\n"
              "  void f() { if (B.ok() || A.class != null) {} }\n"
              "}\n"),
     {}},
    {"a method called in an initializer block's condition is examined where declared",
     testJava("class A {\n"
              "  int n, m;\n"
              "  { if (ok() || (n = 2) > 1) {} }\n"
              "  boolean ok() {\n"
              "    m = 1;\n"
              "    if (m > 0) {}\n"
              "    return true;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", "Assigning \"n\" inside an if-statement "}}},
};

} // namespace

TEST_F(RuleHarness, Rule09ReportsAssignmentsInIfConditions) {
    // EXPECT checks do not end the test, so one failing row does not keep the later rows from
    // running.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole report is compared as one string, so an extra report, a lost one or a changed
        // order fails the row just as a wrong message does.
        EXPECT_EQ(
            report<Rule09Visitor>(c.sources),
            ruleReportText("Avoid assignment within an if condition", "Violation", "9", c.reports));
        // The parser's output is added to the failure, since a mistake in a row's Java text is
        // otherwise hard to tell from a mistake in the rule.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
