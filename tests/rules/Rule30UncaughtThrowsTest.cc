// Rule 27 (Rule30Visitor) on small sources: the exception classes of a
// method's throws clause that no catch clause of its body, or of the bodies
// of the methods it calls, names.
#include "rules/Rule30Visitor.h"
#include "tests/rules/RuleHarness.h"

namespace {

// One expected report. The line is that of the method's declaration, not of a call or a catch. The
// class is the one that declares the method, which can be a local class such as L or an anonymous
// one, written "1". The exception is the simple name, even where the source says
// java.io.IOException.
struct Report {
    const char* file;
    int line;
    const char* className;
    const char* exception;
};

// The reports have to stand in the order in which the rule gives them, because they are joined
// into one text before the comparison.
struct UncaughtCase {
    const char* label;
    std::vector<JavaSource> sources;
    std::vector<Report> reports;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UncaughtCase. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const UncaughtCase& c, std::ostream* out) {
    *out << c.label;
}

// Every report becomes a block that ends in a blank line, and an empty list gives an empty string,
// which is what a silent case must match. The file name is turned into a std::string because two
// character pointers cannot be joined with a plus.
std::string rendered(const std::vector<Report>& reports) {
    std::string text;
    for (const Report& r : reports)
        text += "[" + std::string(r.file) + ":" + std::to_string(r.line) +
                "] Uncaught Throws statement\n   Violation: Torvane item 27 in class " +
                r.className + "\n   Exception \"" + r.exception + "\" not caught\n\n";
    return text;
}

const UncaughtCase uncaughtCases[] = {
    {"CaughtInACalledMethod",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { g(); }\n"
                 "  void g() { try { } catch (IOException e) { } }\n"
                 "}\n"}},
     {}},
    {"NotCaught",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { g(); }\n"
                 "  void g() { }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"}}},
    {"MethodWithoutThrowsClause",
     {{"A.java", "class A {\n  void f() { g(); }\n  void g() { }\n}\n"}},
     {}},
    {"CatchOfASuperclassDoesNotCount",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { try { g(); } catch (Exception e) { } }\n"
                 "  void g() { }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"}}},
    {"SeveralInNameOrderOneCaught",
     {{"A.java", "class A {\n"
                 "  void f() throws java.io.IOException, InterruptedException, "
                 "ClassNotFoundException {\n"
                 "    try { } catch (InterruptedException e) { }\n"
                 "  }\n"
                 "}\n"}},
     {{"A.java", 2, "A", "ClassNotFoundException"}, {"A.java", 2, "A", "IOException"}}},
    {"QualifiedNamesNameTheirClass",
     {{"A.java",
       "class A {\n"
       "  void f() throws java.io.IOException { try { } catch (java.io.IOException e) { } }\n"
       "  void g() throws java.io.IOException { }\n"
       "}\n"}},
     {{"A.java", 3, "A", "IOException"}}},
    // g was entered by f's walk, and is examined all the same.
    {"EveryMethodOfTheClassIsExamined",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { g(); }\n"
                 "  void g() throws InterruptedException { }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"}, {"A.java", 4, "A", "InterruptedException"}}},
    {"RecursionBetweenMethodsEnds",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { g(); }\n"
                 "  void g() { f(); h(); }\n"
                 "  void h() throws IOException { g(); h(); }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"}, {"A.java", 5, "A", "IOException"}}},
    // Methods are entered by name: the second g is not walked.
    {"OverloadsAreOneName",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { g(1); g(\"x\"); }\n"
                 "  void g(int a) { }\n"
                 "  void g(String s) { try { } catch (IOException e) { } }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"}}},
    // The local class's methods are examined on their own; the walk of f
    // goes on with its own exceptions.
    {"LocalClassInsideAMethodWalk",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException {\n"
                 "    class L { void h() throws InterruptedException { } }\n"
                 "    g();\n"
                 "  }\n"
                 "  void g() { try { } catch (IOException e) { } }\n"
                 "}\n"}},
     {{"A.java", 4, "L", "InterruptedException"}}},
    {"LocalClassCallingBackEnds",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException {\n"
                 "    class L { void h() throws IOException { f(); } }\n"
                 "    g();\n"
                 "  }\n"
                 "  void g() throws IOException { f(); }\n"
                 "}\n"}},
     {{"A.java", 4, "L", "IOException"},
      {"A.java", 3, "A", "IOException"},
      {"A.java", 7, "A", "IOException"}}},
    {"MethodCalledFromAConstructorIsExaminedOnce",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  A() { f(); }\n"
                 "  void f() throws IOException { }\n"
                 "}\n"}},
     {{"A.java", 4, "A", "IOException"}}},
    // B.N meets class B in f's walk; B's methods are examined with B, in
    // B's file.
    {"ClassUsedInAnExpressionIsExaminedWhereDeclared",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { int n = B.N; B.g(); }\n"
                 "}\n"},
      {"B.java", "class B {\n"
                 "  static int N;\n"
                 "  static void g() throws InterruptedException { }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"}, {"B.java", 3, "B", "InterruptedException"}}},
    // L, declared in a method of B that f calls, is examined in B's check
    // only.
    {"LocalClassOfACalleeInAnotherFileIsExaminedThere",
     {{"A.java", "import java.io.*;\n"
                 "class A {\n"
                 "  void f() throws IOException { B.g(); }\n"
                 "}\n"},
      {"B.java", "class B {\n"
                 "  static void g() {\n"
                 "    class L { void h() throws InterruptedException { } }\n"
                 "  }\n"
                 "  void k() throws InterruptedException { g(); }\n"
                 "}\n"}},
     {{"A.java", 3, "A", "IOException"},
      {"B.java", 3, "L", "InterruptedException"},
      {"B.java", 5, "B", "InterruptedException"}}},
    {"AnonymousClassMethods",
     {{"A.java", "class A {\n"
                 "  Object o = new Object() {\n"
                 "    void run() throws InterruptedException { }\n"
                 "  };\n"
                 "}\n"}},
     {{"A.java", 3, "1", "InterruptedException"}}},
};

// Taking the case as a parameter makes each one a test of its own with a fresh harness, so one
// failing case neither stops nor affects the others.
class UncaughtThrowsTest : public RuleHarness, public testing::WithParamInterface<UncaughtCase> {};

TEST_P(UncaughtThrowsTest, ReportsExactlyTheseExceptions) {
    const UncaughtCase& c = GetParam();
    // The "this->" is needed: the local string is in scope from its own name on and would hide the
    // member template in its initializer. Rule30Visitor gives the reports of item 27.
    std::string report = this->report<Rule30Visitor>(c.sources);
    // Stops here when the source did not parse, as a comparison of the reports would then say
    // nothing about the rule. It has to come after the call above, which runs the parser.
    ASSERT_TRUE(parsed) << parserOutput;
    EXPECT_EQ(report, rendered(c.reports));
}

// The tests are named after their labels instead of an index, so a single case can be picked with
// a filter and keeps its name when rows are added before it.
INSTANTIATE_TEST_SUITE_P(Cases, UncaughtThrowsTest, testing::ValuesIn(uncaughtCases),
                         [](const testing::TestParamInfo<UncaughtCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique in the suite. A label with a space or
                             // a repeated label would break the whole suite, not just its own
                             // case.
                             return std::string(info.param.label);
                         });

} // namespace
