// Rule 46: control variables of a for statement changed in its body.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule67Visitor.h"

namespace {

// The for condition supplies control variables too: with i < n the local n is watched as well as
// i, while a parameter p or the fields k and m are not. Watched names outlive their loop. In the
// case with n and m, the first loop registers n, the second loop's n = 1 is reported, and the
// later n = 2 and n = 3 are silent because n has had its report. A new case that reuses a name
// across loops within one method must allow for this.
const RuleCase cases[] = {
    {"assigned, incremented and decremented in the body",
     testJava("class A {\n"
              "  void f() {\n"
              "    for (int i = 0; i < 9; i++) {\n"
              "      i = 5; // expect [A] Primary change of control variable \"i\" in for body\n"
              "    }\n"
              "    for (int j = 0; j < 9; j++) {\n"
              "      j++; // expect [A] Primary change of control variable \"j\" in for body\n"
              "    }\n"
              "    for (int k = 9; k > 0;) {\n"
              "      --k; // expect [A] Primary change of control variable \"k\" in for body\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"compound assignments, array elements and changes inside tests do not count",
     testJava("class A {\n"
              "  void f(int[] a) {\n"
              "    for (int i = 0; i < 9; i++) {\n"
              "      i += 2;\n"
              "      a[i] = 0;\n"
              "      a[i++] = 0;\n"
              "      if (i++ > 3) {}\n"
              "      boolean b = (i = 1) == 1 || i-- < 0;\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"only local variables: a bound that is a parameter or a field",
     testJava("class A {\n"
              "  int k, m;\n"
              "  void f(int p) {\n"
              "    int n = 3;\n"
              "    for (int i = 0; i < n; i++) {\n"
              "      n = 4; // expect [A] Primary change of control variable \"n\" in for body\n"
              "    }\n"
              "    for (int i = 0; i < p; i++) {\n"
              "      p = 4;\n"
              "    }\n"
              "    for (k = 0; k < m; k++) {\n"
              "      k = 1;\n"
              "      m = 1;\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"the variables of earlier for statements still count; each is reported once",
     testJava("class A {\n"
              "  void f() {\n"
              "    int i, j, n = 1, m = 2;\n"
              "    for (i = 0; i < n; i++) {}\n"
              "    for (j = 0; j < m; j++) {\n"
              "      n = 1; // expect [A] Primary change of control variable \"n\" in for body\n"
              "      n = 2;\n"
              "    }\n"
              "    for (j = 0; j < m; j++) {\n"
              "      n = 3;\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"after a nested for statement the rest of the body is not examined",
     testJava("class A {\n"
              "  void f() {\n"
              "    for (int i = 0; i < 9; i++) {\n"
              "      for (int j = 0; j < 9; j++) {}\n"
              "      i = 1;\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a nested for header changes the enclosing control variable",
     testJava("class A {\n"
              "  void f() {\n"
              "    int i;\n"
              "    for (i = 0; i < 9; i++) {\n"
              "      for (i = 0; i < 3;) {} // expect [A] Primary change of control variable "
              "\"i\" in for body\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"outside an expression statement: the expression statement last met in a for, here the "
     "update",
     testJava("class A {\n"
              "  void f() {\n"
              "    for (int i = 0; i < 9; i++) {\n"
              "      if (true) { i++; } // expect [A] Primary change of control variable \"i\" "
              "in for body\n"
              "    }\n"
              "    int k = 0;\n"
              "    for (int j = 0; j < 9; j++) {\n"
              "      switch (j++) {}\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "A", "Primary change of control variable \"i\" in for body"},
      {"Test.java:7", "A", "Primary change of control variable \"j\" in for body"}}},
    {"before any expression statement in a for, each report at its own enclosing statement",
     testJava("class A {\n"
              "  void f() {\n"
              "    for (int i = 0, j = 0; i < 9 && j < 9;) {\n"
              "      switch (i++) {} // expect [A] Primary change of control variable \"i\" in "
              "for body\n"
              "      switch (j--) {} // expect [A] Primary change of control variable \"j\" in "
              "for body\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
};

// Plain assignment, ++ and -- count as changes; i += 2 does not. Position matters as well: i++ as
// a statement or as the whole selector of a switch counts, but inside an index, a comparison or an
// initializer it is passed over. A loop's own update is no change in its body. The header of a
// nested for belongs to the outer body, so its i = 0 reports the outer i, but statements that
// follow the nested loop are no longer looked at, which leaves i = 1 there silent.
TEST_F(RuleCaseHarness, Rule46ReportsControlVariablesChangedInTheBody) {
    expectReports<Rule67Visitor>(cases,
                                 "Avoid changing the control variables in the body of a for loop",
                                 "Possible Violation", "46");
}

} // namespace
