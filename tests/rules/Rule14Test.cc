// Rule 14: String objects compared with == or !=.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule14Visitor.h"

namespace {

// The operator is part of the message, so a row fails if the rule mixes up == and !=.
const char* const eqText =
    "Comparing two String objects with \"==\" does a memory location compare, not a characterwise "
    "compare";
const char* const neText =
    "Comparing two String objects with \"!=\" does a memory location compare, not a characterwise "
    "compare";

const RuleCase cases[] = {
    {"a comparison kept in a variable, reported once where it is made",
     testJava("class A {\n"
              "  void f(String s, String t) {\n"
              "    boolean same = s == t;\n"
              "    if (same) {}\n"
              "    while (!same) {}\n"
              "    t = same ? s : t;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", eqText}}},
    {"comparisons in expression statements, if, while and do",
     testJava("class A {\n"
              "  String s1, s2;\n"
              "  boolean b;\n"
              "  void f() {\n"
              "    b = s1 == s2;\n"
              "    if (s1 != s2) {}\n"
              "    while (s1 == this.s2) {}\n"
              "    do {} while (s1 == s2);\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", eqText},
      {"Test.java:6", "A", neText},
      {"Test.java:7", "A", eqText},
      {"Test.java:8", "A", eqText}}},
    {"null, equals, other types and nested comparisons",
     testJava("class A {\n"
              "  boolean f(String s1, String s2, Object o, int n) {\n"
              "    boolean b = s1 == null;\n"
              "    b = s1.equals(s2);\n"
              "    b = o == s1;\n"
              "    b = n != 0;\n"
              "    b = (s1 == s2) == (s1 != s2);\n"
              "    return b;\n"
              "  }\n"
              "}\n"),
     {}},
    {"a comparison in a return carries the line of the statement before it",
     testJava("class A {\n"
              "  boolean f(String s1, String s2) {\n"
              "    f(s1, s2);\n"
              "\n"
              "    return s1 == s2;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", eqText}}},
    {"before any statement set the position, each its own enclosing statement's line",
     testJava("class A {\n"
              "  boolean f(String s1, String s2) {\n"
              "    for (int i = 0; s1 == s2;) {}\n"
              "    return s1 != s2;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", eqText}, {"Test.java:4", "A", neText}}},
    {"field initializers are not examined",
     testJava("class A {\n  static String s1, s2;\n  boolean b = s1 == s2;\n}\n"),
     {}},
    {"constructors are examined; the methods they call once, where declared",
     testJava("class A {\n"
              "  String s1, s2;\n"
              "  A() {\n"
              "    if (s1 == s2) {}\n"
              "    check();\n"
              "  }\n"
              "  { check(); }\n"
              "  void check() {\n"
              "    if (s1 != s2) {}\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "A", eqText}, {"Test.java:9", "A", neText}}},
    {"a qualified String type",
     testJava("class A {\n"
              "  boolean f(java.lang.String s1, String s2) {\n"
              "    if (s1 == s2) {}\n"
              "    return false;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:3", "A", eqText}}},
    {"a class named in a statement is not walked again there",
     testJava("class B {\n"
              "  static String s, t;\n"
              "  {\n"
              "    if (s == t) {}\n"
              "  }\n"
              "}\n"
              "class A {\n"
              "  void g(String a, boolean b) {}\n"
              "  void f(String x, String y) {\n"
              "    g(B.s, x == y);\n"
              "  }\n"
              "}\n"),
     {{"Test.java:4", "B", eqText}, {"Test.java:10", "A", eqText}}},
};

} // namespace

TEST_F(RuleHarness, Rule14ReportsStringsComparedByIdentity) {
    // The position carried from statement to statement makes the rows sensitive to line breaks in
    // their Java text: moving a statement to another line changes the expected numbers.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule14Visitor>(c.sources),
                  ruleReportText("Use \"equals\" instead of \"==\"", "Possible Violation", "14",
                                 c.reports));
        // Parsing is checked apart from the report, so that the quiet rows, such as the field
        // initializer one, prove that the rule was silent on source that was really read.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
