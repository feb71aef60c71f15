// Rules 5, 6 and 12 over small sources: the exact reports a user sees, and
// close variants that must stay silent.
#include "rules/Rule05Visitor.h"
#include "rules/Rule06Visitor.h"
#include "rules/Rule12Visitor.h"
#include "tests/rules/SourceCases.h"

namespace {

using namespace sourcecases;

// ---------------------------------------------------------------- rule 5

std::string hidesField(const std::string& field, const std::string& ancestor) {
    // The ancestor appears by its simple name, even when it is in a package: java.lang.Object is
    // given as "Object". A field that hides variables in several ancestors produces one such
    // message for each.
    return "Protected/public variable \"" + field + "\" hides a variable in ancestor class " +
           ancestor;
}

const Case rule05Cases[] = {
    {"VisibleFieldsOfTheSuperclass",
     "class A {\n"
     "    protected int x;\n"
     "    private int y;\n"
     "    static int s;\n"
     "}\n"
     "class B extends A {\n"
     "    int x;\n"
     "    int y;\n"
     "    static int s;\n"
     "    void set(int x) {\n"
     "        int s;\n"
     "    }\n"
     "}\n",
     {{7, "B", hidesField("x", "A")}, {9, "B", hidesField("s", "A")}}},
    {"EveryAncestorIsNamed",
     "class A {\n"
     "    int x;\n"
     "}\n"
     "class B extends A {\n"
     "    int x;\n"
     "}\n"
     "class C extends B {\n"
     "    int x;\n"
     "}\n",
     {{5, "B", hidesField("x", "A")},
      {8, "C", hidesField("x", "B")},
      {8, "C", hidesField("x", "A")}}},
    {"InterfacesAndLibrarySuperclassesAreNotAncestors",
     "interface I {\n"
     "    int x = 0;\n"
     "}\n"
     "class A extends Thread implements I {\n"
     "    int x;\n"
     "    int priority;\n"
     "    String name;\n"
     "}\n",
     {}},
    {"MemberAndAnonymousClassesAreExamined",
     "class A {\n"
     "    protected int x;\n"
     "    class B extends A {\n"
     "        int x;\n"
     "    }\n"
     "    Object o = new A() {\n"
     "        int x;\n"
     "    };\n"
     "}\n",
     {{4, "B", hidesField("x", "A")}, {7, "1", hidesField("x", "A")}}},
    {"CycleOfSuperclassesEnds",
     "class A extends B {\n"
     "    int x;\n"
     "}\n"
     "class B extends A {\n"
     "    int x;\n"
     "}\n"
     "class C extends C {\n"
     "    int x;\n"
     "}\n"
     "class D extends A {\n"
     "    int x;\n"
     "}\n",
     {{2, "A", hidesField("x", "B")},
      {5, "B", hidesField("x", "A")},
      {11, "D", hidesField("x", "A")},
      {11, "D", hidesField("x", "B")}}},
    {"FieldsOfAMemberInterfaceAreNotTheClasss",
     "class A {\n"
     "    protected int x;\n"
     "    static int n;\n"
     "}\n"
     "class B extends A {\n"
     "    interface I {\n"
     "        int x = 1;\n"
     "    }\n"
     "    {\n"
     "        A.n = 2;\n"
     "    }\n"
     "    int y, n;\n"
     "}\n",
     {{12, "B", hidesField("n", "A")}}},
};

// The table has no rows for parameters or locals by themselves. Those in the set method of
// VisibleFieldsOfTheSuperclass are there to show that they are not taken for fields.
class Rule05Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule05Cases, Report) {
    // Reports against two ancestors share their line and class, so just the message text shows
    // whether the order from near to far was kept.
    EXPECT_EQ(
        report<Rule05Visitor>(GetParam().source),
        layout("Avoid hiding inherited instance variables", "Possible Violation", "5", GetParam()));
    // The cyclic class declarations are legal syntax, though a Java compiler rejects them, so they
    // have to parse here.
    EXPECT_TRUE(parsed) << parserOutput;
}

// A rule that followed superclasses without remembering where it has been would hang in
// CycleOfSuperclassesEnds.
INSTANTIATE_TEST_SUITE_P(HiddenFields, Rule05Cases, testing::ValuesIn(rule05Cases), caseName);

// ---------------------------------------------------------------- rule 6

std::string hidesStatic(const std::string& method) {
    return "Static function \"" + method + "\" overrules static method in ancestor";
}

// Methods are matched by name alone. In the first row f(int i) of B is reported against the static
// f() of A, although Java would treat the two as overloads. The ancestor's method has to be
// static, while the one reported need not be: h stays silent, and in the cycle B's f is reported
// against A's but not the other way round. Member classes are skipped here, unlike in rule 5.
const Case rule06Cases[] = {
    {"NamedLikeAStaticMethodOfTheSuperclass",
     "class A {\n"
     "    static void f() {\n"
     "    }\n"
     "    static void g(int i) {\n"
     "    }\n"
     "    void h() {\n"
     "    }\n"
     "}\n"
     "class B extends A {\n"
     "    void f(int i) {\n"
     "    }\n"
     "    void h() {\n"
     "    }\n"
     "}\n",
     {{10, "B", hidesStatic("f")}}},
    {"OncePerAncestor",
     "class A {\n"
     "    static void f() {\n"
     "    }\n"
     "}\n"
     "class B extends A {\n"
     "    static void f(int i) {\n"
     "    }\n"
     "}\n"
     "class C extends B {\n"
     "    void f(String s) {\n"
     "    }\n"
     "}\n",
     {{6, "B", hidesStatic("f")}, {10, "C", hidesStatic("f")}, {10, "C", hidesStatic("f")}}},
    {"MemberClassesAreNotExamined",
     "class A {\n"
     "    static void f() {\n"
     "    }\n"
     "    class B extends A {\n"
     "        void f() {\n"
     "        }\n"
     "    }\n"
     "}\n",
     {}},
    {"CycleOfSuperclassesEnds",
     "class A extends B {\n"
     "    static void f() {\n"
     "    }\n"
     "}\n"
     "class B extends A {\n"
     "    void f() {\n"
     "    }\n"
     "}\n"
     "class C extends C {\n"
     "    static void f() {\n"
     "    }\n"
     "}\n",
     {{6, "B", hidesStatic("f")}}},
    {"MethodsOfAMemberInterfaceAreNotTheClasss",
     "class A {\n"
     "    static void f() {\n"
     "    }\n"
     "    static void g() {\n"
     "    }\n"
     "}\n"
     "class B extends A {\n"
     "    interface I {\n"
     "        void f();\n"
     "    }\n"
     "    {\n"
     "        f();\n"
     "    }\n"
     "    void g() {\n"
     "    }\n"
     "}\n",
     {{14, "B", hidesStatic("g")}}},
};

class Rule06Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule06Cases, Report) {
    // Because identical messages can follow each other, their number matters: one report for C in
    // OncePerAncestor would mean that the walk had stopped at B.
    EXPECT_EQ(report<Rule06Visitor>(GetParam().source),
              layout("Avoid hiding inherited static member functions", "Possible Severe Violation",
                     "6", GetParam()));
    EXPECT_TRUE(parsed) << parserOutput;
}

INSTANTIATE_TEST_SUITE_P(HiddenStaticMethods, Rule06Cases, testing::ValuesIn(rule06Cases),
                         caseName);

// ---------------------------------------------------------------- chain end

// A chain that ends at a class of the sources without superclass (here the
// sources' own java.lang.Object) leaves the rule ready for the next class.
class HidingChainEnd : public RuleHarness {
protected:
    const std::vector<JavaSource> sources = {{"java/lang/Object.java",
                                              "package java.lang;\n"
                                              "public class Object {\n"
                                              "    public int x;\n"
                                              "    public static void f() {\n"
                                              "    }\n"
                                              "}\n"},
                                             {"Test.java", "class A {\n"
                                                           "    int x;\n"
                                                           "    void f() {\n"
                                                           "    }\n"
                                                           "}\n"
                                                           "class B extends A {\n"
                                                           "    int x;\n"
                                                           "    void f() {\n"
                                                           "    }\n"
                                                           "}\n"}};
};

// B is the class that matters. The chain of A has already run to its end when B is examined, so
// anything left over from that end would cost B its reports.
TEST_F(HidingChainEnd, LaterClassesAreStillExamined) {
    // Object's own x gives no report, as there is nothing above it. A has one ancestor with an x,
    // and B has two, nearest first.
    EXPECT_EQ(report<Rule05Visitor>(sources),
              layout("Avoid hiding inherited instance variables", "Possible Violation", "5",
                     {{2, "A", hidesField("x", "Object")},
                      {7, "B", hidesField("x", "A")},
                      {7, "B", hidesField("x", "Object")}}));
    // B gets one report here and not two as for the field: A's f is not static, so just the one in
    // Object counts.
    EXPECT_EQ(report<Rule06Visitor>(sources),
              layout("Avoid hiding inherited static member functions", "Possible Severe Violation",
                     "6", {{3, "A", hidesStatic("f")}, {8, "B", hidesStatic("f")}}));
    // Both reports are made from the same two sources, so a single check at the end is enough.
    EXPECT_TRUE(parsed) << parserOutput;
}

// ---------------------------------------------------------------- rule 12

std::string hidesMember(const std::string& variable) {
    // Just the variable is named. The field it hides is always one of the class given in the
    // report, so the message needs no further place.
    return "Local variable \"" + variable + "\" overrides member variable by the same name";
}

const Case rule12Cases[] = {
    {"LocalNamedLikeAField",
     "class A {\n"
     "    int count;\n"
     "    void f(int count) {\n"
     "    }\n"
     "    void g() {\n"
     "        count = 1;\n"
     "        int count = 0;\n"
     "        for (int i = 0; i < count; i++) {\n"
     "        }\n"
     "    }\n"
     "}\n",
     {{7, "A", hidesMember("count")}}},
    {"ConstructorsAndInitializerBlocks",
     "class A {\n"
     "    static int n;\n"
     "    A() {\n"
     "        int n;\n"
     "    }\n"
     "    static {\n"
     "        int n;\n"
     "    }\n"
     "}\n",
     {{4, "A", hidesMember("n")}, {7, "A", hidesMember("n")}}},
    {"MemberClassHasItsOwnFields",
     "class A {\n"
     "    int x;\n"
     "    class B {\n"
     "        int y;\n"
     "        void g() {\n"
     "            int x;\n"
     "            int y;\n"
     "        }\n"
     "    }\n"
     "    void f() {\n"
     "        int x;\n"
     "        int y;\n"
     "    }\n"
     "}\n",
     {{7, "B", hidesMember("y")}, {11, "A", hidesMember("x")}}},
    {"AnonymousAndLocalClasses",
     "class A {\n"
     "    int a;\n"
     "    Object o = new Object() {\n"
     "        int k;\n"
     "        public int hashCode() {\n"
     "            int a = 0;\n"
     "            int k = 0;\n"
     "            return a + k;\n"
     "        }\n"
     "    };\n"
     "    void f() {\n"
     "        class L {\n"
     "            int q;\n"
     "        }\n"
     "        int q;\n"
     "        int a;\n"
     "    }\n"
     "}\n",
     {{7, "1", hidesMember("k")}, {16, "A", hidesMember("a")}}},
    {"ClassMetAsAnOperand",
     "class A {\n"
     "    int x;\n"
     "    void f(Object o) {\n"
     "        if (o instanceof B) {\n"
     "        }\n"
     "        int x;\n"
     "    }\n"
     "}\n"
     "class B {\n"
     "    int y;\n"
     "    {\n"
     "        int y;\n"
     "    }\n"
     "}\n",
     {{6, "A", hidesMember("x")}, {12, "B", hidesMember("y")}}},
    {"OnlyTheClasssOwnFieldsAndEachBodyOnce",
     "class B {\n"
     "    static int n;\n"
     "}\n"
     "class A {\n"
     "    int x;\n"
     "    interface I {\n"
     "        int N = 1;\n"
     "    }\n"
     "    {\n"
     "        B.n = 1;\n"
     "        g();\n"
     "    }\n"
     "    void g() {\n"
     "        int n;\n"
     "        int N;\n"
     "        int x;\n"
     "    }\n"
     "}\n",
     {{16, "A", hidesMember("x")}}},
};

class Rule12Cases : public RuleHarness, public testing::WithParamInterface<Case> {};

TEST_P(Rule12Cases, Report) {
    EXPECT_EQ(report<Rule12Visitor>(GetParam().source),
              layout("Avoid hiding member variables in member functions", "Possible Violation",
                     "12", GetParam()));
    EXPECT_TRUE(parsed) << parserOutput;
}

// A new row needs both its line numbers and its classes worked out by hand from the source text,
// with an anonymous class given as a number, as in AnonymousAndLocalClasses.
INSTANTIATE_TEST_SUITE_P(HiddenMembers, Rule12Cases, testing::ValuesIn(rule12Cases), caseName);

} // namespace
