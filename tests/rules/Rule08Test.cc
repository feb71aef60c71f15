// Rule 8: classes created with new that are not final.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule08Visitor.h"

namespace {

// Report text for a class named A. The rows about C, Inner and In spell out their own text,
// because the class name is part of the message.
const char* const finalText = "Class A should be final";

const RuleCase cases[] = {
    {"created in another class, reported once after the walk",
     testJava("class A {}\n"
              "class B {\n"
              "  void f() { new A(); new A(); }\n"
              "  void g() { new B(new A()); }\n"
              "  B(A a) {}\n"
              "}\n"),
     {{"Test.java:1", "A", finalText}}},
    {"reports in the order the classes were first created",
     testJava("class A {}\nclass C {}\nclass B { void f() { new C(); new A(); } }\n"),
     {{"Test.java:2", "C", "Class C should be final"}, {"Test.java:1", "A", finalText}}},
    {"final classes, arrays and class-path classes",
     testJava("final class A {}\n"
              "class B { void f() { new A(); new B[3]; new Object(); new StringBuffer(); } }\n"),
     {}},
    {"created only inside its own body",
     testJava("class A {\n  static A make() { return new A(); }\n  A self = new A();\n}\n"),
     {}},
    {"creation in a field initializer",
     testJava("class A {}\nclass B {\n  Object a = new A();\n}\n"),
     {{"Test.java:1", "A", finalText}}},
    {"member class created by its outer class",
     testJava("class Outer {\n  class Inner {}\n  void f() { new Inner(); }\n}\n"),
     {{"Test.java:2", "Inner", "Class Inner should be final"}}},
    {"member class created by its qualified name",
     testJava("class Outer {\n  static class Inner {}\n  static final class Done {}\n}\n"
              "class B { void f() { new Outer.Inner(); new Outer.Done(); } }\n"),
     {{"Test.java:2", "Inner", "Class Inner should be final"}}},
    {"two classes of one name, each reported",
     testJava(
         "class A {\n  class In {}\n}\n"
         "class B {\n  class In {}\n  void f(A a) { a.new In(); new In(); this.new In(); }\n}\n"),
     {{"Test.java:2", "In", "Class In should be final"},
      {"Test.java:5", "In", "Class In should be final"}}},
    {"anonymous classes are final",
     testJava("class B {\n  Runnable r = new Runnable() { public void run() {} };\n"
              "  void f() { new Object() {}; }\n}\n"),
     {}},
    {"fields that refer to themselves and to each other",
     testJava("class A {}\n"
              "class B {\n"
              "  int x = this.x + 1;\n"
              "  Object p = q;\n"
              "  Object q = p == null ? new A() : p;\n"
              "  static int s = C.t;\n"
              "}\n"
              "class C { static int t = B.s; }\n"),
     {{"Test.java:1", "A", finalText}}},
    {"class of another file, reported at its own declaration",
     {{"A.java", "class A {}\n"}, {"B.java", "class B { Object a = new A(); }\n"}},
     {{"A.java:1", "A", finalText}}},
    {"B creates A; T only uses B",
     {{"A.java", "class A {}\n"},
      {"B.java", "final class B {\n"
                 "  static int n;\n"
                 "  static Object a = new A();\n"
                 "  void f() { new A(); }\n"
                 "}\n"},
      {"T.java", "final class T {\n  int m = B.n;\n  Object b = B.a;\n"
                 "  { Object k = B.class; }\n}\n"}},
     {{"A.java:1", "A", finalText}}},
};

} // namespace

TEST_F(RuleHarness, Rule08ReportsCreatedClassesThatAreNotFinal) {
    for (const RuleCase& c : cases) {
        // All rows share one test, so the trace is what tells which row a failure belongs to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule08Visitor>(c.sources),
                  ruleReportText("Instantiated classes should be made final", "Informational", "8",
                                 c.reports));
        // A row that expects no report could also pass on a source that did not parse; this check
        // tells the two apart.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// Each field initializer here names the two before it: walking every use
// again would take 2^40 walks.
TEST_F(RuleHarness, Rule08WalksFieldChainsOnce) {
    // f0 and f1 have constant initializers, so they end the chain that the loop builds on top of
    // them.
    std::string source = "class A {}\nclass B {\n  int f0 = 0, f1 = 1;\n";
    // With i = 2 the loop adds f2 = f1 + f0, and it stops after f39. Each added field therefore
    // leads back to all the earlier ones, by many paths.
    for (int i = 2; i < 40; ++i)
        source += "  int f" + std::to_string(i) + " = f" + std::to_string(i - 1) + " + f" +
                  std::to_string(i - 2) + ";\n";
    // The only creation of A sits behind f39, the far end of the chain, so the report below also
    // shows that the walk still gets past the long chain to the new expression.
    source += "  Object last = f39 > 0 ? new A() : null;\n}\n";
    EXPECT_EQ(report<Rule08Visitor>(source),
              ruleReportText("Instantiated classes should be made final", "Informational", "8",
                             {{"Test.java:1", "A", finalText}}));
}
