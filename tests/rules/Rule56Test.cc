// Rule 56: final static fields whose names hold small letters.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule77Visitor.h"

namespace {

// One small letter is enough: Name is expected like maxSize, while MAX_SIZE and X2 are not.
// serialVersionUID is exempt; Java serialization looks for exactly that name. Both modifiers are
// needed, in either order: count lacks final and limit lacks static. The declaration of X2 and y
// gives one report, for y, so each variable is judged by itself. Interface fields are implicitly
// static and final, yet max and other are expected to pass.
const RuleCase cases[] = {
    {"final static fields of a top-level class",
     testJava("class A {\n"
              "  static final int maxSize = 3; // expect [A] Change  final static variable "
              "\"maxSize\" to uppercase for readability\n"
              "  final static String Name = \"n\"; // expect [A] Change  final static variable "
              "\"Name\" to uppercase for readability\n"
              "  static final int MAX_SIZE = 3;\n"
              "  static final long serialVersionUID = 1L;\n"
              "  static int count;\n"
              "  final int limit = 2;\n"
              "  private static final int X2, y = 1; // expect [A] Change  final static "
              "variable \"y\" to uppercase for readability\n"
              "}\n"),
     {}},
    {"member, local and anonymous classes and interfaces are not examined",
     testJava("interface I { int max = 1; }\n"
              "class A {\n"
              "  static class M { static final int inner = 1; }\n"
              "  interface J { int other = 2; }\n"
              "  Runnable r = new Runnable() { public void run() {} };\n"
              "  void f() { class L { static final int local = 3; } }\n"
              "}\n"),
     {}},
    {"a field is examined where it is declared, not again at its uses",
     {{"A.java", "class A {\n"
                 "  static final int limit = 3; // expect [A] Change  final static variable "
                 "\"limit\" to uppercase for readability\n"
                 "  int f() { return limit + A.limit + B.rate; }\n"
                 "  A() { int x = limit; }\n"
                 "}\n"},
      {"B.java", "class B {\n"
                 "  static final int rate = A.limit; // expect [B] Change  final static "
                 "variable \"rate\" to uppercase for readability\n"
                 "  void g() { int y = A.limit * Integer.MAX_VALUE; }\n"
                 "}\n"}},
     {}},
};

} // namespace

TEST_F(RuleHarness, Rule56ReportsFinalStaticFieldsWithSmallLetters) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The field limit of A.java is read five times across both files and expected once, so a
        // report per use would fail here. The two blanks after "Change" in the messages are part
        // of the compared text.
        EXPECT_EQ(report<Rule77Visitor>(c.sources),
                  ruleReportText("Use uppercase letters for final static variables",
                                 "Informational", "56", c));
        // The row on member, local and anonymous classes expects nothing, which a source that did
        // not parse might also give.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}
