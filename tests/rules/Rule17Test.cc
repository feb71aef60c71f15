// Rule 17: for statements without an increment part.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule17Visitor.h"

namespace {

// The message names neither a variable nor a method, so the line and the class are what tell two
// reports apart.
const char* const text = "Third argument to \"for\" statement may be missing";

const RuleCase cases[] = {
    {"missing increments, nested loops too",
     testJava("class A {\n"
              "  void f(int n) {\n"
              "    for (;;) {\n"
              "      for (int i = 0; i < n;) { i++; }\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", text}, {"Test.java:4", "A", text}}},
    {"loops with an increment",
     testJava("class A {\n"
              "  void f(int n) {\n"
              "    int i;\n"
              "    for (i = 0; i < n; i++) {}\n"
              "    for (;; n--) { break; }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a class named in a loop body is not walked again there",
     testJava("class B {\n"
              "  static int n;\n"
              "  { for (;;) {} }\n"
              "}\n"
              "class A {\n"
              "  void f() {\n"
              "    for (int i = 0; i < 2; i++) { B.n++; }\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "B", text}}},
    {"a method called from an initializer block is examined once, where declared",
     testJava("class A {\n"
              "  { init(); }\n"
              "  A() { init(); }\n"
              "  void init() {\n"
              "    for (;;) { break; }\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", text}}},
};

} // namespace

TEST_F(RuleHarness, Rule17ReportsForStatementsWithoutIncrement) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A loop walked a second time through B.n or a call of init() would show up here as a
        // repeated entry.
        EXPECT_EQ(report<Rule17Visitor>(c.sources),
                  ruleReportText("Provide incremental in for-statement or use while-statement",
                                 "Informational", "17", c.reports));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
