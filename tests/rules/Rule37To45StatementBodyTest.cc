// Rules 37, 38, 39, 42, 43 and 45: the bodies of for and if statements.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule53Visitor.h"
#include "rules/Rule54Visitor.h"
#include "rules/Rule60Visitor.h"
#include "rules/Rule63Visitor.h"
#include "rules/Rule64Visitor.h"
#include "rules/Rule66Visitor.h"

namespace {

// A source in Test.java whose class A has the method void f(boolean c,
// boolean d) with the given body, which starts on line 3.
std::vector<JavaSource> inMethod(const std::string& body) {
    return {{"Test.java", "class A {\n"
                          "  void x() {}\n"
                          "  void f(boolean c, boolean d) {\n" +
                              body + "  }\n}\n"}};
}

// ---------------------------------------------------------------- rule 37

const char* const needsBlock = "Provide a block: \"for ( ... ) { statement(s) }\"";

// A for is reported at its own line when its body is anything but a block, the empty statement
// included. The walk stops at the outer for: in the last example of the first case the inner "for
// (;;) x();" has no block either but carries no marker, and the same holds for one inside a block.
// A while without a block is no concern of this rule.
TEST_F(RuleCaseHarness, Rule37ReportsForStatementsWithoutBlock) {
    // The first literal is wrapped in std::string where a message constant follows it, since two
    // plain character pointers cannot be added.
    const RuleCase cases[] = {
        {"bodies that are not blocks, at the for statement",
         inMethod(std::string("    for (;;) x(); // expect [A] ") + needsBlock +
                  "\n"
                  "    for (int i = 0; i < 2; i++) ; // expect [A] " +
                  needsBlock +
                  "\n"
                  "    for (;;) // expect [A] " +
                  needsBlock +
                  "\n"
                  "      for (;;) x();\n"),
         {}},
        {"blocks, and a for statement inside a for statement's block",
         inMethod("    for (;;) { x(); }\n"
                  "    for (;;) {}\n"
                  "    for (;;) { for (;;) x(); }\n"
                  "    while (c) x();\n"),
         {}},
        {"a for statement in a local class's method is not walked",
         inMethod("    for (;;) { class L { void g() { for (;;) x(); } } }\n"),
         {}},
    };
    expectReports<Rule53Visitor>(cases, "Each for stmt should have a block", "Possible Violation",
                                 "37");
}

// ---------------------------------------------------------------- rule 38

const char* const dangling = "Possible confusion: which \"if\" does the \"else\" belong to?";

// The report needs an if that has an else of its own and whose then branch is directly another if.
// Java gives an else to the nearest open if, so in "if (c) if (d) x(); else x(); else x();" the
// first else goes to d and the second to c, and only c is reported. With a single else, c has none
// and nothing is expected.
TEST_F(RuleCaseHarness, Rule38ReportsDanglingElse) {
    const RuleCase cases[] = {
        {"an else after an inner if, once at the outer if",
         inMethod(std::string("    if (c) if (d) x(); else x(); else x(); // expect [A] ") +
                  dangling +
                  "\n"
                  "    if (c) // expect [A] " +
                  dangling +
                  "\n"
                  "      if (d) x(); else x();\n"
                  "    else x();\n"),
         {}},
        {"the else belongs to the inner if, or the inner if stands in a block",
         inMethod("    if (c) if (d) x(); else x();\n"
                  "    if (c) { if (d) x(); } else x();\n"
                  "    if (c) x(); else if (d) x(); else x();\n"),
         {}},
        {"inner if statements of both branches, and of blocks, are examined",
         inMethod(std::string("    if (c) x(); else if (c) if (d) x(); else x(); else x(); // "
                              "expect [A] ") +
                  dangling +
                  "\n"
                  "    while (c) { if (c) if (d) x(); else x(); else x(); } // expect [A] " +
                  dangling + "\n"),
         {}},
    };
    // The third case keeps the walk honest: the offending if may stand in an else branch or in a
    // while block, and is still found once.
    expectReports<Rule54Visitor>(cases, "Avoid dangling else statements", "Possible Violation",
                                 "38");
}

// ---------------------------------------------------------------- rule 39

const char* const emptyFor = "Consider providing a body for the for statement";

// The report stands at the for keyword even when the lone semicolon is on the next line. Only the
// empty statement counts, so "{}" is accepted. A for inside another for is left out whether or not
// a block lies between them, and an empty while is not this rule's business.
TEST_F(RuleCaseHarness, Rule39ReportsForStatementsWithEmptyBody) {
    const RuleCase cases[] = {
        {"the empty statement as body, at the for statement",
         inMethod(std::string("    int i;\n"
                              "    for (i = 0; i < 2; i++); // expect [A] ") +
                  emptyFor +
                  "\n"
                  "    for (;;) // expect [A] " +
                  emptyFor + "\n      ;\n"),
         {}},
        {"an empty block is a body; a for inside a for is not examined",
         inMethod("    for (;;) {}\n"
                  "    for (;;) { for (;;); }\n"
                  "    for (;;) for (;;);\n"
                  "    while (c);\n"),
         {}},
    };
    // The description ends in a space, and the expected text carries it too.
    expectReports<Rule60Visitor>(cases, "Avoid for-statements with empty body ",
                                 "Possible Violation", "39");
}

// ---------------------------------------------------------------- rule 42

const char* const noThen = "Consider providing a body for the if statement";
// Expected at the else branch itself, and only when the then branch has content.
const char* const emptyElse = "Provide a body for the if-else statement, or remove it";
// Expected at the if statement when the then branch is empty and an else follows. It takes the
// place of the other two messages, so "if (c) ; else ;" gives this one report although both
// branches are empty.
const char* const changeLogic =
    "Change logic of if expression and move else statement into if statement";

// The else branches that each then branch below meets, one if statement a
// line: none, the empty statement, an empty block, an expression, a walked
// loop, a jump and a statement that ends the examination.
std::string withEachElse(const std::string& then, const std::string& none, const std::string& empty,
                         const std::string& nonEmpty, const std::string& other) {
    // The then branch must fit on one line, because each if takes one line and its marker has to
    // share it.
    const std::string prefix = "    if (c) " + then;
    // An empty text means that no report is expected on that line. A marker runs to the end of its
    // line, so it has to come after the else branch.
    auto marked = [](const std::string& text) {
        return text.empty() ? std::string() : " // expect [A] " + text;
    };
    // Ten if statements come out: one without an else, two with an empty else, five with a
    // non-empty one and two whose else ends the examination. The lines need only parse. With
    // "return;" as the then branch, the line with "else return;" makes the following ones
    // unreachable, which a Java compiler would reject.
    return prefix + marked(none) + "\n" +                                   //
           prefix + " else ;" + marked(empty) + "\n" +                      //
           prefix + " else {}" + marked(empty) + "\n" +                     //
           prefix + " else x();" + marked(nonEmpty) + "\n" +                //
           prefix + " else { x(); }" + marked(nonEmpty) + "\n" +            //
           prefix + " else while (d) x();" + marked(nonEmpty) + "\n" +      //
           prefix + " else return;" + marked(nonEmpty) + "\n" +             //
           prefix + " else switch (1) {}" + marked(nonEmpty) + "\n" +       //
           prefix + " else synchronized (this) {}" + marked(other) + "\n" + //
           prefix + " else l: x();" + marked(other) + "\n";
}

// Fourteen then branches meet ten endings each, which makes 140 if statements. In the "if" row the
// appended else binds to the inner "if (d) x();", not to the outer if, so the reports come from
// examining the inner statement; the outer one has no else there. The labelled and synchronized
// rows expect nothing at all, not even for an empty else, since such a then branch ends the
// examination.
TEST_F(RuleCaseHarness, Rule42ClassifiesEveryCombinationOfBranches) {
    // Every then branch against every else branch.
    const RuleCase cases[] = {
        {"empty statement", inMethod(withEachElse(";", noThen, changeLogic, changeLogic, "")), {}},
        {"empty block", inMethod(withEachElse("{}", noThen, changeLogic, changeLogic, "")), {}},
        {"expression", inMethod(withEachElse("x();", "", emptyElse, "", "")), {}},
        {"block", inMethod(withEachElse("{ x(); }", "", emptyElse, "", "")), {}},
        {"do-while", inMethod(withEachElse("do x(); while (d);", "", emptyElse, "", "")), {}},
        {"for", inMethod(withEachElse("for (;;) x();", "", emptyElse, "", "")), {}},
        {"try", inMethod(withEachElse("try { x(); } finally {}", "", emptyElse, "", "")), {}},
        {"if", inMethod(withEachElse("if (d) x();", "", emptyElse, "", "")), {}},
        {"while", inMethod(withEachElse("while (d) x();", "", emptyElse, "", "")), {}},
        {"return", inMethod(withEachElse("return;", "", emptyElse, "", "")), {}},
        {"throw", inMethod(withEachElse("throw null;", "", emptyElse, "", "")), {}},
        {"switch", inMethod(withEachElse("switch (1) {}", "", emptyElse, "", "")), {}},
        {"labelled", inMethod(withEachElse("l: x();", "", "", "", "")), {}},
        {"synchronized", inMethod(withEachElse("synchronized (this) {}", "", "", "", "")), {}},
    };
    expectReports<Rule63Visitor>(cases, "Avoid if-statements with empty body ",
                                 "Possible Violation", "42");
}

// Where two markers share a line they stand in report order. For "if (c) if (d) ; else x(); else
// {}" the inner if gives the change-logic message first, then the outer one gives the empty-else
// message. An if inside a for or try branch is reached even through that statement's block,
// including a catch block, but one inside a plain block branch or behind a label is not. A
// documentation comment does not fill a block, while one call beside it does.
TEST_F(RuleCaseHarness, Rule42ReportsWhereTheBranchStandsAndWalksOnlyLoopsTriesAndIfs) {
    const RuleCase cases[] = {
        {"positions: the then statement, the else statement, the if statement",
         inMethod(std::string("    if (c)\n"
                              "      ; // expect [A] ") +
                  noThen +
                  "\n"
                  "    if (c) x();\n"
                  "    else\n"
                  "    { // expect [A] " +
                  emptyElse +
                  "\n"
                  "    }\n"
                  "    if (c) // expect [A] " +
                  changeLogic +
                  "\n"
                  "      ;\n"
                  "    else x();\n"),
         {}},
        {"an if in a walked branch is examined before the outer one",
         inMethod(std::string("    if (c) if (d) ; else x(); else {} /* expect [A] ") +
                  changeLogic + " */ /* expect [A] " + emptyElse +
                  " */\n"
                  "    if (c) for (;;) { if (d) ; } // expect [A] " +
                  noThen +
                  "\n"
                  "    if (c) try { if (d) {} } catch (Exception e) { if (d) ; } /* expect [A] " +
                  noThen + " */ /* expect [A] " + noThen + " */\n"),
         {}},
        {"a block that holds documentation comments alone is empty",
         inMethod(std::string("    if (c) { /** later */ } // expect [A] ") + noThen +
                  "\n"
                  "    if (c) { /** later */ } else x(); // expect [A] " +
                  changeLogic +
                  "\n"
                  "    if (c) x(); else { /** none */ /** yet */ } // expect [A] " +
                  emptyElse +
                  "\n"
                  "    if (c) { /** then */ x(); } else { x(); /** done */ }\n"),
         {}},
        {"an if inside a block branch is not examined",
         inMethod("    if (c) { if (d) ; } else { if (d) ; else {} }\n"
                  "    if (c) l: if (d) ; else x();\n"),
         {}},
        {"a method called from an initializer block is examined once, where declared",
         {{"Test.java", "class A {\n"
                        "  { check(true); }\n"
                        "  void check(boolean c) {\n"
                        "    if (c) ; // expect [A] Consider providing a body for the if "
                        "statement\n"
                        "  }\n"
                        "}\n"}},
         {}},
    };
    // In the last case check(true) is called from an initializer block, and following that call as
    // well as the declaration would give the same report twice.
    expectReports<Rule63Visitor>(cases, "Avoid if-statements with empty body ",
                                 "Possible Violation", "42");
}

// ---------------------------------------------------------------- rule 43

const char* const emptyElseStatement = "Consider providing a body for the if-else statement";

// Only the lone semicolon counts here, and the report stands at the if, not at the else as in rule
// 42. An else with an empty block is left to rule 42. An if nested in another if is skipped with
// or without a block between them, while one in a while body is examined.
TEST_F(RuleCaseHarness, Rule43ReportsTheEmptyStatementAsElseBranch) {
    const RuleCase cases[] = {
        {"the empty statement, at the if statement",
         inMethod(std::string("    if (c) x(); else ; // expect [A] ") + emptyElseStatement +
                  "\n"
                  "    if (c) // expect [A] " +
                  emptyElseStatement +
                  "\n"
                  "      x();\n"
                  "    else\n"
                  "      ;\n"),
         {}},
        {"an empty block, no else, and if statements inside an if are not examined",
         inMethod("    if (c) x(); else {}\n"
                  "    if (c) ;\n"
                  "    if (c) if (d) x(); else ;\n"
                  "    if (c) x(); else { if (d) x(); else ; }\n"),
         {}},
        {"if statements in loops are",
         inMethod(std::string("    while (c) if (d) x(); else ; // expect [A] ") +
                  emptyElseStatement + "\n"),
         {}},
    };
    // The severity differs from the other rules of these tests: it is Informational, not Possible
    // Violation.
    expectReports<Rule64Visitor>(cases, "Avoid if-statements with empty else body ",
                                 "Informational", "43");
}

// ---------------------------------------------------------------- rule 45

const char* const noCondition = "Condition in \"for\" statement may be missing";

// Only the middle part of the header matters, so "for (; c;)" passes although it has neither
// initialisation nor update. Unlike rules 37 and 39, this one goes on into the body of a for, so
// the outer loop, the one directly inside it and the one below a while are three separate reports.
// In the last case the loop in B must be reported once, under [B], despite the uses of B in A's
// loop.
TEST_F(RuleCaseHarness, Rule45ReportsForStatementsWithoutCondition) {
    const RuleCase cases[] = {
        {"missing conditions, in nested loops too",
         inMethod(std::string("    for (;;) { // expect [A] ") + noCondition +
                  "\n"
                  "      for (int i = 0;; i++) break; // expect [A] " +
                  noCondition +
                  "\n"
                  "      while (c) for (;;) {} // expect [A] " +
                  noCondition +
                  "\n"
                  "    }\n"),
         {}},
        {"loops with a condition",
         inMethod("    for (int i = 0; i < 2; i++) {}\n"
                  "    for (; c;) {}\n"),
         {}},
        {"a class named in a loop body is examined where it is declared",
         {{"Test.java", "class B {\n"
                        "  static int n;\n"
                        "  { for (;;) { break; } } // expect [B] " +
                            std::string(noCondition) +
                            "\n"
                            "}\n"
                            "class A {\n"
                            "  void f() {\n"
                            "    for (int i = 0; i < 2; i++) { B.n++; Object o = B.class; }\n"
                            "  }\n"
                            "}\n"}},
         {}},
    };
    expectReports<Rule66Visitor>(cases, "Provide condition in for-statement", "Possible Violation",
                                 "45");
}

// Classes that extend each other, methods that call each other, a variable
// whose initializer names it and a class whose initializer names the class:
// every rule of this file ends, each report once, where it is declared.
TEST_F(RuleCaseHarness, StatementRulesEndOnCyclicSources) {
    // The cycles are A and B extending each other, f() and g() calling each other, n initialised
    // from A.n, and x from -x. B's initializer also calls f() from outside A. A rule that followed
    // such references without a stop would not return, and one that followed them even once could
    // repeat a report.
    const std::vector<JavaSource> sources = {
        {"Test.java", "class A extends B {\n"
                      "  static int n = A.n;\n"
                      "  { for (;;) { int x = -x; if (x > 0) ; else ; f(); } }\n"
                      "  void f() { g(); for (;;) if (A.n > 0) if (true) g(); else ; else ; }\n"
                      "  void g() { f(); }\n"
                      "}\n"
                      "class B extends A {\n"
                      "  { new A().f(); }\n"
                      "}\n"}};
    // The order of this list is the order of the report text expected below.
    const std::vector<Constructor> rules = {
        &constructRule<Rule53Visitor, false>, &constructRule<Rule54Visitor, false>,
        &constructRule<Rule60Visitor, false>, &constructRule<Rule63Visitor, false>,
        &constructRule<Rule64Visitor, false>, &constructRule<Rule66Visitor, false>};
    // The parse result is read only after reportOf has run. A failed parse prints the parser's
    // output, and the comparison below still runs.
    const std::string report = reportOf(rules, sources);
    EXPECT_TRUE(parsed) << parserOutput;
    // The class is fixed to A because B contains no statement that should be reported.
    auto at = [](int line, const char* text) {
        return std::vector<ExpectedReport>{{"Test.java:" + std::to_string(line), "A", text}};
    };
    EXPECT_EQ(report, ruleReportText("Each for stmt should have a block", "Possible Violation",
                                     "37", at(4, needsBlock)) +
                          ruleReportText("Avoid dangling else statements", "Possible Violation",
                                         "38", at(4, dangling)) +
                          ruleReportText("Avoid if-statements with empty body ",
                                         "Possible Violation", "42", at(3, changeLogic)) +
                          ruleReportText("Avoid if-statements with empty body ",
                                         "Possible Violation", "42", at(4, emptyElse)) +
                          ruleReportText("Avoid if-statements with empty body ",
                                         "Possible Violation", "42", at(4, emptyElse)) +
                          ruleReportText("Avoid if-statements with empty else body ",
                                         "Informational", "43", at(3, emptyElseStatement)) +
                          ruleReportText("Avoid if-statements with empty else body ",
                                         "Informational", "43", at(4, emptyElseStatement)) +
                          ruleReportText("Provide condition in for-statement", "Possible Violation",
                                         "45", at(3, noCondition)) +
                          ruleReportText("Provide condition in for-statement", "Possible Violation",
                                         "45", at(4, noCondition)));
}

} // namespace
