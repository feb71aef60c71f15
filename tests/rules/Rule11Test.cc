// Rule 11: public and package members after private and protected ones.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule11Visitor.h"

namespace {

const RuleCase cases[] = {
    {"only the first open member after a private one",
     testJava("class A {\n"
              "  public int first;\n"
              "  private int a;\n"
              "  public void f() {}\n"
              "  public int b;\n"
              "}\n"),
     {{"Test.java:4", "A", "Public method \"f\" declared after private methods/data"}}},
    {"package field after a protected static one",
     testJava("class A {\n  protected static int a;\n  int b;\n}\n"),
     {{"Test.java:3", "A",
       "Package member variable \"b\" declared after private/protected methods/data"}}},
    {"package method after a private constructor",
     testJava("class A {\n  private A() {}\n  void g() {}\n}\n"),
     {{"Test.java:3", "A", "Package method \"g\" declared after private methods/data"}}},
    {"constructors, public or not, get the constructor text",
     testJava("class A {\n  private int a;\n  A(int x) {}\n}\n"
              "class B {\n  protected int b;\n  public B() {}\n}\n"),
     {{"Test.java:3", "A", "Public constructor \"A\" declared after private methods/data"},
      {"Test.java:7", "B", "Public constructor \"B\" declared after private methods/data"}}},
    {"main is left alone",
     testJava("class A {\n  private int a;\n  public static void main(String[] s) {}\n}\n"),
     {}},
    {"a member class starts afresh, for the outer class too",
     testJava("class A {\n"
              "  private int a;\n"
              "  class B {\n"
              "    private int b;\n"
              "    public int c;\n"
              "  }\n"
              "  public int d;\n"
              "}\n"),
     {{"Test.java:5", "B",
       "Public member variable \"c\" declared after private/protected methods/data"}}},
    {"members named in an initializer block or a method are uses",
     testJava("class A {\n"
              "  public int q;\n"
              "  public void f() {}\n"
              "  private int p;\n"
              "  { q = 1; f(); }\n"
              "  private void g() { q = 2; f(); }\n"
              "}\n"
              "interface I {\n  int N = 1;\n  void m();\n}\n"),
     {}},
};

} // namespace

TEST_F(RuleHarness, Rule11ReportsOpenMembersAfterPrivateOnes) {
    for (const RuleCase& c : cases) {
        // The row name appears with each failure inside this pass of the loop and is dropped when
        // the pass ends.
        SCOPED_TRACE(c.name);
        // Rows with an empty list are compared too, so main, uses in initializer blocks and
        // interface members must leave the report without any entry.
        EXPECT_EQ(report<Rule11Visitor>(c.sources),
                  ruleReportText("List all public and package methods/data first", "Informational",
                                 "11", c.reports));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
