// Rule 31: static fields without an initializer that no static initializer
// block of their class names, over small sources.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule34Visitor.h"

namespace {

// In the second row the block holds "b = a; foo(c); init(); e++;". That covers b as a target, c as
// an argument, d through the body of init, and e by the increment. The field a is only read on the
// right, and its assignment in later() does not count because the block never calls that method,
// so a is the one report. A class without a static block, such as NoBlock, expects none at all.
const RuleCase rule31Cases[] = {
    {"a field the block leaves alone, at the field",
     testJava("class A {\n"
              "  static int a; // expect [A] Static variable \"a\" not initialized by static "
              "initializer\n"
              "  static int set;\n"
              "  static final int K = 3;\n"
              "  int instance;\n"
              "  static {\n"
              "    set = 1;\n"
              "  }\n"
              "}\n"
              "class NoBlock {\n"
              "  static int free;\n"
              "}\n"),
     {}},
    {"only what the block names counts, not a read on the right of an assignment",
     testJava("class A {\n"
              "  static int a, b; // expect [A] Static variable \"a\" not initialized by static "
              "initializer\n"
              "  static int c, d, e;\n"
              "  static void foo(int k) { }\n"
              "  static void init() { d = 4; }\n"
              "  static {\n"
              "    b = a;\n"
              "    foo(c);\n"
              "    init();\n"
              "    e++;\n"
              "  }\n"
              "  void later() { a = 1; }\n"
              "}\n"),
     {}},
    {"several blocks run as one: a field is reported once, when none names it",
     testJava("class A {\n"
              "  static int a; // expect [A] Static variable \"a\" not initialized by static "
              "initializer\n"
              "  static int b;\n"
              "  static { }\n"
              "  static { b = 2; }\n"
              "}\n"),
     {}},
    {"a field named through the class's own name counts, through another's not",
     testJava("class B {\n"
              "  static int w;\n"
              "}\n"
              "class A {\n"
              "  static int x, y, z;\n"
              "  static int w; // expect [A] Static variable \"w\" not initialized by static "
              "initializer\n"
              "  static void init() { y = 2; }\n"
              "  static {\n"
              "    A.x = 1;\n"
              "    A.init();\n"
              "    A.z++;\n"
              "    B.w = 3;\n"
              "  }\n"
              "}\n"),
     {}},
    {"member classes are not examined; inherited fields are not the class's own",
     testJava("class B {\n"
              "  static int s;\n"
              "}\n"
              "class A extends B {\n"
              "  static int t;\n"
              "  static class M {\n"
              "    static int m;\n"
              "    static { }\n"
              "  }\n"
              "  { use(s); }\n"
              "  static void use(int k) { }\n"
              "  static { t = 1; }\n"
              "}\n"),
     {}},
};

TEST_F(RuleHarness, Rule31ReportsStaticFieldsNoStaticInitializerNames) {
    for (const RuleCase& c : rule31Cases) {
        // Names the row in a failure, as one test runs through all of them.
        SCOPED_TRACE(c.name);
        // Rule34Visitor gives item 31. The heading is compared letter for letter, so its spelling
        // here has to stay equal to what the visitor prints.
        EXPECT_EQ(
            report<Rule34Visitor>(c.sources),
            ruleReportText("Explicitely initialize all static variables", "Violation", "31", c));
        // A row such as the last one expects no report, so an empty text alone would not show that
        // its classes were parsed and examined.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

} // namespace
