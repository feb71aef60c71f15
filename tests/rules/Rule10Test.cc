// Rule 10: instance variables that are not private.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule10Visitor.h"

namespace {

const RuleCase cases[] = {
    {"public, package and protected fields",
     testJava("class A {\n"
              "  public int x;\n"
              "  int y;\n"
              "  protected int p;\n"
              "  protected static int z;\n"
              "  private int w;\n"
              "  static int s;\n"
              "}\n"),
     {{"Test.java:2", "A",
       "Make public instance variable \"x\" private and available via public methods"},
      {"Test.java:3", "A",
       "Make package instance variable \"y\" private and available via public methods"},
      {"Test.java:4", "A",
       "Make protected instance variable \"p\" private and available via public methods"}}},
    {"names with letters above 127 are shown as written",
     testJava("class Ma\xdf {\n  int gr\xf6\xdf"
              "e;\n}\n"),
     {{"Test.java:2", "Ma\xdf",
       "Make package instance variable \"gr\xf6\xdf"
       "e\" private and available via public "
       "methods"}}},
    {"fields of interfaces",
     testJava("interface I {\n  int N = 1;\n  class Nested { int m; }\n}\n"),
     {}},
    {"member class fields carry the member class",
     testJava("class A {\n  class B {\n    int b;\n  }\n  final int a = 1;\n}\n"),
     {{"Test.java:3", "B",
       "Make package instance variable \"b\" private and available via public methods"},
      {"Test.java:5", "A",
       "Make package instance variable \"a\" private and available via public methods"}}},
    {"uses in methods, constructors and initializer blocks are not declarations",
     testJava("class A {\n"
              "  public int x;\n"
              "  { x = 1; A.n++; int y = x; }\n"
              "  static int n;\n"
              "  static { n = 2; }\n"
              "  A() { x = 2; }\n"
              "  void f() { x = 3; class Local { int l; } }\n"
              "}\n"),
     {{"Test.java:2", "A",
       "Make public instance variable \"x\" private and available via public methods"}}},
};

} // namespace

TEST_F(RuleHarness, Rule10ReportsInstanceVariablesThatAreNotPrivate) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows with uses and local classes depend on this exact comparison: a use of x taken
        // for a declaration would add a second report and fail the row.
        EXPECT_EQ(
            report<Rule10Visitor>(c.sources),
            ruleReportText("Use private instance variables", "Informational", "10", c.reports));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
