// Rule 61: static methods called through a local variable.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule82Visitor.h"

namespace {

// Runs Rule82Visitor over small Java programs and compares the whole rendered report with text
// built from the expect markers inside the same sources. Every case leaves its report list empty,
// so the markers alone say what must be reported, and a call without a marker must stay silent.
// The Tools class here is shared by the first two cases as a separate file, walked before
// Test.java; it has no markers, so a report on it would fail the case too.
const char* const tools = "class Tools {\n"
                          "  static void util() {}\n"
                          "  static int count;\n"
                          "  void inst() {}\n"
                          "  Tools self() { return this; }\n"
                          "}\n";

const RuleCase cases[] = {
    {"a static method of the sources through a local variable",
     {{"Tools.java", tools},
      {"Test.java", "class A {\n"
                    "  void f() {\n"
                    "    Tools h = new Tools();\n"
                    "    h.util(); // expect [A] Use \"Tools.util\" instead of \"h.util\"\n"
                    "    if (h != null) h.util(); // expect [A] Use \"Tools.util\" instead of "
                    "\"h.util\"\n"
                    "    Tools.util();\n"
                    "    h.inst();\n"
                    "    h.count = 2;\n"
                    "    h.self().util();\n"
                    "  }\n"
                    "}\n"}},
     {}},
    {"declarations, returns, conditions and other qualifiers are not examined",
     {{"Tools.java", tools},
      {"Test.java", "class A {\n"
                    "  static int n() { return 1; }\n"
                    "  Tools field;\n"
                    "  int g(Tools p) {\n"
                    "    Tools h = p;\n"
                    "    int x = h.count;\n"
                    "    boolean b = h.self() == h;\n"
                    "    p.util();\n"
                    "    field.util();\n"
                    "    this.n();\n"
                    "    if (h.self() == null) return 0;\n"
                    "    return h.count;\n"
                    "  }\n"
                    "}\n"}},
     {}},
    {"methods of the class library",
     testJava("class A {\n"
              "  void f() throws InterruptedException {\n"
              "    Thread t = new Thread();\n"
              "    t.sleep(5); // expect [A] Use \"Thread.sleep\" instead of \"t.sleep\"\n"
              "    t.start();\n"
              "    Integer i = new Integer(1);\n"
              "    i.parseInt(\"2\"); // expect [A] Use \"Integer.parseInt\" instead of "
              "\"i.parseInt\"\n"
              "    java.lang.Thread u = t;\n"
              "    u.yield(); // expect [A] Use \"Thread.yield\" instead of \"u.yield\"\n"
              "  }\n"
              "}\n"),
     {}},
    {"a variable of a qualified type takes the named type's own name",
     testJava("class Outer { static class Inner { static void go() {} } }\n"
              "class A {\n"
              "  void f() {\n"
              "    Outer.Inner h = new Outer.Inner();\n"
              "    h.go(); // expect [A] Use \"Inner.go\" instead of \"h.go\"\n"
              "  }\n"
              "}\n"),
     {}},
};

} // namespace

TEST_F(RuleHarness, Rule61ReportsStaticMethodsCalledThroughVariables) {
    for (const RuleCase& c : cases) {
        // A failed EXPECT does not end the loop, so the trace is what tells which case a failure
        // belongs to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            report<Rule82Visitor>(c.sources),
            ruleReportText("Avoid using an object to access a class \"static\" variable or method ",
                           "Violation", "61", c));
        // Has to follow the report call, which sets parsed. Sources that fail to parse give an
        // empty report, which would otherwise pass for the second case, where nothing is expected.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
