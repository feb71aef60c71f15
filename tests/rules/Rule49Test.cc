// Rule 49: method and constructor parameters named like a member of their
// class.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule70Visitor.h"

namespace {

// Each row holds a label, the Java sources and a list of reports. The list is empty in these rows;
// an expectation is an expect comment on the Java line it belongs to, with the class in brackets.
// Adjacent C++ literals join, so only \n ends a Java line, and one put inside an expect comment
// would split it. The line of twice needs two expectations, one for the field and one for the
// method, so it uses block comments: a // comment would swallow the second. Reports in the
// interface have empty brackets, and those in the anonymous class have 1.
const RuleCase cases[] = {
    {"a setter's parameter and a parameter named like a method",
     testJava("class C {\n"
              "  int size;\n"
              "  void setSize(int size) { this.size = size; } // expect [C] Parameter \"size\" "
              "overrides member with the same name\n"
              "  void grow(int grow, int by) {} // expect [C] Parameter \"grow\" has the same "
              "name as a member method\n"
              "  static void make(int size, int other) {} // expect [C] Parameter \"size\" "
              "overrides member with the same name\n"
              "  void twice(int twice) {} int twice; /* expect [C] Parameter \"twice\" "
              "overrides member with the same name */ /* expect [C] Parameter \"twice\" has the "
              "same name as a member method */\n"
              "}\n"),
     {}},
    {"a constructor's parameter once, whether its body uses it or not",
     testJava("class C {\n"
              "  int size, count;\n"
              "  C(int size) { // expect [C] Parameter \"size\" overrides member with the same "
              "name\n"
              "    this.size = size;\n"
              "    if (size > 0) count = size;\n"
              "  }\n"
              "  C(int count, boolean b) {} // expect [C] Parameter \"count\" overrides member "
              "with the same name\n"
              "}\n"),
     {}},
    {"inherited members and other classes' members are not the class's own",
     testJava("class A { int size; static int total; void run() {} }\n"
              "class B extends A {\n"
              "  void f(int size, int run) {}\n"
              "  B(int total) { int t = A.total; run(); }\n"
              "}\n"),
     {}},
    {"a member class against its own members; the class around it goes on",
     testJava("class C {\n"
              "  int x;\n"
              "  class M {\n"
              "    int y;\n"
              "    void f(int x, int y) {} // expect [M] Parameter \"y\" overrides member with "
              "the same name\n"
              "  }\n"
              "  void g(int x, int y) {} // expect [C] Parameter \"x\" overrides member with "
              "the same name\n"
              "  int z;\n"
              "  void h(int z) {} // expect [C] Parameter \"z\" overrides member with the same "
              "name\n"
              "}\n"),
     {}},
    {"interfaces, anonymous classes and classes declared in a constructor",
     testJava("interface I {\n"
              "  int LIMIT = 1;\n"
              "  void go(int LIMIT); // expect [] Parameter \"LIMIT\" overrides member with the "
              "same name\n"
              "}\n"
              "class C {\n"
              "  int size;\n"
              "  Runnable r = new Runnable() {\n"
              "    public void run() {}\n"
              "    void f(int run, int size) {} // expect [1] Parameter \"run\" has the same "
              "name as a member method\n"
              "  };\n"
              "  C() {\n"
              "    class L { int n; void g(int n, int size) {} } // expect [L] Parameter \"n\" "
              "overrides member with the same name\n"
              "  }\n"
              "  void h(int size) {} // expect [C] Parameter \"size\" overrides member with the "
              "same name\n"
              "}\n"),
     {}},
    {"a class named in a constructor body is examined where it is declared",
     {{"C.java", "class C {\n"
                 "  int size;\n"
                 "  C(int v) { int s = D.size + D.twice(v); }\n"
                 "  void f(int size) {} // expect [C] Parameter \"size\" overrides member with "
                 "the same name\n"
                 "}\n"},
      {"D.java", "class D {\n"
                 "  static int size;\n"
                 "  static int twice(int size) { return size; } // expect [D] Parameter \"size\" "
                 "overrides member with the same name\n"
                 "}\n"}},
     {}},
};

} // namespace

// The rows fix which members count. The field twice stands after the method twice, so a parameter
// has to be compared with members declared further down as well. In M.f(int x, int y) only y is
// expected, since x belongs to the class around M. In C.g(int x, int y) only x is, so the members
// of M must no longer count once M ends.
TEST_F(RuleHarness, Rule49ReportsParametersNamedLikeMembers) {
    for (const RuleCase& c : cases) {
        // Puts the row's label into a failure message; all rows share the same two checks.
        SCOPED_TRACE(c.name);
        // The row goes in whole because its expectations stand in its sources. An extra report
        // fails as a missing one does: C(int size) uses size three times and expects one report,
        // and D.twice, called from the constructor of C, is expected once, in D.java.
        EXPECT_EQ(report<Rule70Visitor>(c.sources),
                  ruleReportText(
                      "Avoid using method parameter names that conflict with class member names",
                      "Possible Violation", "49", c));
        // The row on inherited members expects no reports, so an empty result has to be told apart
        // from a source that did not parse.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
