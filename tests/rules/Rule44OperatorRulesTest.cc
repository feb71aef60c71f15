// The operator and assignment rules 44, 60, 62, 63 and 64 over small
// sources: the exact reports a user sees, and close variants that stay
// silent.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule65Visitor.h"
#include "rules/Rule81Visitor.h"
#include "rules/Rule83Visitor.h"
#include "rules/Rule84Visitor.h"
#include "rules/Rule85Visitor.h"

namespace {

// ---------------------------------------------------------------- rule 44

const RuleCase rule44Cases[] = {
    {"every operator the message names",
     testJava("class A {\n"
              "  int x, y;\n"
              "  void f() {\n"
              "    x = x + 1; // expect [A] Use the abbreviated assignment operator +=\n"
              "    x = 1 + x; // expect [A] Use the abbreviated assignment operator +=\n"
              "    x = x - y; // expect [A] Use the abbreviated assignment operator -=\n"
              "    x = x * y; // expect [A] Use the abbreviated assignment operator *=\n"
              "    x = y * x; // expect [A] Use the abbreviated assignment operator *=\n"
              "    x = x / y; // expect [A] Use the abbreviated assignment operator /=\n"
              "    x = x % y; // expect [A] Use the abbreviated assignment operator %=\n"
              "    x = x << 1; // expect [A] Use the abbreviated assignment operator <<=\n"
              "    x = x >> 1; // expect [A] Use the abbreviated assignment operator >>=\n"
              "    x = x >>> 1; // expect [A] Use the abbreviated assignment operator >>>=\n"
              "    x = y | x; // expect [A] Use the abbreviated assignment operator |=\n"
              "    x = x ^ y; // expect [A] Use the abbreviated assignment operator ^=\n"
              "    x = y & x; // expect [A] Use the abbreviated assignment operator &=\n"
              "  }\n"
              "}\n"),
     {}},
    {"the target on the wrong side, or not the same node",
     testJava("class A {\n"
              "  int x, y;\n"
              "  int[] a;\n"
              "  void f(int i) {\n"
              "    x = y - x;\n"
              "    x = y / x;\n"
              "    x = y % x;\n"
              "    x = 1 << x;\n"
              "    x = y + 1;\n"
              "    x = (x + 1) * 2;\n"
              "    x = -x;\n"
              "    x += 1;\n"
              "    a[i] = a[i] + 1;\n"
              "    this.x = this.x + 1;\n"
              "  }\n"
              "}\n"),
     {}},
    {"chains of + and -",
     testJava(
         "class A {\n"
         "  int x, a, b, c;\n"
         "  void f() {\n"
         "    x = x + a - b; // expect [A] Use the abbreviated assignment operator +=\n"
         "    x = a - b + x; // expect [A] Use the abbreviated assignment operator +=\n"
         "    x = (a + b) + (c + x); // expect [A] Use the abbreviated assignment operator +=\n"
         "    x = x - a - b;\n"
         "    x = a - (x + b);\n"
         "  }\n"
         "}\n"),
     {}},
    {"a class from the class path: only the left side of a concatenation",
     testJava(
         "class A {\n"
         "  String s;\n"
         "  Integer n;\n"
         "  void f() {\n"
         "    s = s + \"a\" + \"b\"; // expect [A] Use the abbreviated assignment operator +=\n"
         "    s = \"a\" + s;\n"
         "    s = \"a\" + (s + \"b\");\n"
         "    n = 1 + n; // expect [A] Use the abbreviated assignment operator +=\n"
         "  }\n"
         "}\n"),
     {}},
    {"a for update is an expression statement; in an initializer, the statement last met",
     testJava("class A {\n"
              "  int x;\n"
              "  void f() {\n"
              "    int y = (x = x + 1);\n"
              "    int w = (x = x | 1);\n"
              "    for (int i = 0; i < 3;\n"
              "         i = i * 2) {}\n"
              "    int z = (x = x - 1);\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "A", "Use the abbreviated assignment operator +="},
      {"Test.java:5", "A", "Use the abbreviated assignment operator |="},
      {"Test.java:7", "A", "Use the abbreviated assignment operator *="},
      {"Test.java:7", "A", "Use the abbreviated assignment operator -="}}},
};

// The target may stand on either side where the operator is commutative (+, *, |, ^, &). With -,
// /, % and the shifts it must be the left operand: x = y - x stays silent because x -= y would
// compute x - y. A sum is searched through its nested sums, so x = (a + b) + (c + x) counts. x = x
// - a - b parses as (x - a) - b, whose left operand is not x itself, and is silent. For strings
// the order of operands matters, so s = "a" + s is silent while the Integer n = 1 + n reports.
TEST_F(RuleCaseHarness, Rule44SuggestsAbbreviatedAssignments) {
    expectReports<Rule65Visitor>(rule44Cases, "Use abbreviated assignment operator",
                                 "Informational", "44");
}

// ---------------------------------------------------------------- rule 60

const RuleCase rule60Cases[] = {
    {"each operator nested in another",
     testJava("class A {\n"
              "  int a, b;\n"
              "  void f() {\n"
              "    a = b = 0; // expect [A] Do not nest \"=\" inside of \"=\"\n"
              "    a += b = 1; // expect [A] Do not nest \"=\" inside of \"+=\"\n"
              "    a = b += 1; // expect [A] Do not nest \"+=\" inside of \"=\"\n"
              "    a -= b *= 2; // expect [A] Do not nest \"*=\" inside of \"-=\"\n"
              "    a /= b %= 2; // expect [A] Do not nest \"%=\" inside of \"/=\"\n"
              "    a &= b ^= 1; // expect [A] Do not nest \"^=\" inside of \"&=\"\n"
              "    a |= b <<= 1; // expect [A] Do not nest \"<<=\" inside of \"|=\"\n"
              "    a >>= b >>>= 1; // expect [A] Do not nest \">>>=\" inside of \">>=\"\n"
              "  }\n"
              "}\n"),
     {}},
    {"once per statement; nested in an argument",
     testJava("class A {\n"
              "  int a, b, c;\n"
              "  int g(int k) { return k; }\n"
              "  void f() {\n"
              "    a = b = c = 0; // expect [A] Do not nest \"=\" inside of \"=\"\n"
              "    a = g(b = 1); // expect [A] Do not nest \"=\" inside of \"=\"\n"
              "    g(a = 1);\n"
              "    a = b;\n"
              "  }\n"
              "}\n"),
     {}},
    {"conditions and initializers",
     testJava("class A {\n"
              "  int a, b;\n"
              "  int c = a = 1;\n"
              "  int read() { return 1; }\n"
              "  void f() {\n"
              "    if ((a = read()) > 0) {}\n"
              "    int d = b = 0;\n"
              "    while ((a = read()) != (b = read())) {}\n"
              "  }\n"
              "}\n"),
     {}},
    {"an if condition carries the expression statement last met",
     testJava("class A {\n"
              "  int a, b;\n"
              "  void f() {\n"
              "    a = 1; // expect [A] Do not nest \"=\" inside of \"=\"\n"
              "    if ((a = b = 0) > 0) {}\n"
              "  }\n"
              "}\n"),
     {}},
    {"methods of an anonymous class are examined as its own",
     testJava("class A {\n"
              "  int a, b;\n"
              "  void f() {\n"
              "    Runnable r = new Runnable() {\n"
              "      public void run() {\n"
              "        a = b = 1; // expect [1] Do not nest \"=\" inside of \"=\"\n"
              "      }\n"
              "    };\n"
              "  }\n"
              "}\n"),
     {}},
};

// The message names the inner operator first: a -= b *= 2 gives "*=" inside of "-=". An assignment
// counts as nested when another assignment encloses it, even through a call, so a = g(b = 1)
// reports and g(a = 1) does not. The = of a declaration is no enclosing assignment, which keeps
// int d = b = 0 silent, and the two assignments compared in the while condition are siblings,
// neither inside the other. a = b = c = 0 holds two nestings but yields a single report.
TEST_F(RuleCaseHarness, Rule60ReportsEmbeddedAssignments) {
    // The name in brackets after expect is the class the report is filed under, so the anonymous
    // Runnable appears as 1 and not as A. In the case of the if condition, the marker stands on a
    // = 1, which nests nothing itself: the nesting is in the condition one line below, and the
    // report takes the line of the expression statement before it. Moving that marker down to the
    // if would make the case fail.
    expectReports<Rule81Visitor>(rule60Cases, "Do not use embedded assignments",
                                 "Possible Violation", "60");
}

// ---------------------------------------------------------------- rule 62

const char* const often = "Don't use the negation operator a lot";

const RuleCase rule62Cases[] = {
    {"only a negated parameter is named",
     testJava("class A {\n"
              "  boolean done;\n"
              "  void f(boolean p) {\n"
              "    boolean q = true;\n"
              "    if (!p) {} // expect [A] Try to express \"!p\" otherwise\n"
              "    if (!done) {} // expect [A] Don't use the negation operator a lot\n"
              "    if (!q) {} // expect [A] Don't use the negation operator a lot\n"
              "    if (!this.done) {} // expect [A] Don't use the negation operator a lot\n"
              "    try {} catch (RuntimeException e) {\n"
              "      q = !(e == null); // expect [A] Don't use the negation operator a lot\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"while, do and expression statements; a negation inside another is not seen",
     testJava("class A {\n"
              "  boolean b;\n"
              "  void f(boolean p) {\n"
              "    while (!b) {} // expect [A] Don't use the negation operator a lot\n"
              "    do {} while (!p); // expect [A] Try to express \"!p\" otherwise\n"
              "    b = !!b; // expect [A] Don't use the negation operator a lot\n"
              "    b = !p && !b; /* expect [A] Try to express \"!p\" otherwise */ /* expect [A] "
              "Don't use the negation operator a lot */\n"
              "  }\n"
              "}\n"),
     {}},
    {"outside a statement: the statement last met, else the enclosing one",
     testJava("class A {\n"
              "  boolean b;\n"
              "  boolean f(boolean p) {\n"
              "    for (; !b;) {} // expect [A] Don't use the negation operator a lot\n"
              "    b = true;\n"
              "    boolean q = !p;\n"
              "    return !q;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "A", often},
      {"Test.java:5", "A", "Try to express \"!p\" otherwise"},
      {"Test.java:5", "A", often}}},
    {"before any statement, each report at its own enclosing statement",
     testJava("class A {\n"
              "  boolean f(boolean p) {\n"
              "    boolean q = !p; // expect [A] Try to express \"!p\" otherwise\n"
              "    boolean r = !q; // expect [A] Don't use the negation operator a lot\n"
              "    return !r; // expect [A] Don't use the negation operator a lot\n"
              "  }\n"
              "}\n"),
     {}},
    {"field initializers and methods of local classes are not examined",
     testJava("class A {\n"
              "  boolean b;\n"
              "  boolean c = !b;\n"
              "  void f() {\n"
              "    class L {\n"
              "      boolean g() { return !b; }\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a method called in a constructor is examined once, where declared",
     testJava("class A {\n"
              "  boolean done;\n"
              "  boolean ready() {\n"
              "    if (!done) {} // expect [A] Don't use the negation operator a lot\n"
              "    return true;\n"
              "  }\n"
              "  A() {\n"
              "    if (ready()) {}\n"
              "    if (!ready()) {} // expect [A] Don't use the negation operator a lot\n"
              "  }\n"
              "  { ready(); }\n"
              "}\n"),
     {}},
};

// In b = !!b the outer negation is reported and its operand is not searched, so one report
// results, whereas the two negations side by side in !p && !b give two. Those two expectations
// share a source line and are written as block comments, because a // marker would run on to the
// end of the line. ready() is called twice from the constructor and once from the initializer
// block, yet its !done is expected once, at the declaration; following the calls would multiply
// it.
TEST_F(RuleCaseHarness, Rule62ReportsNegations) {
    // The text passed here is the title of the rule, which differs from the messages of the single
    // reports: the title says "frequently", the general message "a lot". A change to one does not
    // carry over to the other. The general message also appears twice in this section, in the
    // constant often and written out in the source markers, so both must change together.
    expectReports<Rule83Visitor>(rule62Cases, "Don't use the negation operator frequently",
                                 "Informational", "62");
}

// ---------------------------------------------------------------- rule 63

const RuleCase rule63Cases[] = {
    {"floating-point parameters compared with == and !=",
     testJava("class A {\n"
              "  void f(double d, float x, float y) {\n"
              "    if (d == 0.0) {} // expect [A] Do not compare double variable \"d\" for "
              "equalitiy\n"
              "    if (x != y) {} // expect [A] Do not compare float variable \"x\" for "
              "inequalitiy\n"
              "    if (1.5 == d) {} // expect [A] Do not compare double variable \"d\" for "
              "equalitiy\n"
              "  }\n"
              "}\n"),
     {}},
    {"only parameters report",
     testJava("class A {\n"
              "  double field;\n"
              "  void f(double d, int i, double[] a, Integer boxed) {\n"
              "    double local = d;\n"
              "    if (local == 0.0) {}\n"
              "    if (field != 1.0) {}\n"
              "    if (d + 1 == 0) {}\n"
              "    if ((float) d == 0) {}\n"
              "    if (i == 0) {}\n"
              "    if (a == null) {}\n"
              "    if (boxed == null) {}\n"
              "    if (d < 1.0) {}\n"
              "  }\n"
              "}\n"),
     {}},
    {"before any statement, each report at its own enclosing statement",
     testJava("class A {\n"
              "  boolean f(double d, float e) {\n"
              "    boolean s = d == 0; // expect [A] Do not compare double variable \"d\" for "
              "equalitiy\n"
              "    boolean t = e != 0; // expect [A] Do not compare float variable \"e\" for "
              "inequalitiy\n"
              "    return s;\n"
              "  }\n"
              "}\n"),
     {}},
    {"a method called in a constructor is examined once, where declared",
     testJava("class A {\n"
              "  boolean same(double a, double b) {\n"
              "    return a == b; // expect [A] Do not compare double variable \"a\" for "
              "equalitiy\n"
              "  }\n"
              "  A(float z) {\n"
              "    if (same(1, 2)) {}\n"
              "    while (z != 0) {} // expect [A] Do not compare float variable \"z\" for "
              "inequalitiy\n"
              "  }\n"
              "}\n"),
     {}},
};

// The parameter has to be a direct operand of == or !=, on either side: 1.5 == d reports d, but d
// + 1 == 0 and (float) d == 0 do not, since there the operand is a sum or a cast. When both
// operands are parameters a single report names the left one, so x != y gives x and a == b gives
// a. The array and the Integer compared with null stay silent because they are not of type float
// or double.
TEST_F(RuleCaseHarness, Rule63ReportsComparedFloatingPointParameters) {
    // The messages are compared as text, so the spelling in the markers has to match the visitor's
    // letter for letter, and a change to the wording must be made on both sides. The last case
    // shows that constructor bodies are examined as well: z != 0 reports inside A(float z), while
    // the call same(1, 2) beside it adds no second report for a == b, which belongs to the
    // declaration of same.
    expectReports<Rule84Visitor>(rule63Cases, "Don't compare floating point types",
                                 "Possible Violation", "63");
}

// ---------------------------------------------------------------- rule 64

const char* const meshed =
    "Do not use mathematical \"+\" operations meshed with string concatenation";

const RuleCase rule64Cases[] = {
    {"two number literals beside each other in a chain with a string",
     testJava("class A {\n"
              "  String s;\n"
              "  void f() {\n"
              "    s = \"a\" + 1 + 2; // expect [A] Do not use mathematical \"+\" operations "
              "meshed with string concatenation\n"
              "    s = 1 + 2 + \"a\"; // expect [A] Do not use mathematical \"+\" operations "
              "meshed with string concatenation\n"
              "    s = \"a\" + 1L + 2.5f; // expect [A] Do not use mathematical \"+\" operations "
              "meshed with string concatenation\n"
              "    s = 1.5 + (2.5 + \"a\"); // expect [A] Do not use mathematical \"+\" "
              "operations meshed with string concatenation\n"
              "  }\n"
              "}\n"),
     {}},
    {"one report for each further number of a run",
     testJava("class A {\n"
              "  String s;\n"
              "  void f() {\n"
              "    s = \"a\" + 1 + 2 + 3;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "A", meshed}, {"Test.java:4", "A", meshed}}},
    {"variables, characters, a lone number, no string",
     testJava("class A {\n"
              "  String s;\n"
              "  int x;\n"
              "  void f(int i, int j) {\n"
              "    s = \"a\" + i + j;\n"
              "    s = \"a\" + 1;\n"
              "    s = \"a\" + 'b' + 1;\n"
              "    s = 1 + \"a\" + 2;\n"
              "    x = 1 + 2 + 3;\n"
              "  }\n"
              "}\n"),
     {}},
    {"every statement starts with an empty list",
     testJava("class A {\n"
              "  String s;\n"
              "  int x;\n"
              "  void f() {\n"
              "    x = 1 + 2;\n"
              "    s = 3 + \"a\";\n"
              "  }\n"
              "}\n"),
     {}},
    {"in a call's arguments; not in a nested call, a return or an initializer",
     testJava("class A {\n"
              "  String s = \"a\" + 1 + 2;\n"
              "  String g(String t) { return t; }\n"
              "  String f() {\n"
              "    g(\"a\" + 1 + 2); // expect [A] Do not use mathematical \"+\" operations "
              "meshed with string concatenation\n"
              "    g(g(\"a\" + 1 + 2));\n"
              "    String t = \"a\" + 1 + 2;\n"
              "    if (g(\"a\" + 1 + 2) == null) {}\n"
              "    return \"a\" + 1 + 2;\n"
              "  }\n"
              "}\n"),
     {}},
};

// The operands collected for one statement must not reach the next. If they did, x = 1 + 2
// followed by s = 3 + "a" would form the row 1, 2, 3, "a" and report, although neither statement
// does so alone. The chain must be the assigned value or a direct argument of a call that is
// itself the statement: g("a" + 1 + 2) reports, but with a second g around it, or in an if
// condition, an initializer or a return, the same chain is silent.
TEST_F(RuleCaseHarness, Rule64ReportsNumbersAddedInsideConcatenations) {
    // This is the one test in the file with the severity "Violation"; the other four use
    // "Informational" or "Possible Violation". The constant meshed serves the explicit list alone.
    // The markers sit inside the Java source strings and spell the message out, so a new wording
    // has to be entered in both places.
    expectReports<Rule85Visitor>(rule64Cases, "Don't confuse + operator for String concatenation",
                                 "Violation", "64");
}

} // namespace
