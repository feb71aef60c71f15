// Rules 1, 2 and 7 over small sources: the exact reports a user sees, and
// close variants that must stay silent.
#include "rules/Rule01Visitor.h"
#include "rules/Rule02Visitor.h"
#include "rules/Rule07Visitor.h"
#include "tests/rules/SourceCases.h"

namespace {

using namespace sourcecases;

// A method of class A whose first line (line 3) is the given declaration,
// followed by int v1 = c ? v0 : v0; up to v40 (on line 43): each use walks
// the used variable's initializer again.
std::string conditionalChain(const std::string& first) {
    std::string text = "class A {\n    void f(boolean c) {\n        " + first + "\n";
    // Every initializer names its predecessor twice, so a walk that starts afresh at each use
    // doubles with each link. From v40 alone it would reach v0 2^40 times, about 10^12, and the
    // test would not finish in any useful time. Forty links are enough to expose such a walk while
    // the source stays small.
    for (int i = 1; i <= 40; ++i) {
        // For i = 1 this gives v0, which the loop does not declare, so first must declare it. Rule
        // 1 passes it with an initializer; rule 2 passes it without one, so that the whole chain
        // rests on a variable that has no value.
        const std::string previous = "v" + std::to_string(i - 1);
        // Both branches name the same variable, which doubles the walk while the text grows by
        // just one line. The condition is the parameter c, so the chain brings in no local
        // variable besides v0 to v40.
        text +=
            "        int v" + std::to_string(i) + " = c ? " + previous + " : " + previous + ";\n";
    }
    return text + "    }\n}\n";
}

// ---------------------------------------------------------------- rule 1

std::string unused(const std::string& variable, const std::string& function) {
    // Reports are compared as exact text, so the quotes and spaces count. The function appears by
    // its bare name, without parentheses or parameters. The class is not part of the message; a
    // case gives it separately, as "A" or, for the anonymous class whose run method declares x, as
    // "1".
    return "Unused variable \"" + variable + "\" in function \"" + function + "\"";
}

const Case rule01Cases[] = {
    {"UnusedVariableAtItsDeclaration",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "    }\n"
     "}\n",
     {{3, "A", unused("x", "f")}}},
    {"UseInAnotherInitializerCounts",
     "class A {\n"
     "    void f() {\n"
     "        int a = 0;\n"
     "        int b = a;\n"
     "    }\n"
     "}\n",
     {{4, "A", unused("b", "f")}}},
    {"ReportedInNameOrder",
     "class A {\n"
     "    void f() {\n"
     "        int z;\n"
     "        int a;\n"
     "    }\n"
     "}\n",
     {{4, "A", unused("a", "f")}, {3, "A", unused("z", "f")}}},
    {"ArrayDimensionsCount",
     "class A {\n"
     "    int[][] f() {\n"
     "        int n = 1, m = 2;\n"
     "        return new int[n][m];\n"
     "    }\n"
     "}\n",
     {}},
    {"ReadsAndWritesCount",
     "class A {\n"
     "    void f() {\n"
     "        int i = 0;\n"
     "        i++;\n"
     "        int j;\n"
     "        j = 1;\n"
     "    }\n"
     "}\n",
     {}},
    {"ConstructorsAndParametersAreNotExamined",
     "class A {\n"
     "    A() {\n"
     "        int x;\n"
     "    }\n"
     "    void f(int p) {\n"
     "    }\n"
     "}\n",
     {}},
    {"SameNameIsOneVariable",
     "class A {\n"
     "    void f() {\n"
     "        { int i; }\n"
     "        { int i = 0; i++; }\n"
     "    }\n"
     "}\n",
     {}},
    {"EachMethodOnItsOwn",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "        g();\n"
     "    }\n"
     "    void g() {\n"
     "        int x = 0;\n"
     "        int y = x;\n"
     "    }\n"
     "}\n",
     {{3, "A", unused("x", "f")}, {8, "A", unused("y", "g")}}},
    {"UsedOnlyInAnAnonymousClass",
     "class A {\n"
     "    Object f() {\n"
     "        final int n = 1;\n"
     "        return new Object() {\n"
     "            public int hashCode() {\n"
     "                return n;\n"
     "            }\n"
     "        };\n"
     "    }\n"
     "}\n",
     {}},
    {"UsedOnlyInALocalClass",
     "class A {\n"
     "    void f() {\n"
     "        final int n = 1;\n"
     "        class L {\n"
     "            int k = n;\n"
     "        }\n"
     "        new L();\n"
     "    }\n"
     "}\n",
     {}},
    {"MethodsOfAnAnonymousClassAreMethods",
     "class A {\n"
     "    Runnable r = new Runnable() {\n"
     "        public void run() {\n"
     "            int x;\n"
     "        }\n"
     "    };\n"
     "}\n",
     {{4, "1", unused("x", "run")}}},
    {"VariablesOfClassesMetInAMethodAreNotItsOwn",
     "class A {\n"
     "    Object f() {\n"
     "        new B();\n"
     "        return new Object() {\n"
     "            { int p; }\n"
     "        };\n"
     "    }\n"
     "}\n"
     "class B {\n"
     "    { int q; }\n"
     "}\n",
     {}},
    {"ClassCreatedInAnInitializerBlockIsCheckedOnce",
     "class A {\n"
     "    {\n"
     "        new B();\n"
     "    }\n"
     "}\n"
     "class B {\n"
     "    void f() {\n"
     "        int x;\n"
     "    }\n"
     "}\n",
     {{8, "B", unused("x", "f")}}},
    {"SelfReferringInitializersEnd",
     "class A {\n"
     "    A(A other) {\n"
     "    }\n"
     "    void f() {\n"
     "        int x = -x;\n"
     "        A a = new A(a);\n"
     "        int y = y++;\n"
     "    }\n"
     "}\n",
     {}},
    {"MethodCalledFromAnInitializerBlockIsCheckedOnce",
     "class A {\n"
     "    {\n"
     "        f();\n"
     "        B.g();\n"
     "    }\n"
     "    void f() {\n"
     "        int x;\n"
     "    }\n"
     "}\n"
     "class B {\n"
     "    static void g() {\n"
     "        int y;\n"
     "    }\n"
     "}\n",
     {{7, "A", unused("x", "f")}, {12, "B", unused("y", "g")}}},
    // A class whose own name ends in $1 is not anonymous: it is walked where
    // it is declared, and its uses of a variable of the same name do not
    // count for the method that creates it.
    {"ClassNamedLikeAnAnonymousOneIsNotWalkedAtItsCreation",
     "class Foo$1 {\n"
     "    void g() { int n = 1; n++; }\n"
     "}\n"
     "class A {\n"
     "    void f() {\n"
     "        int n; // expect [A] Unused variable \"n\" in function \"f\"\n"
     "        new Foo$1();\n"
     "    }\n"
     "}\n",
     {}},
    {"ChainOfConditionalInitializersEnds",
     conditionalChain("int v0 = 0;"),
     {{43, "A", unused("v40", "f")}}},
};

// RuleHarness is already a GoogleTest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second testing::Test base and make the fixture ambiguous.
class Rule01Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

// GoogleTest runs this body once for each row, on a new fixture object each time, and GetParam()
// returns the row.
TEST_P(Rule01Cases, Report) {
    // The whole report is compared, with its title, severity and rule number, so a surplus report
    // fails a row just as a missing one does. A reworded title or a changed severity fails all the
    // rows at once.
    EXPECT_EQ(report<Rule01Visitor>(GetParam().source),
              layout("Avoid unused variables", "Possible Violation", "1", GetParam()));
    // A source with a syntax error could yield a report without entries and so satisfy a row that
    // expects none. This check rules that out, and the parser's output is shown with the failure.
    // It comes after the call of report, which is what processes the source.
    EXPECT_TRUE(parsed) << parserOutput;
}

// caseName supplies the last part of each test's name. GoogleTest requires these parts to be
// unique within a suite and to consist of letters, digits and underscores, so a new row needs a
// name of that form.
INSTANTIATE_TEST_SUITE_P(UnusedVariables, Rule01Cases, testing::ValuesIn(rule01Cases), caseName);

// ---------------------------------------------------------------- rule 2

std::string uninitialized(const std::string& variable, const std::string& function) {
    // For a constructor the function is the class name: the constructor case passes "A" both as
    // the class of the report and as the function here.
    return "Uninitialized variable \"" + variable + "\" in function \"" + function + "\"";
}

const Case rule02Cases[] = {
    {"AssignedBeforeRead",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "        x = 1;\n"
     "        int y = x;\n"
     "    }\n"
     "}\n",
     {}},
    {"ReadBeforeAssignmentOnceAtTheDeclaration",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "        int y = x;\n"
     "        y = x + 1;\n"
     "    }\n"
     "}\n",
     {{3, "A", uninitialized("x", "f")}}},
    {"RightOperandIsReadFirst",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "        x = x + 1;\n"
     "    }\n"
     "}\n",
     {{3, "A", uninitialized("x", "f")}}},
    {"CompoundAssignmentReads",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "        x += 1;\n"
     "    }\n"
     "}\n",
     {{3, "A", uninitialized("x", "f")}}},
    {"AssignedOnEveryBranch",
     "class A {\n"
     "    void f(boolean c) {\n"
     "        int x;\n"
     "        if (c)\n"
     "            x = 1;\n"
     "        else\n"
     "            x = 2;\n"
     "        int y = x;\n"
     "    }\n"
     "}\n",
     {}},
    {"EverythingInTheTargetIsWritten",
     "class A {\n"
     "    void f() {\n"
     "        int i;\n"
     "        int[] a = new int[2];\n"
     "        a[i] = 0;\n"
     "    }\n"
     "}\n",
     {}},
    {"InAConstructorTheFunctionIsTheConstructor",
     "class A {\n"
     "    A() {\n"
     "        int x;\n"
     "        if (x > 0) {\n"
     "        }\n"
     "    }\n"
     "}\n",
     {{3, "A", uninitialized("x", "A")}}},
    {"ParametersAndInitializedVariablesAreNotChecked",
     "class A {\n"
     "    void f(int p) {\n"
     "        int q = p;\n"
     "        int r = q;\n"
     "    }\n"
     "}\n",
     {}},
    {"EachFunctionOnItsOwn",
     "class A {\n"
     "    void f() {\n"
     "        int x;\n"
     "        g();\n"
     "    }\n"
     "    void g() {\n"
     "        int x = 0;\n"
     "        int y = x;\n"
     "    }\n"
     "}\n",
     {}},
    {"ReadAfterAnotherInitializerInTheSameExpression",
     "class A {\n"
     "    void f() {\n"
     "        int z;\n"
     "        boolean b = true;\n"
     "        int y = b ? 1 : z;\n"
     "    }\n"
     "}\n",
     {{3, "A", uninitialized("z", "f")}}},
    {"SelfReferringInitializersEnd",
     "class A {\n"
     "    A(A other) {\n"
     "    }\n"
     "    void f() {\n"
     "        int x = -x;\n"
     "        A a = new A(a);\n"
     "    }\n"
     "}\n",
     {}},
    {"InitializerBlocksAreNotFunctions",
     "class A {\n"
     "    void f() {\n"
     "    }\n"
     "    {\n"
     "        int x;\n"
     "        int y = x;\n"
     "        g();\n"
     "    }\n"
     "    void g() {\n"
     "        int z;\n"
     "        z++;\n"
     "    }\n"
     "}\n",
     {{10, "A", uninitialized("z", "g")}}},
    {"ChainOfConditionalInitializersEnds",
     conditionalChain("int v0;"),
     {{3, "A", uninitialized("v0", "f")}}},
};

// Each rule has a fixture of its own because an instantiation feeds its table to all the TEST_P
// bodies of the suite it names. With a shared fixture, rule 1's rows would also run against
// Rule02Visitor.
class Rule02Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule02Cases, Report) {
    // EXPECT_EQ lets the test go on after a mismatch, so a wrong report and a failed parse of the
    // same source both show up in one run.
    EXPECT_EQ(
        report<Rule02Visitor>(GetParam().source),
        layout("Explicitly initialize all local variables", "Possible Violation", "2", GetParam()));
    EXPECT_TRUE(parsed) << parserOutput;
}

// SelfReferringInitializersEnd and ChainOfConditionalInitializersEnds are also row names in rule
// 1's table. That is no clash, since the suite name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(UninitializedLocals, Rule02Cases, testing::ValuesIn(rule02Cases),
                         caseName);

// ---------------------------------------------------------------- rule 7

std::string unassigned(const std::string& field, int line) {
    return "Uninitialized variable \"" + field + "\" on line " + std::to_string(line);
}

std::string unassignedImplicitly(const std::string& field) {
    // Without a written constructor there is no constructor line to report, so the report is dated
    // at the field and the message holds no line number. The space at the end belongs to the
    // compared text; dropping it breaks the match.
    return "Uninitialized variable \"" + field + "\" in implicit constructor ";
}

// Each constructor is judged by itself, and its fields are reported in name order: a before z,
// although z is declared first. Calls are followed one level deep. In AssignedInACalledMethod the
// constructor calls init, which assigns a and calls more, which assigns b; a counts and b is
// reported. An assignment made by a constructor reached through this(...) counts for the caller,
// so in ThisCallIsPartOfTheConstructor just b is reported, once for each constructor. Assigning
// through another object, as in other.a = 1, does not count.
const Case rule07Cases[] = {
    {"AssignedThroughThisInitializedOrStatic",
     "class A {\n"
     "    int a;\n"
     "    int b = 0;\n"
     "    static int c;\n"
     "    A() {\n"
     "        this.a = 1;\n"
     "    }\n"
     "}\n",
     {}},
    {"ConstructorThatAssignsNothing",
     "class A {\n"
     "    int z;\n"
     "    int a;\n"
     "    A() {\n"
     "    }\n"
     "}\n",
     {{4, "A", unassigned("a", 3)}, {4, "A", unassigned("z", 2)}}},
    {"ImplicitConstructorReportsAtTheField",
     "class A {\n"
     "    int a;\n"
     "    static int c;\n"
     "}\n",
     {{2, "A", unassignedImplicitly("a")}}},
    {"InterfaceConstantsAndFieldsOfInterfaces",
     "interface I {\n"
     "    int K = 1;\n"
     "}\n"
     "class A implements I {\n"
     "    int a;\n"
     "    A() {\n"
     "        a = K;\n"
     "    }\n"
     "}\n",
     {}},
    {"AssignedThroughAnotherObject",
     "class A {\n"
     "    int a;\n"
     "    A(A other) {\n"
     "        other.a = 1;\n"
     "    }\n"
     "}\n",
     {{3, "A", unassigned("a", 2)}}},
    {"ReadOnTheRightIsNotAssigned",
     "class A {\n"
     "    int a;\n"
     "    int b;\n"
     "    A() {\n"
     "        b = a;\n"
     "    }\n"
     "}\n",
     {{4, "A", unassigned("a", 2)}}},
    {"CompoundAssignmentsAndArrayTargetsAssign",
     "class A {\n"
     "    String s;\n"
     "    String[] names;\n"
     "    A(String t, int i) {\n"
     "        this.s += t;\n"
     "        names[i] += \"x\";\n"
     "    }\n"
     "}\n",
     {}},
    {"AssignedInACalledMethod",
     "class A {\n"
     "    int a;\n"
     "    int b;\n"
     "    A() {\n"
     "        init();\n"
     "    }\n"
     "    void init() {\n"
     "        a = 1;\n"
     "        more();\n"
     "    }\n"
     "    void more() {\n"
     "        b = 1;\n"
     "    }\n"
     "}\n",
     {{4, "A", unassigned("b", 3)}}},
    {"MemberClassesAreNotExamined",
     "class A {\n"
     "    class B {\n"
     "        int y;\n"
     "        B() {\n"
     "        }\n"
     "    }\n"
     "    Object o = new Object() {\n"
     "        int z;\n"
     "    };\n"
     "}\n",
     {}},
    {"ThisCallIsPartOfTheConstructor",
     "class A {\n"
     "    int a;\n"
     "    int b;\n"
     "    A() {\n"
     "        this(0);\n"
     "    }\n"
     "    A(int v) {\n"
     "        a = v;\n"
     "    }\n"
     "}\n",
     {{4, "A", unassigned("b", 3)}, {7, "A", unassigned("b", 3)}}},
    {"SuperCallReportsNothingOfItsOwn",
     "class P {\n"
     "    int p;\n"
     "    P() {\n"
     "        p = 1;\n"
     "    }\n"
     "}\n"
     "class C extends P {\n"
     "    int c;\n"
     "    C() {\n"
     "        super();\n"
     "    }\n"
     "}\n",
     {{9, "C", unassigned("c", 8)}}},
    {"SuperCallOfALibraryOrImplicitConstructor",
     "class P {\n"
     "}\n"
     "class C extends P {\n"
     "    int c;\n"
     "    C() {\n"
     "        super();\n"
     "        c = 1;\n"
     "    }\n"
     "}\n"
     "class D {\n"
     "    int d;\n"
     "    D() {\n"
     "        super();\n"
     "    }\n"
     "}\n",
     {{12, "D", unassigned("d", 11)}}},
    {"ConstructorCycleEnds",
     "class A {\n"
     "    int a;\n"
     "    A() {\n"
     "        this(1);\n"
     "    }\n"
     "    A(int v) {\n"
     "        this();\n"
     "    }\n"
     "}\n",
     {{3, "A", unassigned("a", 2)}, {6, "A", unassigned("a", 2)}}},
};

class Rule07Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule07Cases, Report) {
    // This rule's severity is plain "Violation", unlike the "Possible Violation" of rules 1 and 2,
    // and the comparison covers that word too.
    EXPECT_EQ(report<Rule07Visitor>(GetParam().source),
              layout("Constructor should explicitly initialize all member variables", "Violation",
                     "7", GetParam()));
    EXPECT_TRUE(parsed) << parserOutput;
}

// The two constructors that call each other in ConstructorCycleEnds would keep an unguarded walk
// going without end, so a broken guard shows as a hang or a crash of that one test rather than as
// a text mismatch.
INSTANTIATE_TEST_SUITE_P(ConstructorFields, Rule07Cases, testing::ValuesIn(rule07Cases), caseName);

} // namespace
