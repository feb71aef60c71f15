// Rule 66: methods that look like a failed override of a supertype's.
#include "tests/rules/RuleCaseTable.h"
#include "tests/rules/RuleTestSupport.h"

#include "rules/Rule87Visitor.h"

namespace {

// Checks Rule87Visitor in two ways. The table cases are Java text that is parsed, resolved and
// walked, and the rendered report must equal the text built from their expect markers. The last
// test builds its tree by hand, because it needs a list shape that the parser does not produce,
// and reads the fields of the kept message instead of rendered text. Two kinds of report are told
// apart: the same name with one difference in the signature, and a name one edit away with an
// equal signature.
const char* const drawA = "class A { void draw(int x) {} }\n";

// A method of the name given with that many int parameters.
std::string manyParameters(const std::string& name, int count) {
    std::string text = "  void " + name + "(";
    // Numbering the parameters keeps their names distinct, and the comma goes before each one but
    // the first. The name draw with a count of 2 gives draw(int p0, int p1); a count of 0 leaves
    // the brackets empty.
    for (int i = 0; i < count; ++i)
        text += (i == 0 ? "int p" : ", int p") + std::to_string(i);
    return text + ") {}\n";
}

// Names one edit apart and 256 differences (a count kept in a byte reads
// none); the same name and more differences than an int's bytes can pack.
std::string farApartSignatures() {
    // Neither method carries a marker, so the case expects an empty report: 256 differences must
    // rule out the near-name report for drawx, and 33000 the one-difference report for draw. Both
    // counts are above the 255 parameters that Java allows a method, yet the test still needs the
    // source to parse.
    return "class A { void draw() {} }\nclass B extends A {\n" + manyParameters("drawx", 256) +
           manyParameters("draw", 33000) + "}\n";
}

// In the first case draw(String, int) is two differences away from A's draw(int), a changed type
// and an added parameter, so it has no marker. D's draw(int, int) is one difference from both
// draw(int) and draw(String, int) in C, but the two texts are equal and C:draw is expected once.
// The nearer supertype comes first, so C:draw stands before A:draw. In the second case a swap
// (drwa), an added letter (drawx), a dropped one (raw) and a changed one (drew) each count as one
// edit.
const RuleCase cases[] = {
    {"the same name with one difference in the signature, each text once per method",
     {{"A.java", drawA},
      {"B.java", "class B extends A {\n"
                 "  void draw(long x) {} // expect [B] Method B:draw has similar fingerprint as "
                 "A:draw\n"
                 "}\n"
                 "class C extends A {\n"
                 "  void draw(int x) {}\n"
                 "  void draw(int x, int y) {} // expect [C] Method C:draw has "
                 "similar fingerprint as A:draw\n"
                 "  void draw(String s, int y) {}\n"
                 "}\n"
                 "class D extends C {\n"
                 "  void draw(int x, int y) {} /* expect [D] Method D:draw has similar "
                 "fingerprint as C:draw */ /* expect [D] Method D:draw has similar fingerprint "
                 "as A:draw */\n"
                 "}\n"}},
     {}},
    {"names one edit apart with the same signature",
     {{"A.java", drawA},
      {"B.java", "class B extends A {\n"
                 "  void drwa(int x) {} // expect [B] Method B:drwa to similar to A:draw\n"
                 "  void drawx(int x) {} // expect [B] Method B:drawx to similar to A:draw\n"
                 "  void raw(int x) {} // expect [B] Method B:raw to similar to A:draw\n"
                 "  void drew(int x) {} // expect [B] Method B:drew to similar to A:draw\n"
                 "  void drawn(long x) {}\n"
                 "  void paint(int x) {}\n"
                 "}\n"}},
     {}},
    {"overrides whose types are arrays or qualified names",
     testJava("import java.util.Vector;\n"
              "class A {\n"
              "  void run(String[] a) {}\n"
              "  void take(java.lang.String s, Vector[][] v) {}\n"
              "  int[][] grid() { return null; }\n"
              "  void mix(int[] a) {}\n"
              "  void list(Outer.Inner i) {}\n"
              "}\n"
              "class Outer { static class Inner {} }\n"
              "class B extends A {\n"
              "  void run(String[] a) {}\n"
              "  void take(String s, java.util.Vector[][] v) {}\n"
              "  int[][] grid() { return null; }\n"
              "  void mix(int[][] a) {} // expect [B] Method B:mix has similar fingerprint as "
              "A:mix\n"
              "  void list(Outer.Inner i) {}\n"
              "}\n"),
     {}},
    {"signatures that differ in hundreds or thousands of places",
     {{"Test.java", farApartSignatures()}},
     {}},
    {"short names, member classes and supertypes that are member classes",
     testJava("class A { void go(int x) {} void draw(int x) {} }\n"
              "class B extends A {\n"
              "  void go(long x) {}\n"
              "  class M extends A { void draw(long x) {} }\n"
              "  static class N { void draw(int x) {} }\n"
              "  Runnable r = new Runnable() { public void run() {} void draw(long x) {} };\n"
              "}\n"
              "class P extends B.N { void draw(long x) {} }\n"),
     {}},
    {"interfaces at the top level and in class bodies",
     testJava("interface J { void run(); }\n"
              "interface I extends J { void runn(); } // expect [] Method I:runn to similar "
              "to J:run\n"
              "class O {\n"
              "  interface K extends J {\n"
              "    void rnu(); // expect [O] Method K:rnu to similar to J:run\n"
              "  }\n"
              "}\n"),
     {}},
    {"classes of the class library are passed through, their methods not compared",
     testJava("interface K { void draw(int x); }\n"
              "class T extends Thread implements K {\n"
              "  public void runn() {}\n"
              "  public void drwa(int x) {} // expect [T] Method T:drwa to similar to K:draw\n"
              "  public void draw(int x) {}\n"
              "}\n"),
     {}},
    {"types that could not be found are not told apart",
     testJava("interface I { void addTab(Missing pane); }\n"
              "class C implements I {\n"
              "  public void addTab(Missing pane) {}\n"
              "  public void addTabs(Missing pane) {} // expect [C] Method C:addTabs to similar "
              "to I:addTab\n"
              "}\n"),
     {}},
    {"each supertype once: shared interfaces and cyclic hierarchies",
     testJava("interface J { void run(); }\n"
              "interface I1 extends J {}\n"
              "interface I2 extends J {}\n"
              "class D implements I1, I2 {\n"
              "  public void runn() {} // expect [D] Method D:runn to similar to J:run\n"
              "}\n"
              "class E extends F { void drwa(int x) {} } // expect [E] Method E:drwa to "
              "similar to F:draw\n"
              "class F extends E { void draw(int x) {} } // expect [F] Method F:draw to "
              "similar to E:drwa\n"
              "class G extends G { void draw(int x) {} void drwa(int x) {} }\n"),
     {}},
    {"a method is examined where it is declared; a supertype offers its own methods only",
     {{"A.java", "class A {\n"
                 "  A() { U.drow(1); }\n"
                 "  interface In { void draw(int x); }\n"
                 "  void paint(int x) {}\n"
                 "}\n"
                 "class U { static void drow(int x) {} }\n"},
      {"B.java", "class B extends A {\n"
                 "  void draw(int x) {}\n"
                 "  void pain(int x) {} // expect [B] Method B:pain to similar to A:paint\n"
                 "  B() { pain(1); int n = C.k; }\n"
                 "}\n"
                 "class C extends A {\n"
                 "  static int k;\n"
                 "  void paynt(int x) {} // expect [C] Method C:paynt to similar to A:paint\n"
                 "}\n"}},
     {}},
};

} // namespace

TEST_F(RuleHarness, Rule66ReportsMethodsThatLookLikeFailedOverrides) {
    for (const RuleCase& c : cases) {
        // Names the case in a failure message; the loop goes on to the remaining cases after a
        // mismatch.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule87Visitor>(c.sources),
                  ruleReportText("Make sure that the intended method is overriden", "Informational",
                                 "66", c));
        // This must hold for the cases with the undeclared type Missing and with classes that
        // extend each other or themselves as well, so an unresolved name or a cyclic hierarchy
        // must not make the run fail.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// The parser never leaves an entry of an implements list empty; a tree
// built elsewhere may.
TEST_F(RuleReportTest, Rule66SkipsEmptyEntriesOfTheImplementsList) {
    auto* iface = new LocalInterface(nullptr, id("I"), "T.java", 1);
    // The parameter is called x here and y in the class's method. The report expected below is the
    // one for equal signatures, so parameter names must not count as a difference.
    NamedFunctionDecl* run = method("run", nullptr, nodes({parm("x")}));
    // No parser or resolver runs over this tree, so owners, members and the interface list are all
    // linked by hand before the walk.
    run->setOwner(iface);
    iface->setMembers(nodes({run}));
    LocalClass* type = makeClass("C");
    NamedFunctionDecl* runn = method("runn", block({}), nodes({parm("y")}));
    runn->setOwner(type);
    withMembers(type, {runn});
    type->setInterfaces(new UserTypeList(nullptr, new UserTypeList(iface)));
    Rule87Visitor rule("T.java", channel, suppressions, false);
    // The table test gets this setting from its harness; this fixture needs it set before the walk
    // for the violation to reach the sink.
    setEnv("TREVIK_VERBOSE", "1");
    nodes({iface, type})->accept(rule);
    // An ASSERT rather than an EXPECT, since the checks after it read report 0 and must not run
    // when none was kept.
    ASSERT_EQ(sink.kept.size(), 1u);
    EXPECT_EQ(sink.fieldOf(0, "message"), "Method C:runn to similar to I:run");
    EXPECT_EQ(sink.fieldOf(0, "class"), "C");
}
