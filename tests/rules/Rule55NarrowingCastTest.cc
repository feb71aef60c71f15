// Rule 55: local variables of a primitive type cast to a type of lower
// precision.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule76Visitor.h"

namespace {

// In the first row each source type has one more reported target than the type before it: 1 for
// byte, 2 for short, 3 for int, 4 for long, 5 for float and 6 for double, 21 in all. Apart from
// the one for (char) b, the messages leave out the target, so several casts of one variable on a
// line need as many equal block comments. The second row holds casts that pass: (byte) c and
// (short) c do, although (char) b is reported, and so does (float) l, which Java counts as a
// widening conversion.
const RuleCase cases[] = {
    {"each source type and the targets of lower precision",
     testJava("class A {\n"
              "  Object o;\n"
              "  void f() {\n"
              "    byte b = 1; short s = 1; int i = 1; long l = 1; float f = 1; double d = 1;\n"
              "    o = \"\" + (char) b; // expect [A] Don't cast byte\"b\" to char\n"
              "    o = \"\" + (byte) s + (char) s; /* expect [A] Don't cast short \"s\" */ /* "
              "expect [A] Don't cast short \"s\" */\n"
              "    o = \"\" + (byte) i + (char) i + (short) i; /* expect [A] Don't cast int "
              "\"i\" */ /* expect [A] Don't cast int \"i\" */ /* expect [A] Don't cast int "
              "\"i\" */\n"
              "    o = \"\" + (byte) l + (char) l; /* expect [A] Don't cast long \"l\" */ /* "
              "expect [A] Don't cast long \"l\" */\n"
              "    o = \"\" + (int) l + (short) l; /* expect [A] Don't cast long \"l\" */ /* "
              "expect [A] Don't cast long \"l\" */\n"
              "    o = \"\" + (byte) f + (char) f + (short) f; /* expect [A] Don't cast float "
              "\"f\" */ /* expect [A] Don't cast float \"f\" */ /* expect [A] Don't cast float "
              "\"f\" */\n"
              "    o = \"\" + (int) f + (long) f; /* expect [A] Don't cast float \"f\" */ /* "
              "expect [A] Don't cast float \"f\" */\n"
              "    o = \"\" + (byte) d + (char) d + (short) d; /* expect [A] Don't cast double "
              "\"d\" */ /* expect [A] Don't cast double \"d\" */ /* expect [A] Don't cast double "
              "\"d\" */\n"
              "    o = \"\" + (int) d + (long) d + (float) d; /* expect [A] Don't cast double "
              "\"d\" */ /* expect [A] Don't cast double \"d\" */ /* expect [A] Don't cast double "
              "\"d\" */\n"
              "  }\n"
              "}\n"),
     {}},
    {"widening casts, char and casts to the same type",
     testJava("class A {\n"
              "  Object o;\n"
              "  void f() {\n"
              "    byte b = 1; short s = 1; int i = 1; long l = 1; float f = 1; double d = 1;\n"
              "    char c = 'c'; boolean t = true;\n"
              "    o = \"\" + (short) b + (int) b + (long) b + (float) b + (double) b + (byte) b;\n"
              "    o = \"\" + (int) s + (long) s + (float) s + (double) s + (short) s;\n"
              "    o = \"\" + (long) i + (float) i + (double) i + (int) i;\n"
              "    o = \"\" + (float) l + (double) l + (long) l;\n"
              "    o = \"\" + (double) f + (float) f + (double) d;\n"
              "    o = \"\" + (byte) c + (short) c + (int) c + (boolean) t;\n"
              "  }\n"
              "}\n"),
     {}},
    {"only local variables; other operands are walked through",
     testJava("class A {\n"
              "  int field;\n"
              "  int f(int p, double d) {\n"
              "    double x = d;\n"
              "    field = (byte) p + (byte) field + (byte) (x * 2.5);\n"
              "    field = (int) (x * (float) x); // expect [A] Don't cast double \"x\"\n"
              "    return (short) x; // expect [A] Don't cast double \"x\"\n"
              "  }\n"
              "}\n"),
     {}},
    {"a cast in an initializer: the statement last met, else its declaration",
     testJava("class A {\n"
              "  int n;\n"
              "  void f() {\n"
              "    int i = 300;\n"
              "    byte b = (byte) i;\n"
              "    short s = (short) i;\n"
              "    n = 0;\n"
              "\n"
              "    char c = (char) i;\n"
              "  }\n"
              "}\n"),
     {{"Test.java:5", "A", "Don't cast int \"i\""},
      {"Test.java:6", "A", "Don't cast int \"i\""},
      {"Test.java:7", "A", "Don't cast int \"i\""}}},
};

// In the third row p and field are cast without a report, being a parameter and a field. (byte) (x
// * 2.5) passes because its operand is an expression and not a variable. The walk still goes on
// below such a cast: in (int) (x * (float) x) the inner cast of the double x gives the one report
// of that line.
TEST_F(RuleCaseHarness, Rule55ReportsNarrowingCastsOfLocals) {
    expectReports<Rule76Visitor>(cases, "Don't cast primitive datatypes to lower precision",
                                 "Possible Violation", "55");
}

} // namespace
