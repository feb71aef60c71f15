// Rules 34, 35 and 36: local variables declared in the body of a for, a
// while and a do-while loop.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule50Visitor.h"
#include "rules/Rule51Visitor.h"
#include "rules/Rule52Visitor.h"

namespace {

// ---------------------------------------------------------------- rule 34

const RuleCase forCases[] = {
    {"the body's variables, not the initialisation's; each declarator once",
     testJava("class A {\n"
              "  void f(int n) {\n"
              "    for (int i = 0, j = 1; i < n; i++) {\n"
              "      int k = i; // expect [A] Variable Declaration in a for-statement\n"
              "      long a, b; /* expect [A] Variable Declaration in a for-statement */ /* "
              "expect [A] Variable Declaration in a for-statement */\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"the whole body counts: branches, blocks, other loops, after an inner for",
     testJava("class A {\n"
              "  void f(boolean c) {\n"
              "    for (;;) {\n"
              "      if (c) {\n"
              "      } else {\n"
              "        int e = 0; // expect [A] Variable Declaration in a for-statement\n"
              "      }\n"
              "      while (c) { int w; } // expect [A] Variable Declaration in a for-statement\n"
              "      for (int i = 0; i < 2; i++) {\n"
              "        int inner = i; // expect [A] Variable Declaration in a for-statement\n"
              "      }\n"
              "      int after = 0; // expect [A] Variable Declaration in a for-statement\n"
              "      break;\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"variables declared outside, and used in the loop",
     testJava("class A {\n"
              "  int f(int n) {\n"
              "    int sum = 0;\n"
              "    for (int i = 0; i < n; i++) sum += i;\n"
              "    int last = sum;\n"
              "    while (last > 0) { int w = last--; }\n"
              "    do { int d = 0; } while (last > 0);\n"
              "    return last;\n"
              "  }\n"
              "}\n"),
     {}},
    {"a class named in a loop body is examined where it is declared",
     testJava("class B {\n"
              "  static int n;\n"
              "  { for (;;) { int z = n; break; } } // expect [B] Variable Declaration in a "
              "for-statement\n"
              "}\n"
              "class A {\n"
              "  void f() {\n"
              "    for (int i = 0; i < 2; i++) { B.n++; Object o = B.class; } // expect [A] "
              "Variable Declaration in a for-statement\n"
              "  }\n"
              "}\n"),
     {}},
    {"a method called from an initializer block is examined once, where declared",
     testJava("class A {\n"
              "  { init(); }\n"
              "  void init() {\n"
              "    for (;;) { int k; break; } // expect [A] Variable Declaration in a "
              "for-statement\n"
              "  }\n"
              "}\n"),
     {}},
    {"initializers that name their own variable end",
     testJava("class A {\n"
              "  void f() {\n"
              "    for (;;) { int x = -x; break; } // expect [A] Variable Declaration in a "
              "for-statement\n"
              "  }\n"
              "}\n"),
     {}},
};

// The two header variables i and j go unreported, while k, a and b in the body give three reports,
// two of them on one line because each declarator counts. A nested for adds its body's variable
// once, not once per enclosing loop, and its own header variable stays out even though it stands
// in the outer body. A use such as B.n++ or a call such as init() must not lead to a second
// report, so the variable z is expected once, under [B], where its loop is written.
TEST_F(RuleCaseHarness, Rule34ReportsVariablesDeclaredInForBodies) {
    // The number in the visitor's class name is not the rule number: Rule50Visitor carries rule
    // 34, which is the last argument. Where a marker is split over two string literals, the
    // compiler joins them, so it still stands on the Java line that the report must name.
    expectReports<Rule50Visitor>(forCases, "Avoid declaring variables inside a for loop",
                                 "Possible Violation", "34");
}

// ---------------------------------------------------------------- rule 35

const RuleCase whileCases[] = {
    {"the body's variables, one report per declarator",
     testJava("class A {\n"
              "  void f(boolean c) {\n"
              "    while (c) {\n"
              "      int a, b; /* expect [A] Variable Declaration in a while-statement */ /* "
              "expect [A] Variable Declaration in a while-statement */\n"
              "      c = a > b;\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a for loop's initialisation inside the body, and after an inner while",
     testJava("class A {\n"
              "  void f(boolean c) {\n"
              "    while (c) {\n"
              "      for (int i = 0; i < 2; i++) {} // expect [A] Variable Declaration in a "
              "while-statement\n"
              "      while (!c) { c = true; }\n"
              "      do { int d; } while (c); // expect [A] Variable Declaration in a "
              "while-statement\n"
              "      String s = null; // expect [A] Variable Declaration in a while-statement\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"for and do-while bodies, and variables used in the condition",
     testJava("class A {\n"
              "  void f(int n) {\n"
              "    int k = n;\n"
              "    while (k > 0) k--;\n"
              "    for (;;) { int x; break; }\n"
              "    do { int y; } while (k > 0);\n"
              "  }\n"
              "}\n"),
     {}},
};

// A for header inside a while body counts as part of that body, so its variable i is expected
// here, whereas rule 34 leaves the header of a nested for alone. The variable s after an inner
// while shows that the end of the inner loop must not end the outer one's examination. Loops of
// the other two kinds give reports only when a while encloses them, as with the variable d of the
// do-while.
TEST_F(RuleCaseHarness, Rule35ReportsVariablesDeclaredInWhileBodies) {
    // The message "in a while-statement" belongs to this rule alone. Rule 34 has its own wording,
    // so the int w of a while inside a for body is reported there with the for text.
    expectReports<Rule51Visitor>(whileCases, "Avoid declaring variables inside a while loop",
                                 "Possible Violation", "35");
}

// ---------------------------------------------------------------- rule 36

const RuleCase doWhileCases[] = {
    {"the body's variables, also after an inner do-while",
     testJava("class A {\n"
              "  void f(boolean c) {\n"
              "    do {\n"
              "      int a = 1; // expect [A] Variable Declaration in a do-while statement\n"
              "      do { c = !c; } while (c);\n"
              "      if (c) { Object o; } // expect [A] Variable Declaration in a do-while "
              "statement\n"
              "    } while (c);\n"
              "  }\n"
              "}\n"),
     {}},
    {"a member class's loop, and loops of other kinds",
     testJava("class A {\n"
              "  class B {\n"
              "    void g(int n) {\n"
              "      do { int i = n--; } while (n > 0); // expect [B] Variable Declaration in a "
              "do-while statement\n"
              "    }\n"
              "  }\n"
              "  void f(int n) {\n"
              "    while (n > 0) { int w = n--; }\n"
              "    for (;;) { int x; break; }\n"
              "  }\n"
              "}\n"),
     {}},
};

// The variable o after the inner do-while is still expected, so leaving the inner loop must not
// mark the outer body as finished. In the second case the bracketed name is B, the member class
// that holds the loop, not the outer class A. The while and for bodies in f declare variables too,
// yet stay unmarked because no do-while encloses them.
TEST_F(RuleCaseHarness, Rule36ReportsVariablesDeclaredInDoWhileBodies) {
    // The wording differs slightly from the other two loops: the marker says "do-while statement"
    // with a space, not a hyphen, before "statement". A change to that text in the rule has to be
    // repeated in each marker above.
    expectReports<Rule52Visitor>(doWhileCases, "Avoid declaring variables inside a do-while loop",
                                 "Possible Violation", "36");
}

} // namespace
