// Rule 50: unqualified calls of the class's own methods in expression
// statements.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule71Visitor.h"

namespace {

// In these rows a call counts as a statement of its own or as the value assigned by one: x = b()
// is expected, while return b(), int x = b() and if (b() > 0) are not. In f(b()) the outer call
// gives a report and the inner one none; that row states it as file, line, class and message
// instead of an expect comment. The static method s() gives no report. The static method t() does,
// because class C also has a non-static field t, so a match by name is enough.
const RuleCase cases[] = {
    {"calls in expression statements of methods, constructors and initializers",
     testJava("class C {\n"
              "  int x;\n"
              "  void a() {\n"
              "    b(); // expect [C] Use \"this.b\" instead of \"b\"\n"
              "    this.b();\n"
              "    x = b(); // expect [C] Use \"this.b\" instead of \"b\"\n"
              "    if (x > 0) { b(); } // expect [C] Use \"this.b\" instead of \"b\"\n"
              "  }\n"
              "  int b() { return 1; }\n"
              "  C() { b(); } // expect [C] Use \"this.b\" instead of \"b\"\n"
              "  { b(); } // expect [C] Use \"this.b\" instead of \"b\"\n"
              "}\n"),
     {}},
    {"returns, conditions, initializers and nested calls are not examined",
     testJava("class C {\n"
              "  int b() { return b(); }\n"
              "  void f(int n) {\n"
              "    int x = b();\n"
              "    if (b() > 0) return;\n"
              "    f(b());\n"
              "  }\n"
              "}\n"),
     {{"Test.java:6", "C", "Use \"this.f\" instead of \"f\""}}},
    {"static methods, inherited methods and other objects' methods",
     testJava("class A { void up() {} }\n"
              "class C extends A {\n"
              "  static void s() {}\n"
              "  static void t() {}\n"
              "  int t;\n"
              "  C other;\n"
              "  void f() {\n"
              "    s();\n"
              "    t(); // expect [C] Use \"this.t\" instead of \"t\"\n"
              "    up();\n"
              "    other.f();\n"
              "    this.s();\n"
              "  }\n"
              "}\n"),
     {}},
    {"each class against its own members; the class around it goes on",
     testJava("class C {\n"
              "  void a() { b(); } // expect [C] Use \"this.b\" instead of \"b\"\n"
              "  class M {\n"
              "    void m() { n(); a(); } // expect [M] Use \"this.n\" instead of \"n\"\n"
              "    void n() {}\n"
              "  }\n"
              "  void b() {\n"
              "    class L { void l() { k(); } void k() {} } // expect [L] Use \"this.k\" "
              "instead of \"k\"\n"
              "    a(); // expect [C] Use \"this.a\" instead of \"a\"\n"
              "  }\n"
              "  Runnable r = new Runnable() {\n"
              "    public void run() { go(); } // expect [1] Use \"this.go\" instead of \"go\"\n"
              "    void go() {}\n"
              "  };\n"
              "}\n"),
     {}},
    {"a class named in a statement is examined where it is declared",
     {{"C.java", "class C {\n"
                 "  void a() {\n"
                 "    D.y = 1;\n"
                 "    D.go();\n"
                 "    b(); // expect [C] Use \"this.b\" instead of \"b\"\n"
                 "  }\n"
                 "  void b() {}\n"
                 "}\n"},
      {"D.java", "class D {\n"
                 "  static int y;\n"
                 "  static void go() { y = 2; }\n"
                 "  void e() { e(); } // expect [D] Use \"this.e\" instead of \"e\"\n"
                 "}\n"}},
     {}},
};

} // namespace

// Nested classes test that the class being examined is restored. Inside M the call a() gives no
// report, as a belongs to C and not to M. After the local class L ends in the body of b(), a() is
// expected again, with class C.
TEST_F(RuleHarness, Rule50ReportsCallsWithoutThis) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The row c carries both kinds of expectation, the comments in its sources and the list in
        // its last field, so one call serves all rows. The text is compared exactly, including the
        // two blanks after "this" in the title.
        EXPECT_EQ(report<Rule71Visitor>(c.sources),
                  ruleReportText("Use this  explicitly if you want to access class members",
                                 "Possible Violation", "50", c));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
