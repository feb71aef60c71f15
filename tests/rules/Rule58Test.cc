// Rule 58: local StringBuffer variables of a body that never modifies a
// StringBuffer.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule79Visitor.h"

namespace {

// The message does not name the variable, so two variables of one method give equal reports. With
// a and b declared together, both stand at Test.java:8 with this text, and the row needs both
// entries.
const char* const useString = "Use \"String\" if you don't want to modify a StringBuffer";

const RuleCase cases[] = {
    {"reported at the end of the method, at the last statement met",
     testJava("class A {\n"
              "  void print(String s) {}\n"
              "  void f() {\n"
              "    StringBuffer sb = new StringBuffer(\"x\");\n"
              "    print(sb.toString());\n"
              "    print(\"\" + sb.length());\n"
              "  }\n"
              "}\n"),
     {{"Test.java:6", "A", useString}}},
    {"a modifying call after the declaration, in any statement",
     testJava("class A {\n"
              "  String f() {\n"
              "    StringBuffer sb = new StringBuffer(\"x\");\n"
              "    sb.append(\"y\");\n"
              "    return sb.toString();\n"
              "  }\n"
              "  String g(boolean b) {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    if (b) sb.append(1).append('c');\n"
              "    return sb.toString();\n"
              "  }\n"
              "  String h() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    sb.insert(0, \"a\").reverse();\n"
              "    return sb.toString();\n"
              "  }\n"
              "  String k(String s) {\n"
              "    StringBuffer sb = new StringBuffer(s);\n"
              "    sb.setCharAt(0, 'x');\n"
              "    return sb.toString();\n"
              "  }\n"
              "  String m(String s) {\n"
              "    StringBuffer sb = new StringBuffer(s);\n"
              "    sb.setLength(1);\n"
              "    return sb.toString();\n"
              "  }\n"
              "}\n"),
     {}},
    {"a modifying call in a chain of calls or in an initializer",
     testJava("class A {\n"
              "  String f() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    return sb.append(\"x\").toString();\n"
              "  }\n"
              "  int g() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    String s = sb.append(1).toString().trim();\n"
              "    return s.length();\n"
              "  }\n"
              "  void h() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    int n = new String(sb.reverse()).length();\n"
              "  }\n"
              "  void k() {\n"
              "    StringBuffer built = new StringBuffer().append(\"y\");\n"
              "    int n = built.length();\n"
              "  }\n"
              "  void m() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    int n = sb.toString().trim().length();\n"
              "  }\n"
              "}\n"),
     {{"Test.java:16", "A", useString}, {"Test.java:20", "A", useString}}},
    {"one report per variable, whatever its uses",
     testJava("class A {\n"
              "  void print(Object o) {}\n"
              "  void f() {\n"
              "    StringBuffer a = new StringBuffer(), b = new StringBuffer();\n"
              "    int n = a.length() + b.length();\n"
              "    print(a);\n"
              "    print(b);\n"
              "    print(a);\n"
              "  }\n"
              "}\n"),
     {{"Test.java:8", "A", useString}, {"Test.java:8", "A", useString}}},
    {"each method on its own: a buffer is reported at the end of its own method",
     testJava("class A {\n"
              "  void f() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    sb.length();\n"
              "  }\n"
              "  void g() {\n"
              "    StringBuffer other = new StringBuffer();\n"
              "    other.append(\"x\");\n"
              "  }\n"
              "  void h() { int n = 0; }\n"
              "}\n"),
     {{"Test.java:4", "A", useString}}},
    {"a variable declared after the modifying call is still constant",
     testJava("class A {\n"
              "  void f() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    sb.append(\"x\");\n"
              "    StringBuffer copy = new StringBuffer(sb.toString());\n"
              "    copy.length();\n"
              "  }\n"
              "}\n"),
     {{"Test.java:6", "A", useString}}},
    {"constructors and initializer blocks are examined on their own; fields never",
     testJava("class A {\n"
              "  StringBuffer field = new StringBuffer();\n"
              "  A() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    f();\n"
              "  }\n"
              "  {\n"
              "    StringBuffer init = new StringBuffer();\n"
              "  }\n"
              "  void f() {\n"
              "    field.append(\"x\");\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", useString}, {"Test.java:8", "A", useString}}},
    {"a method of a class declared in the body reports on its own",
     testJava("class A {\n"
              "  void f() {\n"
              "    StringBuffer sb = new StringBuffer();\n"
              "    class L {\n"
              "      void g() { StringBuffer inner = new StringBuffer(); inner.reverse(); }\n"
              "      void h() { StringBuffer unused = null; }\n"
              "    }\n"
              "    sb.length();\n"
              "  }\n"
              "}\n"),
     {{"Test.java:6", "L", useString}, {"Test.java:8", "A", useString}}},
    {"java.lang.StringBuffer written in full is a StringBuffer",
     testJava("class A {\n"
              "  void f() {\n"
              "    java.lang.StringBuffer sb = new java.lang.StringBuffer();\n"
              "    sb.length();\n"
              "  }\n"
              "  void g() {\n"
              "    java.lang.StringBuffer sb = new StringBuffer();\n"
              "    sb.append(\"x\");\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "A", useString}}},
    {"a StringBuffer class of the sources",
     {{"StringBuffer.java", "class StringBuffer {\n"
                            "  StringBuffer add(String s) { return this; }\n"
                            "  String text() { return \"\"; }\n"
                            "}\n"},
      {"A.java", "class A {\n"
                 "  void f() {\n"
                 "    StringBuffer sb = new StringBuffer();\n"
                 "    sb.text();\n"
                 "  }\n"
                 "  void g() {\n"
                 "    StringBuffer sb = new StringBuffer();\n"
                 "    sb.add(\"x\");\n"
                 "  }\n"
                 "}\n"}},
     {{"A.java:4", "A", useString}}},
};

} // namespace

// A modifying call counts wherever it stands: under an if, in a chain, in a return or deep in an
// initializer, as in new String(sb.reverse()).length(). It clears only variables declared before
// it. So built is reported although its own initializer calls append, because that call comes
// before the variable is known. In the same way copy is reported although sb.append stands one
// line above its declaration. Calls such as toString and length change nothing, so a variable with
// only those is still reported.
TEST_F(RuleHarness, Rule58ReportsStringBuffersThatAreNeverModified) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only c.reports goes in, as no source in this table holds an expect comment. The last row
        // declares its own StringBuffer, with methods that java.lang.StringBuffer does not have:
        // add, which returns a StringBuffer, counts as modifying, and text, which returns a
        // String, does not. A fixed list of the library's method names would not give that result.
        EXPECT_EQ(report<Rule79Visitor>(c.sources),
                  ruleReportText("Use \"String\" instead of \"StringBuffer\" for constant Strings",
                                 "Informational", "58", c.reports));
        // The row of modifying calls in plain statements expects an empty report, so the parse is
        // checked separately; its output is shown on failure.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
