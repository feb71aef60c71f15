// Rule 48: short names of local variables and parameters that do not fit
// their type, and names of two or three capitals.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule69Visitor.h"

namespace {

// The letters tied to a type are b, c, d, f, l and the group i, j, k; other single letters such as
// x, m, e, g, n and s pass with the types shown here. The name must be exactly one letter, so b2
// and i2 are free. Each variable of a declaration is judged separately, which is why long i = 0,
// j, k expects three reports on one line. The second check needs two or three characters, all
// capitals: XY and ABC report, while X, ABCD, A1 and AbC do not.
const RuleCase cases[] = {
    {"one-letter names by their type",
     testJava("class A {\n"
              "  void f() {\n"
              "    int b; // expect [A] Use variable \"b\" only for a byte\n"
              "    byte b2;\n"
              "    char c; short d; // expect [A] Use variable \"d\" only for a double\n"
              "    double f = 0; // expect [A] Use variable \"f\" only for a float\n"
              "    long i = 0, j, k; /* expect [A] Use variable \"i\" only for integers */ /* "
              "expect [A] Use variable \"j\" only for integers */ /* expect [A] Use variable "
              "\"k\" only for integers */\n"
              "    int l; // expect [A] Use l for a long\n"
              "    long m; int x; String[] i2; int[] n;\n"
              "    byte e; float g; String s;\n"
              "  }\n"
              "}\n"),
     {}},
    {"two or three capitals",
     testJava("class A {\n"
              "  void f() {\n"
              "    int XY; // expect [A] To avoid potential conflicts with the initial country "
              "codes and domain names which are first components of unique package names local "
              "variable or parameter names that consist of only two or three uppercase letters "
              "should be avoided\n"
              "    int ABC; // expect [A] To avoid potential conflicts with the initial country "
              "codes and domain names which are first components of unique package names local "
              "variable or parameter names that consist of only two or three uppercase letters "
              "should be avoided\n"
              "    int AbC; int A1; int ABc; int aBC; int ABCD; int X;\n"
              "  }\n"
              "}\n"),
     {}},
    {"a parameter is examined once, where it is declared, used or not",
     testJava("class A {\n"
              "  void f(int b) { // expect [A] Use variable \"b\" only for a byte\n"
              "    if (b > 0) return;\n"
              "    g(b);\n"
              "  }\n"
              "  void g(long i) {} // expect [A] Use variable \"i\" only for integers\n"
              "  abstract void h(int c);\n"
              "}\n"),
     {}},
    {"a variable is examined where it is declared, not again at its uses",
     testJava("class A {\n"
              "  void f() {\n"
              "    long i = 0; // expect [A] Use variable \"i\" only for integers\n"
              "    if (i > 1) return;\n"
              "    while (i < 2) i++;\n"
              "  }\n"
              "}\n"),
     {}},
    {"only the outermost block: for headers and catch parameters, not nested blocks",
     testJava("class A {\n"
              "  void f() {\n"
              "    for (long i = 0; i < 2; i++) { int b; } // expect [A] Use variable \"i\" "
              "only for integers\n"
              "    if (true) { int b; }\n"
              "    try {} catch (Exception IO) {} // expect [A] To avoid potential conflicts "
              "with the initial country codes and domain names which are first components of "
              "unique package names local variable or parameter names that consist of only two "
              "or three uppercase letters should be avoided\n"
              "    { int c; }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a called method is examined where it is declared; the caller goes on",
     testJava("class A {\n"
              "  boolean check(long i) { return i > 0; } // expect [A] Use variable \"i\" only "
              "for integers\n"
              "  void f(int v) {\n"
              "    if (check(v)) return;\n"
              "    int b; // expect [A] Use variable \"b\" only for a byte\n"
              "  }\n"
              "}\n"),
     {}},
    {"constructors and initializers are not examined; the methods they call are",
     testJava("class A {\n"
              "  A(int b) {\n"
              "    int c = 0;\n"
              "    if (B.ok(c)) c = 1;\n"
              "  }\n"
              "  { int d = 0; }\n"
              "  int e = 1;\n"
              "}\n"
              "class B {\n"
              "  static boolean ok(int d) { return d > 0; } // expect [B] Use variable \"d\" "
              "only for a double\n"
              "}\n"),
     {}},
    {"a method of a local class is examined on its own; the method around it goes on",
     testJava("class A {\n"
              "  void f() {\n"
              "    class L {\n"
              "      void g(int b) { int c; } /* expect [L] Use variable \"b\" only for a byte */ "
              "/* expect [L] Use variable \"c\" only for a char */\n"
              "    }\n"
              "    int d; // expect [A] Use variable \"d\" only for a double\n"
              "  }\n"
              "  Runnable r = new Runnable() {\n"
              "    public void run() { int f; } // expect [1] Use variable \"f\" only for a "
              "float\n"
              "  };\n"
              "}\n"),
     {}},
    {"a class named in an expression is not examined there",
     testJava("class A {\n"
              "  void f() {\n"
              "    if (B.n > 0) return;\n"
              "    Object o = B.class;\n"
              "  }\n"
              "}\n"
              "class B {\n"
              "  static int n;\n"
              "  void g(int b) {} // expect [B] Use variable \"b\" only for a byte\n"
              "}\n"),
     {}},
};

} // namespace

// Parameters and the variables of a method's outermost block are checked, including those declared
// in a for header or a catch clause there, but not those in the braces of a nested block. An
// abstract method's parameter is left alone, as in h(int c). Constructor parameters and locals are
// skipped too, yet ok(int d), called from a constructor, reports once at its declaration. Unlike
// the tests of the other rules here, this one uses RuleHarness and writes its loop out.
TEST_F(RuleHarness, Rule48ReportsUnconventionalVariableNames) {
    // The checks in the loop are EXPECT macros, which record a failure and carry on, so one
    // failing case does not keep the later ones from running.
    for (const RuleCase& c : cases) {
        // Failure messages below would otherwise not say which table row they belong to. The trace
        // is bound to the loop body and ends with each pass, so it must come before the checks.
        SCOPED_TRACE(c.name);
        // The whole text is compared, so a missing report, an extra one, or one at the wrong line
        // or class fails the case. This is also what gives the silent variants their force: for
        // them the expected text holds no report.
        EXPECT_EQ(report<Rule69Visitor>(c.sources),
                  ruleReportText("Use conventional variable names", "Informational", "48", c));
        // A source that does not parse could yield no reports and so pass for a silent case. This
        // check rules that out, and the parser's output is printed when it fails.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
