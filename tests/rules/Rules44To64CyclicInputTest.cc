// Rules 44, 46, 47, 54, 55, 57, 60, 62, 63 and 64 over hostile input: code
// that refers to itself (variables in their own initializers, methods that
// call each other, classes that extend each other), where each rule ends
// and reports what it reports once; and chains of "+" too long to follow by
// recursion.
#include "tests/rules/RuleCaseTable.h"
#include "tests/support/TestSupport.h"

#include "rules/Rule65Visitor.h"
#include "rules/Rule67Visitor.h"
#include "rules/Rule68Visitor.h"
#include "rules/Rule75Visitor.h"
#include "rules/Rule76Visitor.h"
#include "rules/Rule78Visitor.h"
#include "rules/Rule81Visitor.h"
#include "rules/Rule83Visitor.h"
#include "rules/Rule84Visitor.h"
#include "rules/Rule85Visitor.h"

namespace {

const std::vector<JavaSource> cyclic = testJava("class A extends B {\n"
                                                "  static int s;\n"
                                                "  int f = g();\n"
                                                "  int g() { return h(); }\n"
                                                "  int h() { return g() + f; }\n"
                                                "  void k(boolean p) {\n"
                                                "    int x = -x;\n"
                                                "    boolean b = !b;\n"
                                                "    int y = y++;\n"
                                                "    int z = (byte) z;\n"
                                                "    String t = t + 1 + 2;\n"
                                                "    for (int i = 0; i < x; i = i + 1) {\n"
                                                "      x = x + 1;\n"
                                                "    }\n"
                                                "    A a = new A(a);\n"
                                                "  }\n"
                                                "  A(A other) {\n"
                                                "    k(!other.f);\n"
                                                "  }\n"
                                                "  {\n"
                                                "    A.s = A.s + 1;\n"
                                                "  }\n"
                                                "}\n"
                                                "class B extends A {\n"
                                                "  void k(boolean p) {}\n"
                                                "}\n");

TEST_F(RuleHarness, Rules44To64EndOnCyclicInput) {
    const std::string text =
        reportOf({&constructRule<Rule65Visitor, false>, &constructRule<Rule67Visitor, false>,
                  &constructRule<Rule68Visitor, false>, &constructRule<Rule75Visitor, false>,
                  &constructRule<Rule76Visitor, false>, &constructRule<Rule78Visitor, false>,
                  &constructRule<Rule81Visitor, false>, &constructRule<Rule83Visitor, false>,
                  &constructRule<Rule84Visitor, false>, &constructRule<Rule85Visitor, false>},
                 cyclic);
    ASSERT_TRUE(parsed) << parserOutput;
    // The for update and the body's statement each suggest +=; the cast in
    // z's initializer carries the return statement last met, in h; the
    // negation of b's initializer, before any statement of the rule's, its
    // declaration.
    EXPECT_EQ(
        text,
        ruleReportText("Use abbreviated assignment operator", "Informational", "44",
                       {{"Test.java:12", "A", "Use the abbreviated assignment operator +="},
                        {"Test.java:13", "A", "Use the abbreviated assignment operator +="}}) +
            ruleReportText(
                "Avoid changing the control variables in the body of a for loop",
                "Possible Violation", "46",
                {{"Test.java:13", "A", "Primary change of control variable \"x\" in for body"}}) +
            ruleReportText("Don't cast primitive datatypes to lower precision",
                           "Possible Violation", "55",
                           {{"Test.java:5", "A", "Don't cast int \"z\""}}) +
            ruleReportText("Don't use the negation operator frequently", "Informational", "62",
                           {{"Test.java:8", "A", "Don't use the negation operator a lot"},
                            {"Test.java:18", "A", "Don't use the negation operator a lot"}}));
}

// The chains' operands are listed with stacks of their own: the target at
// the bottom of the first chain and the numbers at the top of the second
// are found without a frame per operand.
TEST_F(RuleHarness, Rules44And64ReadLongChainsWithoutRecursion) {
    std::string first = "s = s";
    std::string second = "s = \"a\" + 1 + 2";
    for (int i = 0; i < 200000; ++i) {
        first += " + \"b\"";
        second += " + t";
    }
    const std::string source = "class A {\n"
                               "  String s, t;\n"
                               "  void f() {\n"
                               "    " +
                               first + ";\n    " + second +
                               ";\n"
                               "  }\n"
                               "}\n";
    // Checked as the host checks, on its 512 MB stack: parsing and
    // resolving a chain this long need it, the two rules must not.
    std::string plus, mixed;
    ASSERT_TRUE(runOnStack(std::size_t(512) << 20, [&] {
        plus = report<Rule65Visitor>(source);
        mixed = report<Rule85Visitor>(source);
    }));
    EXPECT_EQ(plus,
              ruleReportText("Use abbreviated assignment operator", "Informational", "44",
                             {{"Test.java:4", "A", "Use the abbreviated assignment operator +="}}));
    ASSERT_TRUE(parsed) << parserOutput;
    EXPECT_EQ(mixed,
              ruleReportText("Don't confuse + operator for String concatenation", "Violation", "64",
                             {{"Test.java:5", "A",
                               "Do not use mathematical \"+\" operations meshed with string "
                               "concatenation"}}));
}

} // namespace
