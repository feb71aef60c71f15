// User rules over small Java files: what each component, query, client and
// template reports, in the plain rule layout. {dir} in an expected report
// is the directory the sources are written to.
#include "tests/userrules/UserRuleHarness.h"

using namespace rulewriter;

namespace {

const std::string methods = "class Test {\n"                                 // 1
                            "    private int count = 3;\n"                   // 2
                            "    protected static final int LIMIT = 12;\n"   // 3
                            "    public void run(int n) {\n"                 // 4
                            "        if (n > 2) {\n"                         // 5
                            "            count = n;\n"                       // 6
                            "        } else\n"                               // 7
                            "            n = 1;\n"                           // 8
                            "        if (n == 0)\n"                          // 9
                            "            return;\n"                          // 10
                            "    }\n"                                        // 11
                            "    static void rest() {\n"                     // 12
                            "        outer: while (true) { break outer; }\n" // 13
                            "    }\n"                                        // 14
                            "    class Inner {\n"                            // 15
                            "        void f() { if (true) { } }\n"           // 16
                            "    }\n"                                        // 17
                            "}\n";

// Chosen for its counts. Leaf has three ancestors (Middle, Base and Object), Middle two and Base
// one, so a test for exactly 3 picks Leaf alone. Leaf reaches three interfaces, I1 and I2 directly
// and I0 through I1, while Middle reaches only I2, so "more than two" again picks Leaf alone. Only
// Middle names Base in its own extends clause; Leaf gets there through Middle. Another class or
// interface in a chain changes these numbers. The cases over this text expect reports with no line
// number.
const std::string hierarchy = "interface I0 { }\n"                                 // 1
                              "interface I1 extends I0 { }\n"                      // 2
                              "interface I2 { }\n"                                 // 3
                              "class Base { }\n"                                   // 4
                              "class Middle extends Base implements I2 { }\n"      // 5
                              "class Leaf extends Middle implements I1, I2 { }\n"; // 6

// An if statement with the template.
std::string ifRule(const std::string& text, const std::string& item = "U1") {
    // With no queries and no guard, every if in the sources reports the text once. The rule
    // builder puts the item into the "id" and "Hdr" headers, so a case with two rules can tell
    // their reports apart by it, as with "A" and "B". Since "all" is left off, the node record is
    // written as version 5.
    return rule(node({.kinds = {"if"}, .action = output(text)}), item);
}

// The test is strict: with limit 0 the constants 2 and 1 pass, and the 0 in "n == 0" does not. The
// name x carries no meaning, as an expression with a single variable gets the tested value
// whatever the name; other cases use v and c. The result is a complete expression record with its
// leading number, name and root flag, ready for number(), so it cannot serve as an operand of
// binary().
std::string greaterThan(double limit) {
    return expression(binary("GT", variable("x"), constant(limit)));
}

// The property is written twice on purpose: once inside the number component and once after it, as
// the query's own property. The collector has neither action nor guard, so it reports nothing
// itself and only decides whether the node query it is the third part of holds. With limit 2,
// Leaf's three interfaces are enough; with limit 0, a single match is.
std::string countAbove(double limit) {
    return collector({{number("count", greaterThan(limit)), "count"}});
}

// Kind names that together select every kind.
const std::vector<std::string> everyKind = {"expressions", "statements", "types",   "declarations",
                                            "constants",   "zzz",        "packages"};

// Queries on "context" nested the given number of levels, each level over
// every kind, the innermost selecting the kinds given.
std::string contextNested(int levels, const std::vector<std::string>& innermost) {
    // This record is the first level and has no queries of its own, so the nesting ends here. For
    // a levels value of 1 or less it is the whole result.
    std::string inner = node({.kinds = innermost, .property = "context"});
    // The record is built from the inside out: each turn puts the one so far into the query list
    // of a new node. Counting starts at 1 because the innermost record is already a level, so 12
    // levels take 11 turns. The new record is complete before it replaces the old one, so using
    // inner on both sides is sound. Each turn adds the same number of bytes, so the depth can grow
    // without the rule file growing out of hand.
    for (int i = 1; i < levels; ++i)
        inner = node({.kinds = everyKind, .property = "context", .queries = {{inner, "context"}}});
    // The caller has to pair this record with the property "context" in its own query, as the loop
    // does between levels. With 12 levels and "class" innermost, the if in the deep case is not
    // reported although it stands in a class, because without "all" every level tests just one
    // node. With every kind innermost it is reported.
    return inner;
}

// An initializer block and a method, with if statements inside and outside
// loops.
const std::string loops = "class Test {\n"                                                  // 1
                          "    int a;\n"                                                    // 2
                          "    { for (;;) { if (a > 0) break; } }\n"                        // 3
                          "    void f() {\n"                                                // 4
                          "        if (a > 1) { }\n"                                        // 5
                          "        while (a < 3) { if (a == 2) a++; }\n"                    // 6
                          "        do { for (;;) { if (a == 3) break; } } while (a > 0);\n" // 7
                          "    }\n"                                                         // 8
                          "}\n";

// Queries over every enclosing node nested the given number of levels, the
// outer ones over every kind, the innermost selecting the kinds given.
std::string enclosedBy(int levels, const std::vector<std::string>& innermost) {
    // Setting "all" does more than set a flag: node() then writes version 6, which has one more
    // byte for the flag ahead of the third part, where version 5 goes straight on to that part.
    // This is the only level that restricts the kinds, so it decides what the whole nest looks
    // for.
    std::string inner = node({.kinds = innermost, .property = "context", .all = true});
    // Five levels take four turns, each with "all" set again, since a record does not pass the
    // setting on to the ones around or inside it. The levels added here accept every kind and
    // report nothing, so they add depth without narrowing the answer.
    for (int i = 1; i < levels; ++i)
        inner = node({.kinds = everyKind,
                      .property = "context",
                      .queries = {{inner, "context"}},
                      .all = true});
    return inner;
}

// One run of the rules over some sources, with the exact report it must give. The table fills the
// members by position, so their order here has to match the order of the braces in cases().
struct Case {
    // Serves as the test's name and as the file name of the case's seeds. GoogleTest wants such
    // names unique and made of letters and digits, and a renamed case needs its seed files under
    // the new name too.
    std::string name;
    // Rule files as raw bytes, zero bytes included, loaded in this order into one enforcer. The
    // order shows in the report: where two rules report on the same node, the one loaded last
    // comes first.
    std::vector<std::string> rules;
    // All of a case's files are parsed together, then checked one after another with the rules
    // prepared anew for each. So counts do not run on between files: three ifs in Test.java and
    // one in One.java give a single report for "more than one", not a total of four.
    std::vector<JavaFile> files;
    // Compared as a whole, so order, blank lines and repeats all count. Empty means that the rules
    // must load and report nothing. Template results are spelled out literally: "$$5" becomes
    // "$5", a path that leads nowhere becomes "null", as does the lone "$" at the end, and a
    // property that is itself a node shows as nothing between its brackets.
    std::string expected;
};

// GoogleTest finds this function through the namespace of Case, so it has to stay in the same one.
// Without it a failing test would print the parameter as a dump of the object's bytes instead of
// the case's name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A line of -1 is unknown, and shows as nothing.
std::string line(int number, const std::string& className, const std::string& text,
                 const std::string& item = "U1") {
    // Gives the same layout as the harness's reported(), but can leave the line out: -1 yields
    // "[Test.java:] User rule U1". The file name is fixed, and the headers are those of the
    // writer's usual rule, so cases with other headers spell out their report by hand. Each result
    // ends in an empty line, so several join with + in the order they are expected.
    return "[Test.java:" + (number < 0 ? "" : std::to_string(number)) + "] User rule " + item +
           "\n   Violation: RuleVexor item " + item + " in class " + className + "\n   " + text +
           "\n\n";
}

// Builds the table afresh on each call. The report tests and the seed test both draw on it, so the
// rules that are run and the rules kept as seeds cannot drift apart.
std::vector<Case> cases() {
    // Named fields must follow the order of NodeSpec and RuleSpec, as C++ demands: kinds,
    // property, queries, action, guard, third, all. Leaving out kinds has two meanings: in a query
    // it asks that there be no node, as with a missing else, while at the root it selects nothing.
    // Variable names ignore case, so "x > 1 and X < 10" tests one value and of 2, 1 and 0 accepts
    // only 2. With two different variables both stay 0, so x + y = 0 holds even for the constant
    // 7.
    return {
        {"EveryIfWithItsLineAndFile",
         {ifRule("Line $line in $filename")},
         {{"Test.java", methods}},
         line(5, "Test", "Line 5 in {dir}/Test.java") +
             line(9, "Test", "Line 9 in {dir}/Test.java") +
             line(16, "Test", "Line 16 in {dir}/Test.java")},
        {"KindNamesInAnyCase",
         {rule(node({.kinds = {"If"}, .action = output("if")}))},
         {{"Test.java", methods}},
         line(5, "Test", "if") + line(9, "Test", "if") + line(16, "Test", "if")},
        {"StringQueryWithPattern",
         {rule(node({.kinds = {"member function"},
                     .queries = {{text("name", "^r"), "name"}},
                     .action = output("method $name.foo")}))},
         {{"Test.java", methods}},
         line(4, "Test", "method run") + line(12, "Test", "method rest")},
        {"StringQueryWithoutPatternTestsPresence",
         {rule(node({.kinds = {"break", "continue"},
                     .queries = {{text("label", "", true), "label"}},
                     .action = output("to $label")}))},
         {{"Test.java", methods}},
         line(13, "Test", "to outer")},
        {"StringQueryWithoutPatternFlagOffTestsAbsence",
         {rule(node({.kinds = {"member function"},
                     .queries = {{text("name", "", false), "name"}},
                     .action = output("no name")}))},
         {{"Test.java", methods}},
         ""},
        {"BooleanQuery",
         {rule(node({.kinds = {"member variable"},
                     .queries = {{truth("isstatic", true), "isstatic"}},
                     .action = output("$name is static: $isstatic")}))},
         {{"Test.java", methods}},
         line(3, "Test", "LIMIT is static: true")},
        {"NumberQueryWithItsVariable",
         {rule(node({.kinds = {"int constant"},
                     .queries = {{number("value", greaterThan(0)), "value"}},
                     .action = output("$representation")}))},
         {{"Test.java", methods}},
         line(5, "Test", "2") + line(8, "Test", "1")},
        {"NumberQueryUsingItsVariableTwice",
         {rule(node(
             {.kinds = {"int constant"},
              .queries = {{number("value",
                                  expression(binary("And", binary("GT", variable("x"), constant(1)),
                                                    binary("LT", variable("X"), constant(10))))),
                           "value"}},
              .action = output("$value")}))},
         {{"Test.java", methods}},
         line(5, "Test", "2")},
        {"NumberQueryWithTwoVariablesKeepsThemAtZero",
         {rule(node(
             {.kinds = {"int constant"},
              .queries = {{number("value", expression(binary(
                                               "EQ", binary("Sum", variable("x"), variable("y")),
                                               constant(0)))),
                           "value"}},
              .action = output("$value")}))},
         {{"Test.java", "class Test { void f() { int a = 7; } }\n"}},
         line(1, "Test", "7")},
        {"EmptyNumberExpressionHoldsForNoValidValue",
         {rule(node({.kinds = {"if"},
                     .queries = {{number("line", expression(std::nullopt)), "line"}},
                     .action = output("never")}))},
         {{"Test.java", methods}},
         ""},
        {"ChoiceQueryOnPermission",
         {rule(node({.kinds = {"member variable", "member function"},
                     .queries = {{choice("permission", {"Protected", "package"}), "permission"}},
                     .action = output("$name is $permission")}))},
         {{"Test.java", methods}},
         line(3, "Test", "LIMIT is protected") + line(12, "Test", "rest is package") +
             line(16, "Test", "f is package")},
        {"NodeQueryWithoutKindsHoldsWhenThereIsNoNode",
         {rule(node({.kinds = {"if"},
                     .queries = {{node({.property = "else"}), "else"}},
                     .action = output("no else")}))},
         {{"Test.java", methods}},
         line(9, "Test", "no else") + line(16, "Test", "no else")},
        {"NodeQueryWithKinds",
         {rule(node({.kinds = {"if"},
                     .queries = {{node({.kinds = {"simple"}, .property = "else"}), "else"}},
                     .action = output("else is an expression")}))},
         {{"Test.java", methods}},
         line(5, "Test", "else is an expression")},
        {"NestedQueriesTestTheNodeTheyReach",
         {rule(node(
             {.kinds = {"if"},
              .queries =
                  {{node({.kinds = {"a==b"},
                          .property = "condition",
                          .queries = {{node({.kinds = {"int constant"},
                                             .property = "right hand side",
                                             .queries = {{number("value", expression(binary(
                                                                              "EQ", variable("v"),
                                                                              constant(0)))),
                                                          "value"}}}),
                                       "right hand side"}}}),
                    "condition"}},
              .action = output("compares with 0")}))},
         {{"Test.java", methods}},
         line(9, "Test", "compares with 0")},
        {"IteratorWithoutAllTestsTheFirstNode",
         {rule(node({.kinds = {"class"},
                     .queries = {{node({.kinds = {"class"},
                                        .property = "extends",
                                        .queries = {{text("name", "^Base$"), "name"}}}),
                                  "extends"}},
                     .action = output("$name extends Base directly")}))},
         {{"Test.java", hierarchy}},
         line(-1, "Middle", "Middle extends Base directly")},
        {"IteratorWithAllCountsThroughItsCollector",
         {rule(node({.kinds = {"class"},
                     .queries = {{node({.kinds = {"interface"},
                                        .property = "implements",
                                        .third = countAbove(2),
                                        .all = true}),
                                  "implements"}},
                     .action = output("$name implements more than two")}))},
         {{"Test.java", hierarchy}},
         line(-1, "Leaf", "Leaf implements more than two")},
        {"SuperClassChainEndsAtObject",
         {rule(node({.kinds = {"class"},
                     .queries = {{node({.kinds = {"class", "zzz"},
                                        .property = "extends",
                                        .third = collector(
                                            {{number("count", expression(binary("EQ", variable("c"),
                                                                                constant(3)))),
                                              "count"}}),
                                        .all = true}),
                                  "extends"}},
                     .action = output("$name has three ancestors")}))},
         {{"Test.java", hierarchy}},
         line(-1, "Leaf", "Leaf has three ancestors")},
        {"CyclicHierarchiesEnd",
         {rule(node(
              {.kinds = {"class", "interface"},
               .queries = {{node({.kinds = {"class", "interface"},
                                  .property = "extends",
                                  .third = collector({{number("count", greaterThan(0)), "count"}},
                                                     output("$count")),
                                  .all = true}),
                            "extends"}}})),
          rule(node(
              {.kinds = {"class"},
               .queries = {{node({.kinds = {"interface"},
                                  .property = "implements",
                                  .third = collector({{number("count", greaterThan(0)), "count"}},
                                                     output("$count")),
                                  .all = true}),
                            "implements"}}}))},
         {{"Test.java", "class A extends B { }\n"
                        "class B extends A { }\n"
                        "interface I extends J { }\n"
                        "interface J extends I, K { }\n"
                        "interface K { }\n"
                        "class C implements I, K { }\n"}},
         // A: B, A. B: A, B. I: J, I, K. J: I, J, K. C: I, J, K.
         line(-1, "A", "2") + line(-1, "B", "2") + line(-1, "I", "3") + line(-1, "J", "3") +
             line(-1, "C", "3")},
        {"CollectorOfTheRootFlushesAtTheEndOfEachFile",
         {rule(node({.kinds = {"if"},
                     .third = collector({{number("count", greaterThan(1)), "count"}},
                                        output("$count ifs in $filename"))}))},
         {{"Test.java", methods}, {"One.java", "class One { void f() { if (true) { } } }\n"}},
         "[Test.java:] User rule U1\n   Violation: RuleVexor item U1 in class "
         "<UNKNOWN:class>\n   3 ifs in null\n\n"},
        {"GuardThatIsACollectorFailsEveryMatch",
         {rule(node({.kinds = {"if"},
                     .action = output("not shown"),
                     .guard = collector({}, output("nor this"))}))},
         {{"Test.java", methods}},
         ""},
        {"OutputGuardReportsBeforeTheAction",
         {rule(node({.kinds = {"return"}, .action = output("action"), .guard = output("guard")}))},
         {{"Test.java", methods}},
         line(10, "Test", "guard") + line(10, "Test", "action")},
        {"TemplatePaths",
         {rule(node({.kinds = {"if"},
                     .queries = {{node({.kinds = {"a==b"}, .property = "condition"}), "condition"}},
                     .action = output("$$5 $condition.left hand side, [$then] [$condition] "
                                      "$condition.type.name $nothing.x, $name.x $")}))},
         {{"Test.java", methods}},
         line(9, "Test", "$5 null hand side, [] [] null null, null null")},
        {"TemplateOfAFieldAndItsType",
         {rule(node({.kinds = {"member variable"},
                     .action = output("$name: $type.name, $permission-string, "
                                      "$initializer.line, $Line")}))},
         {{"Test.java", "class Test {\n    protected Test next = null;\n}\n"}},
         line(2, "Test", "next: Test, protected-string, 2, 2")},
        {"InnerClassesReportTheOutermostClass",
         {rule(node({.kinds = {"member function"}, .action = output("$name")}))},
         {{"Test.java", "class Test {\n    class Inner {\n        void f() { }\n    }\n}\n"}},
         line(3, "Test", "f")},
        {"MemberListOfATopLevelClass",
         {rule(node({.kinds = {"zzz"},
                     .queries = {{node({.kinds = {"class"}, .property = "context"}), "context"}},
                     .action = output("a member list")}))},
         {{"Test.java", "class Test {\n    int a;\n}\n"}},
         line(-1, "Test", "a member list") + line(-1, "Test", "a member list")},
        {"AFieldIsOfferedWhereItIsUsed",
         {rule(node({.kinds = {"member variable"},
                     .queries = {{text("name", "^count$"), "name"}},
                     .action = output("$name")}))},
         {{"Test.java", methods}},
         line(2, "Test", "count") + line(2, "Test", "count")},
        {"TheRuleLoadedLastReportsFirst",
         {ifRule("first", "A"), ifRule("second", "B")},
         {{"Test.java", "class Test { void f() {\n if (true) { } } }\n"}},
         line(2, "Test", "second", "B") + line(2, "Test", "first", "A")},
        // Each level's client stands for every kind it was made for, so the
        // rule builds one instance a level, not one per kind and level.
        {"QueriesOverEveryKindNestedDeep",
         {rule(node({.kinds = {"if"},
                     .queries = {{contextNested(12, {"class"}), "context"}},
                     .action = output("if in a class")})),
          rule(node({.kinds = {"if"},
                     .queries = {{contextNested(12, everyKind), "context"}},
                     .action = output("if")}))},
         {{"Test.java", "class Test {\n    void f(int n) {\n        if (n > 0) { }\n    }\n}\n"}},
         line(3, "Test", "if")},
        // Queries over the enclosing nodes nested in one another: the same
        // enclosing nodes at every level, each level's answer kept through
        // the offer. An if reports when a loop encloses it and a method
        // encloses that loop (and so the if).
        {"QueriesOverEveryEnclosingNodeNestedDeep",
         {rule(
             node({.kinds = {"if"},
                   .queries = {{node({.kinds = {"for", "while", "do while"},
                                      .property = "context",
                                      .queries = {{enclosedBy(5, {"member function"}), "context"}},
                                      .third = countAbove(0),
                                      .all = true}),
                                "context"}},
                   .action = output("if in a loop of a method")}))},
         {{"Test.java", loops}},
         line(6, "Test", "if in a loop of a method") + line(7, "Test", "if in a loop of a method")},
        // A nested query that reports runs for every node the outer query
        // tests: here the block and the method around each if.
        {"ReportingQueriesOverEveryEnclosingNodeRunForEachNode",
         {rule(node({.kinds = {"if"},
                     .queries = {{node({.kinds = {"block", "member function"},
                                        .property = "context",
                                        .queries = {{node({.kinds = {"member function"},
                                                           .property = "context",
                                                           .action = output("in $name"),
                                                           .all = true}),
                                                     "context"}},
                                        .all = true}),
                                  "context"}}}))},
         {{"Test.java", "class Test {\n    void f(int a) {\n        if (a > 1) { }\n    }\n}\n"}},
         line(3, "Test", "in f") + line(3, "Test", "in f")},
        // A collector below a node query belongs to each kind the query was
        // made for: each kind's collector counts and reports on its own.
        {"CollectorsOfANodeQueryArePerKind",
         {rule(node(
             {.kinds = {"if", "while"},
              .queries = {{node({.kinds = {"comparison"},
                                 .property = "condition",
                                 .third = collector({{number("count", greaterThan(0)), "count"}},
                                                    output("$count comparisons"))}),
                           "condition"}}}))},
         {{"Test.java", "class Test {\n    void f(int n) {\n        if (n > 0) { }\n"
                        "        if (n == 2) { }\n        while (n < 9) { n++; }\n    }\n}\n"}},
         line(-1, "<UNKNOWN:class>", "2 comparisons") +
             line(-1, "<UNKNOWN:class>", "1 comparisons")},
        {"AKindSelectedTwiceIsOfferedOnce",
         {rule(node({.kinds = {"constants", "int constant"}, .action = output("$value")}))},
         {{"Test.java", "class Test { void f() { int a = 7; } }\n"}},
         line(1, "Test", "7")},
        {"TheSameRuleTwiceReportsTwice",
         {ifRule("if"), ifRule("if")},
         {{"Test.java", "class Test { void f() {\n if (true) { } } }\n"}},
         line(2, "Test", "if") + line(2, "Test", "if")},
        {"RuleFileOfVersionOneHasNoHeaders",
         {rule(RuleSpec{.root = node({.kinds = {"if"}, .action = output("if")}), .version = 1})},
         {{"Test.java", "class Test { void f() {\n if (true) { } } }\n"}},
         "[Test.java:2] <UNKNOWN:error description>\n   <UNKNOWN:severity>: RuleVexor item "
         "<UNKNOWN:item> in class Test\n   if\n\n"},
        {"LaterHeaderWins",
         {rule(RuleSpec{.headers = {{"id", "A"}, {"Hdr", "T"}, {"Sev", "low"}, {"sev", "high"}},
                        .root = node({.kinds = {"if"}, .action = output("if")})})},
         {{"Test.java", "class Test { void f() {\n if (true) { } } }\n"}},
         "[Test.java:2] T\n   high: RuleVexor item A in class Test\n   if\n\n"},
        {"RulesThatSelectNothingLoad",
         {rule(RuleSpec{}), rule(node({.action = output("no kinds")})),
          rule(RuleSpec{.root = node({.kinds = {"if"}, .action = output("x")}), .version = 3})},
         {{"Test.java", methods}},
         ""},
    };
}

// The harness already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base. GoogleTest makes a new
// fixture for each case, which gives each its own source directory and suppress list.
class UserRules : public UserRuleHarness, public testing::WithParamInterface<Case> {};

// Runs once for each entry of cases(): it completes the expected text, then loads the rules,
// parses the files and compares the report.
TEST_P(UserRules, ReportExactlyThis) {
    const Case& c = GetParam();
    // A copy, because the parameter is const and the directory is known only once the fixture
    // exists, long after the expected text was written down.
    std::string expected = c.expected;
    // Replaces every "{dir}", whose length is the 5 below; the case with $filename has three of
    // them. The search goes on from the start of the inserted path, not from behind it, so the
    // loop ends only because the path does not itself contain "{dir}".
    for (std::size_t at = expected.find("{dir}"); at != std::string::npos;
         at = expected.find("{dir}", at))
        expected.replace(at, 5, dir.path());
    // Loading and parsing are checked inside report() with expectations that do not stop the test,
    // so a rule that fails to load shows up along with the difference in the text. This also makes
    // a case with an empty expected report fail when its rule is refused.
    EXPECT_EQ(report(c.rules, c.files), expected);
}

// The prefix is left empty, so a case is addressed as UserRules.ReportExactlyThis/BooleanQuery,
// with its own name in place of an index. ValuesIn copies the entries, so the temporary table may
// go away afterwards.
INSTANTIATE_TEST_SUITE_P(, UserRules, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Needs no fixture, as it only compares bytes and runs no rule. A new case, or any change to the
// writer's output, makes it fail until the seeds are written again; with the environment variable
// of checkSeed set, it writes them and compares nothing.
TEST(RuleSeeds, OfTheRulesThatLoad) {
    // A case's first rule takes the plain case name and later ones add their index:
    // CyclicHierarchiesEnd, then CyclicHierarchiesEnd-1. Reordering the rules within a case
    // therefore changes which seed each is held against, while moving whole cases around in the
    // table changes nothing.
    for (const Case& c : cases())
        for (std::size_t i = 0; i < c.rules.size(); ++i)
            checkSeed(c.name + (i == 0 ? "" : "-" + std::to_string(i)), c.rules[i]);
}

} // namespace
