// The naming rules 18 to 26 on small sources: the names each rule checks,
// the pattern and its modifier filter, and the shapes around them that must
// stay quiet (anonymous classes, member and local classes, interfaces,
// classes and methods met again where an expression uses them).
#include "rules/Rule18Visitor.h"
#include "rules/Rule19Visitor.h"
#include "rules/Rule20Visitor.h"
#include "rules/Rule21Visitor.h"
#include "rules/Rule22Visitor.h"
#include "rules/Rule23Visitor.h"
#include "rules/Rule24Visitor.h"
#include "rules/Rule25Visitor.h"
#include "rules/Rule26Visitor.h"
#include "tests/rules/RuleHarness.h"
#include "tests/rules/RuleTestSupport.h"

namespace {

using Construct = std::unique_ptr<RuleVisitor> (*)(const RuleArguments&);

// Ties a rule's constructor function to the option list it reads and to the texts its reports
// carry, so that one test body can serve all nine rules.
struct NamingRuleInfo {
    Construct construct;
    // A pointer to member, not a list: it says which vector of a NamingRegexps belongs to the
    // rule. The same record thus works on the fixture's naming object and on the local patterns
    // objects of the later tests.
    std::vector<std::string> NamingRegexps::*list;
    // Forms the first line of a rendered report, after the file and line.
    const char* description;
    int item;
};

// The visitor, the list and the number must belong together. With the wrong list the pattern would
// be stored where the rule does not look, and its rows would fail. The class this rule checks is
// also the class named in the report.
const NamingRuleInfo rule18{&constructRule<Rule18Visitor, true>, &NamingRegexps::classNameRegexp,
                            "Enforce name format of classes", 18};
// Static fields and interface constants are outside this rule. Fields of anonymous classes are
// inside it, and their class is shown as 1.
const NamingRuleInfo rule19{&constructRule<Rule19Visitor, true>,
                            &NamingRegexps::instanceVariableRegexp,
                            "Enforce name format of instance variables", 19};
// Constructors and static methods are not checked here: in the table the static Main is passed
// over by this rule and caught by rule 26.
const NamingRuleInfo rule20{&constructRule<Rule20Visitor, true>, &NamingRegexps::methodRegexp,
                            "Enforce name format of methods", 20};
const NamingRuleInfo rule21{&constructRule<Rule21Visitor, true>,
                            &NamingRegexps::localVariableRegexp,
                            "Enforce name format of local variables", 21};
// The class in the report is the one around the interface, so it is empty for an interface at top
// level.
const NamingRuleInfo rule22{&constructRule<Rule22Visitor, true>, &NamingRegexps::interfaceRegexp,
                            "Enforce name format of interfaces", 22};
// The expected messages say local variable although the description speaks of method parameters. A
// catch parameter counts inside a constructor but not inside a method: in the first row E is
// reported and W is not.
const NamingRuleInfo rule23{&constructRule<Rule23Visitor, true>,
                            &NamingRegexps::methodParameterRegexp,
                            "Enforce name format of method parameters", 23};
// A class counts if its chain of superclasses leads to Exception, through the sources or the class
// library. Oops extends Error and is therefore left alone. When A and B extend each other, the
// walk up the chain must still come to an end.
const NamingRuleInfo rule24{&constructRule<Rule24Visitor, true>, &NamingRegexps::exceptionRegexp,
                            "Enforce name format on exceptions", 24};
const NamingRuleInfo rule25{&constructRule<Rule25Visitor, true>,
                            &NamingRegexps::classVariableRegexp,
                            "Enforce name format of class variables", 25};
// The counterpart of rule 20: the static Main is reported and the instance method Inst is not,
// although both break the pattern.
const NamingRuleInfo rule26{&constructRule<Rule26Visitor, true>, &NamingRegexps::classMethodRegexp,
                            "Enforce name format of class methods", 26};

// The order is part of the tree test below, which gathers the records rule by rule and compares
// them with a fixed sequence.
const NamingRuleInfo* const allRules[] = {&rule18, &rule19, &rule20, &rule21, &rule22,
                                          &rule23, &rule24, &rule25, &rule26};

// One expected report in plain data; rendered() turns it into the text that the harness returns.
struct Report {
    const char* file;
    int line;
    // The text after "in class". For rules 18, 19 and the like it is the class itself or the class
    // holding the member; for interfaces and exception classes it is the enclosing class, and
    // empty at top level.
    const char* className;
    // The complete message, with the pattern quoted as given and, where a filter applies, the
    // modifier in front of the kind: "Name of public class" instead of "Name of class".
    const char* message;
};

struct NamingCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* label;
    const NamingRuleInfo* rule;
    // The first value is the pattern and an optional second one is the modifier filter. Without
    // any value the rule checks nothing.
    std::vector<std::string> values; // the rule's option values
    std::vector<JavaSource> sources;
    std::vector<Report> reports;
};

// GoogleTest finds this by the argument's type and uses it to print a parameter. Without it, a
// failing case would be shown as a dump of the object's bytes.
void PrintTo(const NamingCase& c, std::ostream* out) {
    *out << c.label;
}

// The report as the plain rule layout shows it.
std::string rendered(const NamingRuleInfo& rule, const std::vector<Report>& reports) {
    // Stays empty when no reports are expected, which is then exactly what the rule has to
    // produce.
    std::string text;
    for (const Report& r : reports)
        text += "[" + std::string(r.file) + ":" + std::to_string(r.line) + "] " + rule.description +
                "\n   Violation: Torvane item " + std::to_string(rule.item) + " in class " +
                r.className + "\n   " + r.message + "\n\n";
    return text;
}

const NamingCase namingCases[] = {
    // ---- rule 18, class names
    {"ClassWithoutOptionIsNotChecked", &rule18, {}, {{"A.java", "class foo {}\n"}}, {}},
    {"ClassAnchoredPattern",
     &rule18,
     {"^[A-Z]"},
     {{"A.java", "class foo {}\nclass Foo {}\n"}},
     {{"A.java", 1, "foo",
       "Name of class \"foo\" does not match user specified regular expression \"^[A-Z]\""}}},
    {"ClassPatternMatchesAnywhereInTheName",
     &rule18,
     {"[A-Z]"},
     {{"A.java", "class fooBar {}\nclass foobar {}\n"}},
     {{"A.java", 2, "foobar",
       "Name of class \"foobar\" does not match user specified regular expression \"[A-Z]\""}}},
    {"MemberAndLocalClassesButNotAnonymousOnes",
     &rule18,
     {"^[A-Z]"},
     {{"A.java", "class Outer {\n"
                 "  class inner {}\n"
                 "  void f() {\n"
                 "    class local {}\n"
                 "    Runnable r = new Runnable() { public void run() {} };\n"
                 "  }\n"
                 "  Object o = new Object() {};\n"
                 "}\n"}},
     {{"A.java", 2, "inner",
       "Name of class \"inner\" does not match user specified regular expression \"^[A-Z]\""},
      {"A.java", 4, "local",
       "Name of class \"local\" does not match user specified regular expression \"^[A-Z]\""}}},
    {"ClassFilterNamesTheModifier",
     &rule18,
     {"^[A-Z]", "public"},
     {{"A.java", "public class foo {}\nclass bar {}\n"}},
     {{"A.java", 1, "foo",
       "Name of public class \"foo\" does not match user specified regular expression "
       "\"^[A-Z]\""}}},
    {"PackageFilterSkipsFinalClasses",
     &rule18,
     {"^[A-Z]", "package"},
     {{"A.java", "final class foo {}\nclass bar {}\n"}},
     {{"A.java", 2, "bar",
       "Name of package class \"bar\" does not match user specified regular expression "
       "\"^[A-Z]\""}}},
    // Sources are read one character per byte: a name with letters above
    // 127 is checked and shown as written, not as an empty name.
    {"ClassNamesWithLettersAbove127",
     &rule18,
     {"^[A-Z]"},
     {{"A.java", "class Caf\xe9 {}\nclass \xe9t\xe9 {}\n"}},
     {{"A.java", 2, "\xe9t\xe9",
       "Name of class \"\xe9t\xe9\" does not match user specified regular expression "
       "\"^[A-Z]\""}}},
    // B.n, B.class and instanceof B meet class b again, and I.N walks the
    // interface holding class bad: each is still checked once, where it is
    // declared.
    {"ClassesUsedInExpressionsAreCheckedOnce",
     &rule18,
     {"^[A-Z]"},
     {{"A.java", "class A {\n"
                 "  int n = b.N + I.N;\n"
                 "  void f() { Object k = b.class; int m = b.N + I.N; boolean t = this instanceof "
                 "b; }\n"
                 "}\n"},
      {"b.java", "class b extends A { static int N; }\n"},
      {"I.java", "interface I {\n  int N = 1;\n  class bad {}\n}\n"}},
     {{"b.java", 1, "b",
       "Name of class \"b\" does not match user specified regular expression \"^[A-Z]\""},
      {"I.java", 3, "bad",
       "Name of class \"bad\" does not match user specified regular expression \"^[A-Z]\""}}},

    // ---- rule 19, instance variables
    {"PrivateInstanceVariablesOnly",
     &rule19,
     {"^m_", "private"},
     {{"A.java", "class A {\n"
                 "  private int m_ok;\n"
                 "  private int bad;\n"
                 "  int other;\n"
                 "  private static int shared;\n"
                 "}\n"}},
     {{"A.java", 3, "A",
       "Name of private instance variable \"bad\" does not match user specified regular "
       "expression \"^m_\""}}},
    {"InstanceVariablesOfClassesAndAnonymousClassesNotInterfaces",
     &rule19,
     {"^m_"},
     {{"A.java", "class A {\n"
                 "  int m_a, b;\n"
                 "  static int C;\n"
                 "  Object m_o = new Object() { int inner; };\n"
                 "}\n"
                 "interface I { int K = 1; }\n"}},
     {{"A.java", 2, "A",
       "Name of instance variable \"b\" does not match user specified regular expression "
       "\"^m_\""},
      {"A.java", 4, "1",
       "Name of instance variable \"inner\" does not match user specified regular expression "
       "\"^m_\""}}},

    {"InstanceVariableNamesWithLettersAbove127",
     &rule19,
     {"^[a-z]"},
     {{"A.java", "class A {\n  int gr\xf6\xdf"
                 "e;\n  int \xe9t\xe9;\n}\n"}},
     {{"A.java", 3, "A",
       "Name of instance variable \"\xe9t\xe9\" does not match user specified regular "
       "expression \"^[a-z]\""}}},

    // ---- rule 20, methods
    {"InstanceMethodsNotConstructorsOrStaticMethods",
     &rule20,
     {"^[a-z]"},
     {{"A.java", "class A {\n"
                 "  A() {}\n"
                 "  void Run() {}\n"
                 "  static void Main() {}\n"
                 "  void go() {}\n"
                 "}\n"}},
     {{"A.java", 3, "A",
       "Name of method \"Run\" does not match user specified regular expression \"^[a-z]\""}}},
    {"ProtectedMethodsOnly",
     &rule20,
     {"^[a-z]", "protected"},
     {{"A.java", "class A {\n  protected void Bad() {}\n  public void Fine() {}\n}\n"}},
     {{"A.java", 2, "A",
       "Name of protected method \"Bad\" does not match user specified regular expression "
       "\"^[a-z]\""}}},

    // ---- rule 21, local variables
    {"LocalVariablesOnceByNameInNameOrderOfTopLevelClasses",
     &rule21,
     {"^[a-z]"},
     {{"A.java", "class A {\n"
                 "  A() { int Ctor = 0; }\n"
                 "  void f() { int X = 1; for (int I = 0; I < X; I++) {} }\n"
                 "  void g() { int X = 2; int ok; try { } catch (Exception Caught) { } }\n"
                 "  class Inner { void h() { int Hidden; } }\n"
                 "  Runnable r = new Runnable() { public void run() { int Anon; } };\n"
                 "}\n"}},
     {{"A.java", 2, "A",
       "Name of local variable \"Ctor\" does not match user specified regular expression "
       "\"^[a-z]\""},
      {"A.java", 3, "A",
       "Name of local variable \"I\" does not match user specified regular expression "
       "\"^[a-z]\""},
      {"A.java", 3, "A",
       "Name of local variable \"X\" does not match user specified regular expression "
       "\"^[a-z]\""}}},
    {"FinalLocalVariablesOnly",
     &rule21,
     {"^[A-Z_]+$", "final"},
     {{"A.java", "class A {\n  void f() {\n    final int max = 1;\n    int low = 2;\n  }\n}\n"}},
     {{"A.java", 3, "A",
       "Name of final local variable \"max\" does not match user specified regular expression "
       "\"^[A-Z_]+$\""}}},

    // ---- rule 22, interfaces
    {"InterfacesAtTopLevelAndInClasses",
     &rule22,
     {"^I"},
     {{"A.java", "interface Runner {}\ninterface IGood {}\nclass A {\n  interface inner {}\n}\n"}},
     {{"A.java", 1, "",
       "Name of interface \"Runner\" does not match user specified regular expression \"^I\""},
      {"A.java", 4, "A",
       "Name of interface \"inner\" does not match user specified regular expression "
       "\"^I\""}}},
    {"InterfaceReportedOnceInItsOwnFile",
     &rule22,
     {"^I"},
     {{"A.java", "class A {\n  int n = Shape.N;\n  void f() { int m = Shape.N; }\n}\n"},
      {"Shape.java", "\n\ninterface Shape { int N = 1; }\n"}},
     {{"Shape.java", 3, "",
       "Name of interface \"Shape\" does not match user specified regular expression "
       "\"^I\""}}},

    // ---- rule 23, parameters
    {"ParametersOfMethodsConstructorsAndConstructorCatches",
     &rule23,
     {"^[a-z]"},
     {{"A.java", "class A {\n"
                 "  int x;\n"
                 "  A(int X) { try { } catch (Exception E) { } }\n"
                 "  void setX(int x) { this.x = x; }\n"
                 "  void f(int Y) { try { } catch (Exception W) { } }\n"
                 "  class Inner { void g(int Hidden) { } }\n"
                 "}\n"}},
     {{"A.java", 3, "A",
       "Name of local variable \"E\" does not match user specified regular expression "
       "\"^[a-z]\""},
      {"A.java", 3, "A",
       "Name of local variable \"X\" does not match user specified regular expression "
       "\"^[a-z]\""},
      {"A.java", 5, "A",
       "Name of local variable \"Y\" does not match user specified regular expression "
       "\"^[a-z]\""}}},
    {"ParametersHidingAFieldAreOneEntryAtTheFirstDeclaration",
     &rule23,
     {"^a[A-Z]"},
     {{"A.java", "class A {\n"
                 "  int size;\n"
                 "  A(int size) { this.size = size; }\n"
                 "  void setSize(int size) { this.size = size; }\n"
                 "}\n"}},
     {{"A.java", 3, "A",
       "Name of local variable \"size\" does not match user specified regular expression "
       "\"^a[A-Z]\""}}},
    // The method a constructor calls belongs to class B: its parameter is
    // checked with B, in B's file, not again under A.
    {"ParametersOfCalledMethodsBelongToTheirClass",
     &rule23,
     {"^[a-z]"},
     {{"A.java", "class A {\n  A() { new B().g(1); }\n}\n"},
      {"B.java", "class B {\n  void g(int Bad) { }\n}\n"}},
     {{"B.java", 2, "B",
       "Name of local variable \"Bad\" does not match user specified regular expression "
       "\"^[a-z]\""}}},

    // ---- rule 24, exception classes
    {"ExceptionClassesThroughSourcesAndTheClassLibrary",
     &rule24,
     {"Exception$"},
     {{"A.java", "class MyError extends Exception {}\n"
                 "class MyException extends RuntimeException {}\n"
                 "class BadOne extends RuntimeException {}\n"
                 "class Plain {}\n"
                 "class Oops extends Error {}\n"
                 "class Outer {\n"
                 "  class inner extends MyError {}\n"
                 "  Object o = new Exception() {};\n"
                 "}\n"}},
     {{"A.java", 1, "",
       "Name of exception class \"MyError\" does not match user specified regular expression "
       "\"Exception$\""},
      {"A.java", 3, "",
       "Name of exception class \"BadOne\" does not match user specified regular expression "
       "\"Exception$\""},
      {"A.java", 7, "Outer",
       "Name of exception class \"inner\" does not match user specified regular expression "
       "\"Exception$\""}}},
    {"ExceptionSuperclassesByQualifiedName",
     &rule24,
     {"Exception$"},
     {{"A.java", "class Failure extends java.lang.Exception {}\n"
                 "class Outer { static class Inner extends java.io.IOException {} }\n"
                 "class Deeper extends Outer.Inner {}\n"}},
     {{"A.java", 1, "",
       "Name of exception class \"Failure\" does not match user specified regular expression "
       "\"Exception$\""},
      {"A.java", 2, "Outer",
       "Name of exception class \"Inner\" does not match user specified regular expression "
       "\"Exception$\""},
      {"A.java", 3, "",
       "Name of exception class \"Deeper\" does not match user specified regular expression "
       "\"Exception$\""}}},
    {"ExceptionWithoutOptionIsNotChecked",
     &rule24,
     {},
     {{"A.java", "class MyError extends Exception {}\n"}},
     {}},
    {"CyclicSuperclassesEndTheWalk",
     &rule24,
     {"Exception$"},
     {{"A.java", "class A extends B {}\nclass B extends A {}\nclass C extends B {}\n"}},
     {}},
    {"ExceptionFilterValueIsIgnored",
     &rule24,
     {"Exception$", "public"},
     {{"A.java", "class MyError extends Exception {}\n"}},
     {{"A.java", 1, "",
       "Name of exception class \"MyError\" does not match user specified regular expression "
       "\"Exception$\""}}},

    // ---- rule 25, class variables
    {"StaticVariables",
     &rule25,
     {"^[A-Z_]+$"},
     {{"A.java", "class A {\n  static int count;\n  static final int MAX = 1;\n  int inst;\n}\n"}},
     {{"A.java", 2, "A",
       "Name of (static variable \"count\" does not match user specified regular expression "
       "\"^[A-Z_]+$\""}}},
    {"FinalStaticVariablesOnly",
     &rule25,
     {"^[A-Z_]+$", "final"},
     {{"A.java", "class A {\n  static final int max = 1;\n  static int other;\n}\n"}},
     {{"A.java", 2, "A",
       "Name of final (static variable \"max\" does not match user specified regular "
       "expression \"^[A-Z_]+$\""}}},

    // ---- rule 26, class methods
    {"StaticMethods",
     &rule26,
     {"^[a-z]"},
     {{"A.java", "class A {\n"
                 "  static void Main(String[] args) {}\n"
                 "  void Inst() {}\n"
                 "  static void ok() {}\n"
                 "}\n"}},
     {{"A.java", 2, "A",
       "Name of static method \"Main\" does not match user specified regular expression "
       "\"^[a-z]\""}}},
};

// Takes the parameter through WithParamInterface because RuleHarness is already a GoogleTest
// fixture. Each case gets a fixture object of its own, so the option values set for one case do
// not reach the next.
class NamingRuleTest : public RuleHarness, public testing::WithParamInterface<NamingCase> {};

TEST_P(NamingRuleTest, ReportsExactlyTheseNames) {
    const NamingCase& c = GetParam();
    // Must come before reportOf: a rule compiles its pattern in its constructor, so values stored
    // after the rule is built would come too late.
    naming.*(c.rule->list) = c.values;
    // Hands over the constructor function rather than a finished visitor, which leaves building
    // the rule to the harness, after the options are in place.
    std::string report = reportOf({c.rule->construct}, c.sources);
    // Ends the case here when the Java text does not parse, since comparing reports would then
    // only add a second, misleading failure.
    ASSERT_TRUE(parsed) << parserOutput;
    // Compares the complete text, so a name reported twice or in another order fails as well.
    EXPECT_EQ(report, rendered(*c.rule, c.reports));
}

INSTANTIATE_TEST_SUITE_P(Cases, NamingRuleTest, testing::ValuesIn(namingCases),
                         [](const testing::TestParamInfo<NamingCase>& info) {
                             // Names each case by its label instead of its index, so a row can be
                             // picked with a test filter and keeps its name when rows are added
                             // above it.
                             return std::string(info.param.label);
                         });

// Patterns come from users' option files. One that does not compile ends the
// process as soon as the rule is built, before any file is walked: each rule
// compiles its pattern once, in its constructor.
TEST_F(RuleHarness, InvalidPatternEndsTheProcessWhenTheRuleIsBuilt) {
    // The arguments of a rule need a channel, so one is put together here. Each object takes a
    // pointer to the one before it, which is why they are declared in this order. The test itself
    // does not read the stream.
    std::ostringstream out;
    StreamStrategy stream(&out, makeRuleLayout(""));
    JavaMessageStrategy channel(&stream);
    for (const NamingRuleInfo* rule : allRules) {
        // A new object in each round keeps the bad pattern in one list only, so the exit can be
        // put down to the rule being built and not to a list filled in an earlier round.
        NamingRegexps patterns;
        // The second star repeats something that is already a repetition, which the regular
        // expression library refuses to compile.
        patterns.*(rule->list) = {"a**"};
        RuleArguments arguments{"A.java", channel, suppressions, false, patterns};
        // The constructor runs in a child process, so the exit ends only the child and the loop
        // goes on with the next rule. Both the exit code 1 and the error output are checked. The
        // doubled backslashes escape the characters that would otherwise act as operators in the
        // expected pattern, and the rule's number is added to a failure.
        EXPECT_EXIT(rule->construct(arguments), testing::ExitedWithCode(1),
                    "^RegExpRep::regerror called: nested \\*\\?\\+\n"
                    "\toriginal regex: 'a\\*\\*'\n"
                    "\tlast match: ''\n"
                    "exiting \\.\\.\\.\n$")
            << rule->item;
    }
}

// Trees that the parser does not build but outside code may: nodes without
// names and throws lists with empty entries.
class NamingRuleTreeTest : public RuleReportTest {};

TEST_F(NamingRuleTreeTest, MissingNamesReadAsEmptyAndEmptyEntriesAreSkipped) {
    setEnv("TREVIK_VERBOSE", "1");
    // The second argument is the name, missing here as in the nodes below. The named nodes use
    // different line numbers, from 1 for this class to 7 for the method, so a line in the result
    // tells which node a record came from.
    auto* nameless = new LocalClass(nullptr, nullptr, "T.java", 1);
    auto* itf = new LocalInterface(nullptr, nullptr, "T.java", 2);
    auto* parameter = new ParmDecl(nullptr, IntType::theInt, at(3));
    auto* local = new VarDecl(nullptr, IntType::theInt, at(4));
    auto* field = new FieldDecl(nullptr, IntType::theInt, at(5));
    // A catch clause without a parameter: the rules that look at local variables or parameters
    // meet it while walking the method body and have to pass over it.
    auto* catchless = new TryBlockStmt(block({}), stmts({new CatchStmt(nullptr, block({}), at(6))}),
                                       nullptr, at(6));
    // The throws list holds both kinds of empty entry: a null pointer, and a type node that has no
    // name inside.
    auto* method = new NamedFunctionDecl(nameless, nullptr, VoidType::theVoid, nodes({parameter}),
                                         block({declare({local}), catchless}),
                                         types({nullptr, new UnresolvedUserType(nullptr)}), at(7));
    // Puts the interface inside the class, so a single root leads the rules to all the nodes built
    // above.
    withMembers(nameless, {field, method, itf});
    NodeList* root = nodes({nameless});

    NamingRegexps patterns;
    // The pattern needs at least one capital letter, so an empty name cannot match it and each
    // name that is checked leads to a record.
    for (const NamingRuleInfo* rule : allRules)
        patterns.*(rule->list) = {"^[A-Z]"};
    RuleArguments arguments{"T.java", channel, suppressions, false, patterns};
    std::vector<std::string> seen;
    for (const NamingRuleInfo* rule : allRules) {
        // Drops the records of the rule before; otherwise they would be added to the result again
        // under the next one.
        sink.kept.clear();
        std::unique_ptr<RuleVisitor> visitor = rule->construct(arguments);
        // The same tree is walked by all nine rules, each with a fresh visitor.
        root->accept(*visitor);
        // Turns each record into item, line and message, as in "18 1 Name of class", so that one
        // comparison covers which rule spoke, where and what it said.
        for (size_t i = 0; i < sink.kept.size(); ++i)
            seen.push_back(sink.fieldOf(i, "item") + " " + sink.fieldOf(i, "line") + " " +
                           sink.fieldOf(i, "message"));
    }
    // Begins with the closing quote of the empty name: joined to a text that ends in an opening
    // quote, it gives a pair of quotes with nothing between them.
    const std::string tail = "\" does not match user specified regular expression \"^[A-Z]\"";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "18 1 Name of class \"" + tail,
                        "19 5 Name of instance variable \"" + tail,
                        "20 7 Name of method \"" + tail,
                        "21 4 Name of local variable \"" + tail,
                        "22 2 Name of interface \"" + tail,
                    }));
}

} // namespace
