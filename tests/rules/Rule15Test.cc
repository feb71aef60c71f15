// Rule 15: += applied to a String.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule15Visitor.h"

namespace {

// Builds the expected message for one target name. An array element has no name of its own, so
// modifying("") gives a pair of quotes with nothing between them. The first literal is made a
// std::string because two plain character pointers cannot be joined with +.
std::string modifying(const char* name) {
    return std::string("Modifying string Object \"") + name + "\": change to StringBuffer";
}

const RuleCase cases[] = {
    {"String variables, fields and array elements",
     testJava("class A {\n"
              "  String s;\n"
              "  String[] names;\n"
              "  void f(String t, int i) {\n"
              "    t += \"x\";\n"
              "    this.s += t;\n"
              "    names[i] += \"x\";\n"
              "    if (i > 0)\n"
              "      s += t;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", modifying("t")},
      {"Test.java:6", "A", modifying("s")},
      {"Test.java:7", "A", modifying("")},
      {"Test.java:9", "A", modifying("s")}}},
    {"before any statement set the position, the enclosing statement's line",
     testJava("class A {\n"
              "  String f(String s) {\n"
              "    while ((s += \"x\") == null) {}\n"
              "    return s;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", modifying("s")}}},
    {"before any statement, each report at its own enclosing statement",
     testJava("class A {\n"
              "  void f(String s, String t) {\n"
              "    for (;; s += \"a\") {}\n"
              "    for (;; t += \"b\") {}\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", modifying("s")}, {"Test.java:4", "A", modifying("t")}}},
    {"other types and declarations",
     testJava("class StringBuffer { }\n"
              "class A {\n"
              "  String f = \"a\";\n"
              "  void f(int n, Object o, String t, StringBuffer sb) {\n"
              "    n += 1;\n"
              "    sb += t;\n"
              "    o += t;\n"
              "    String u = t;\n"
              "  }\n"
              "}\n"),
     {}},
    {"the methods constructors call are examined once, where declared",
     testJava("class A {\n"
              "  String s;\n"
              "  A() {\n"
              "    grow();\n"
              "  }\n"
              "  void grow() {\n"
              "    s += \"x\";\n"
              "  }\n"
              "}\n"),
     {{"Test.java:7", "A", modifying("s")}}},
    {"a class named in a statement is not walked again there",
     testJava("class B {\n"
              "  static String s;\n"
              "  { s += \"b\"; }\n"
              "}\n"
              "class A {\n"
              "  void g(String a) {}\n"
              "  void f(String t) {\n"
              "    g(B.s);\n"
              "    t += \"a\";\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "B", modifying("s")}, {"Test.java:9", "A", modifying("t")}}},
};

} // namespace

TEST_F(RuleHarness, Rule15ReportsStringsModifiedWithPlusAssign) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule15Visitor>(c.sources),
                  ruleReportText("Use \"StringBuffer\" instead of \"String\"", "Informational",
                                 "15", c.reports));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
