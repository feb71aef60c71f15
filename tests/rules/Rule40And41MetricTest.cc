// Rules 40 and 41: the counts of methods, fields, classes and interfaces
// that the summary shows. The driver's two counting rows run over each file
// of small sources, as the driver runs them, in the files' order and in the
// reverse order; both must give the same totals.
#include "tests/rules/MetricTotalsText.h"
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule61Visitor.h"
#include "rules/Rule62Visitor.h"

#include <algorithm>

namespace {

// One set of files, parsed together, and the totals that the two counting rules must add up to
// over all of them.
struct MetricCase {
    const char* name;
    std::vector<JavaSource> sources;
    // Compared as a whole with the result of metricTotalsText, so wording, order and punctuation
    // count. A number in parentheses is the final part of the count before it, not an addition to
    // it.
    const char* totals;
};

// Each declarator counts: K, s and t make three static fields, of which K is final. Where a class
// stands decides what counts. The local class L in a method body adds one class but not its field
// or method, while M in an initializer block adds its members too. The anonymous class in f() adds
// its toString(), as it is a member of A. Nothing nested in an interface counts, so Inside and
// Deeper are missing from the totals.
const MetricCase cases[] = {
    {"static, final and other methods and fields",
     testJava("class A {\n"
              "  public static final int K = 1;\n"
              "  private int a;\n"
              "  final int b = 2;\n"
              "  static int s, t;\n"
              "  static void f() {}\n"
              "  static final void sf() {}\n"
              "  final void g() {}\n"
              "  void h() {}\n"
              "  abstract void i();\n"
              "}\n"),
     "classes 1 (final 0), interfaces 0, methods 3 (final 1), static methods 2 (final 1), "
     "fields 2 (final 1), static fields 3 (final 1)"},
    {"constructors and interface members are not counted, member classes' members are",
     testJava("final class A {\n"
              "  A() {}\n"
              "  A(int k) { this(); }\n"
              "  class B {\n"
              "    int m;\n"
              "    void g() {}\n"
              "  }\n"
              "  interface J { int N = 1; void j(); }\n"
              "}\n"
              "interface I {\n"
              "  int C = 0;\n"
              "  void f();\n"
              "  class Inside { int x; void y() {} }\n"
              "  interface Deeper {}\n"
              "}\n"),
     "classes 2 (final 1), interfaces 2, methods 1 (final 0), static methods 0 (final 0), "
     "fields 1 (final 0), static fields 0 (final 0)"},
    {"uses in initializer blocks and method bodies are not members",
     testJava("class A {\n"
              "  int x;\n"
              "  static int y;\n"
              "  { x = 1; init(); y = A.y + x; Object o = A.class; }\n"
              "  static { y = 2; twice(); }\n"
              "  void init() { x = 2; init(); int local = y; }\n"
              "  static int twice() { return twice(); }\n"
              "}\n"),
     "classes 1 (final 0), interfaces 0, methods 1 (final 0), static methods 1 (final 0), "
     "fields 1 (final 0), static fields 1 (final 0)"},
    {"classes declared in bodies: local ones count as classes, their members where walked",
     testJava("class A {\n"
              "  void f() {\n"
              "    class L { int hidden; void g() {} }\n"
              "    new L().g();\n"
              "  }\n"
              "  {\n"
              "    class M { int seen; void h() {} }\n"
              "  }\n"
              "}\n"),
     "classes 3 (final 0), interfaces 0, methods 2 (final 0), static methods 0 (final 0), "
     "fields 1 (final 0), static fields 0 (final 0)"},
    // The parser makes an anonymous class a final class among the members
    // of the class around it.
    {"anonymous classes are final member classes",
     testJava("class A {\n"
              "  Runnable r = new Runnable() {\n"
              "    int k;\n"
              "    public void run() {}\n"
              "  };\n"
              "  void f() {\n"
              "    Object o = new Object() { public String toString() { return \"\"; } };\n"
              "  }\n"
              "}\n"),
     "classes 3 (final 2), interfaces 0, methods 3 (final 0), static methods 0 (final 0), "
     "fields 2 (final 0), static fields 0 (final 0)"},
    {"an anonymous class in an interface's constant is the interface's member",
     testJava("interface I {\n"
              "  Runnable R = new Runnable() { public void run() {} };\n"
              "}\n"),
     "classes 0 (final 0), interfaces 1, methods 0 (final 0), static methods 0 (final 0), "
     "fields 0 (final 0), static fields 0 (final 0)"},
    {"a class used in other files is counted once, where declared",
     {{"A.java", "public class A {\n"
                 "  public static int n;\n"
                 "  public int m;\n"
                 "  { n = B.k + C.twice(1); }\n"
                 "  public static int twice(int v) { return v * 2; }\n"
                 "  public class Inner { int i; }\n"
                 "}\n"},
      {"B.java", "public class B extends A {\n"
                 "  public static int k = A.n + A.twice(2);\n"
                 "  Object o = A.class;\n"
                 "  { boolean b = o instanceof A; A a = new A(); }\n"
                 "  void f() { A.n++; Object c = (A) o; }\n"
                 "}\n"},
      {"C.java", "public class C {\n"
                 "  static int twice(int v) { return A.twice(v) + B.k; }\n"
                 "  { Object o = new B() { void f() {} }; }\n"
                 "}\n"}},
     "classes 5 (final 1), interfaces 0, methods 2 (final 0), static methods 2 (final 0), "
     "fields 3 (final 0), static fields 2 (final 0)"},
    {"cyclic declarations end",
     testJava("class A extends B { int a = -a; void f() { g(); } void g() { f(); } }\n"
              "class B extends A { static int b = B.b; }\n"
              "interface I extends J {}\n"
              "interface J extends I {}\n"),
     "classes 2 (final 0), interfaces 2, methods 2 (final 0), static methods 0 (final 0), "
     "fields 1 (final 0), static fields 1 (final 0)"},
};

// The suppressions and naming passed to the rules come from the base fixture.
class MetricRules : public RuleHarness {
protected:
    // The totals of the driver's counting rows over the sources, written to
    // a directory of their own: a source of an earlier run beside them
    // would join the run.
    std::string totals(std::vector<JavaSource> sources) {
        // The counter rises before use, so the first folder is run1/ and no two calls within a
        // test share one.
        const std::string folder = "run" + std::to_string(++runs) + "/";
        // The sources were taken by value, so the renaming leaves the caller's case unchanged for
        // its second run.
        for (JavaSource& source : sources)
            source.name = folder + source.name;
        std::ostringstream parserOut;
        StreamStrategy parserStream(&parserOut, makeParserLayout());
        JavaMessageStrategy parserChannel(&parserStream);
        JavaParseEngine engine(parserChannel, true);
        // The returned text cannot equal any expected totals, so a parse failure fails the
        // caller's comparison and shows the parser's output there.
        if (!runSources(engine, sources))
            return "does not parse: " + parserOut.str();
        std::ostringstream reports;
        StreamStrategy reportStream(&reports, makeRuleLayout(""));
        JavaMessageStrategy channel(&reportStream);
        // Shared by all files and both rules; each walk adds its share.
        MetricTotals sum;
        for (int i = 0; i < engine.numFiles(); ++i) {
            ParseTree* tree = engine.parseTree(i);
            if (tree == nullptr || tree->root() == nullptr)
                continue;
            const RuleArguments arguments{engine.fileName(i), channel, suppressions, false, naming};
            // A row with a null addTotals is not a counting rule and is passed over.
            for (const BuiltinRule& row : builtinRules()) {
                if (row.addTotals == nullptr)
                    continue;
                // A new rule object for each file and row keeps one file's counts out of the next.
                // The walk has to come before addTotals, which reads what the rule has gathered.
                std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
                tree->root()->accept(*rule);
                // The rule's parent count has to be zero once the walk is over.
                EXPECT_EQ(rule->parentCount(), 0);
                row.addTotals(*rule, sum);
            }
        }
        // The counting rules report nothing.
        EXPECT_EQ(reports.str(), "");
        return metricTotalsText(sum);
    }

    // Each test gets its own fixture object, so the numbering starts again at run1/ for each test.
    int runs = 0;
};

// Only the case with three files really changes its order, to C.java, B.java, A.java, so that uses
// of A and B come before their declarations. For a single file the second run just repeats the
// first in a new folder.
TEST_F(MetricRules, CountWhatTheSourcesDeclareWhateverTheFileOrder) {
    for (const MetricCase& c : cases) {
        // Names the case in a failure message, since all cases share the same two comparisons.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(totals(c.sources), c.totals);
        std::vector<JavaSource> reversed(c.sources.rbegin(), c.sources.rend());
        EXPECT_EQ(totals(reversed), c.totals);
    }
}

// They report nothing, so their identity shows only on the rule objects.
TEST_F(MetricRules, TheDriverRowsAreRules40And41) {
    // No source is parsed or walked here; the channel and the file name serve only to construct
    // the rules.
    ReportKeeper keeper;
    JavaMessageStrategy channel(&keeper);
    const RuleArguments arguments{"A.java", channel, suppressions, false, naming};
    std::vector<std::string> counting;
    for (const BuiltinRule& row : builtinRules()) {
        if (row.addTotals == nullptr)
            continue;
        std::unique_ptr<RuleVisitor> rule = row.construct(arguments);
        counting.push_back(rule->ruleNumber() + " " + rule->severity() + " " + rule->description());
    }
    // The list is exact: a third counting row, or the same two in another order in builtinRules(),
    // fails the test. Each entry joins rule number, severity and description with single spaces,
    // as in "40 I Count the number of methods and instance variables".
    EXPECT_EQ(counting,
              (std::vector<std::string>{"40 I Count the number of methods and instance variables",
                                        "41 I Count the number of classes and interfaces"}));
}

} // namespace
