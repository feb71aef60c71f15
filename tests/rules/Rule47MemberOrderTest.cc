// Rules 47 and 54: the order of methods in a class body.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule68Visitor.h"
#include "rules/Rule75Visitor.h"

namespace {

// ---------------------------------------------------------------- rule 47

const RuleCase rule47Cases[] = {
    {"methods after main, one report at main",
     testJava("class A {\n"
              "  int n;\n"
              "  public static void main(String[] args) {} // expect [A] List function main() "
              "last within the class definition\n"
              "  void a() {}\n"
              "  void b() {}\n"
              "}\n"
              "class B {\n"
              "  void main() {} // expect [B] List function main() last within the class "
              "definition\n"
              "  void a() {}\n"
              "}\n"),
     {}},
    {"main last; only methods count after it",
     testJava("class A {\n"
              "  void a() {}\n"
              "  public static void main(String[] args) {}\n"
              "  int n;\n"
              "  A() {}\n"
              "}\n"),
     {}},
    {"a member class starts afresh and leaves a clean state behind",
     testJava("class A {\n"
              "  static void main(String[] args) {}\n"
              "  class M {\n"
              "    void main() {} // expect [M] List function main() last within the class "
              "definition\n"
              "    void m() {}\n"
              "  }\n"
              "  void a() {}\n"
              "}\n"),
     {}},
    {"an anonymous class is a member class of its own",
     testJava("class A {\n"
              "  static void main(String[] args) {\n"
              "    Runnable r = new Runnable() { public void run() {} };\n"
              "  }\n"
              "  void a() {}\n"
              "}\n"),
     {}},
    {"a method called in a constructor counts where it is declared",
     testJava("class A {\n"
              "  void a() {}\n"
              "  static void main(String[] args) {}\n"
              "  A() {\n"
              "    a();\n"
              "    B.main();\n"
              "  }\n"
              "}\n"
              "class B {\n"
              "  static void main() {}\n"
              "}\n"),
     {}},
};

// The name alone makes a method main: the instance method main() of class B reports just like the
// static one with arguments. However many methods follow, the single report sits at main, as with
// a() and b() in the first case. Visiting a member class discards what was noted about the outer
// one, so a() after class M causes no report for the main of A. The anonymous Runnable inside main
// has the same effect.
TEST_F(RuleCaseHarness, Rule47ReportsMethodsAfterMain) {
    // In the last case main is the final method of A, and the constructor after it calls a() and
    // B.main(). If calls were treated as declarations, a() would count as a method after main and
    // the case would report; its silence shows that declarations alone set the order.
    expectReports<Rule68Visitor>(rule47Cases, "Put main function last", "Informational", "47");
}

// ---------------------------------------------------------------- rule 54

const RuleCase rule54Cases[] = {
    {"overloads apart, in a class and in an interface",
     testJava("class A {\n"
              "  void f(int i) {}\n"
              "  void f(String s) {}\n"
              "  void g() {}\n"
              "  void h() {}\n"
              "  void g(int i) {} // expect [A] Move the members called \"g\" together\n"
              "  void h(int i) {} // expect [A] Move the members called \"h\" together\n"
              "  void h(long l) {} // expect [A] Move the members called \"h\" together\n"
              "}\n"
              "interface I {\n"
              "  void f();\n"
              "  int n = 1;\n"
              "  void g();\n"
              "  void f(int i); // expect [] Move the members called \"f\" together\n"
              "}\n"),
     {}},
    {"the first method after a constructor is not recorded",
     testJava("class A {\n"
              "  A() {}\n"
              "  void f() {}\n"
              "  void g() {}\n"
              "  void f(int i) {}\n"
              "}\n"),
     {}},
    {"a constructor of one class does not hide a method of the next",
     testJava("class A {\n"
              "  A() {}\n"
              "}\n"
              "class B {\n"
              "  void f() {}\n"
              "  void g() {}\n"
              "  void f(int i) {} // expect [B] Move the members called \"f\" together\n"
              "}\n"),
     {}},
    {"member classes are not examined and do not part the outer methods",
     testJava("class A {\n"
              "  void f() {}\n"
              "  class M {\n"
              "    void g() {}\n"
              "    void h() {}\n"
              "    void g(int i) {}\n"
              "  }\n"
              "  void f(int i) {}\n"
              "  void h() {}\n"
              "  void f(long l) {} // expect [A] Move the members called \"f\" together\n"
              "}\n"),
     {}},
    {"a method called in an initializer block counts where it is declared",
     testJava("class A {\n"
              "  { f(); }\n"
              "  void g() {}\n"
              "  void f() {}\n"
              "}\n"),
     {}},
};

// A report falls on the later method, when its name was recorded before and other methods came
// between. The order g, h, g(int), h(int), h(long) gives three reports: h(long) is included
// although it directly follows h(int). The constructor case is silent because the first f goes
// unrecorded, so f(int) looks like the first of its name. For an interface the class name in the
// report is empty, hence the empty brackets in the marker.
TEST_F(RuleCaseHarness, Rule54ReportsOverloadsApart) {
    // Fields and member classes are no methods and do not separate overloads: f() and f(int) still
    // count as neighbours with class M between them, and h() is what parts f(long) from them. In
    // the initializer case, recording the call f() would make the declaration of f after g() look
    // like a separated overload and produce a report.
    expectReports<Rule75Visitor>(rule54Cases, "Order group members with same name together",
                                 "Informational", "54");
}

} // namespace
