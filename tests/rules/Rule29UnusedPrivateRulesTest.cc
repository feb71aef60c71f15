// Rules 29 and 30 (unused private static fields and private methods) over
// small sources: the exact reports a user sees, and the uses that must keep
// a member from being reported.
#include "tests/rules/RuleCaseTable.h"
#include "tests/rules/RuleTestSupport.h"

#include "rules/Rule32Visitor.h"
#include "rules/Rule33Visitor.h"

namespace {

// ---------------------------------------------------------------- rule 29

const RuleCase rule29Cases[] = {
    {"private static fields read nowhere, in name order",
     testJava("class A {\n"
              "  private static int c; // expect [A] Unused private variable \"c\"\n"
              "  private static int b; // expect [A] Unused private variable \"b\"\n"
              "  private static int read;\n"
              "  private int instance;\n"
              "  static int open;\n"
              "  int f() { return read; }\n"
              "}\n"),
     {{"Test.java:3", "A", "Unused private variable \"b\""},
      {"Test.java:2", "A", "Unused private variable \"c\""}}},
    {"a field named in another field's initializer is not used, except in a creation",
     testJava("class Thing { Thing(int k) { } }\n"
              "class A {\n"
              "  private static int a = 1; // expect [A] Unused private variable \"a\"\n"
              "  private static int b = a; // expect [A] Unused private variable \"b\"\n"
              "  private static int k = 2;\n"
              "  private static Object o = new Thing(k); // expect [A] Unused private variable "
              "\"o\"\n"
              "}\n"),
     {}},
    {"uses in bodies: methods, constructors, initializers, member and anonymous classes",
     testJava("class Thing { Thing(int k) { } }\n"
              "class A {\n"
              "  private static int inMethod, inConstructor, inStatic, inInstance;\n"
              "  private static int inMember, inAnonymous, throughThis, throughClass;\n"
              "  private static int inCreation, inDimension, inArray;\n"
              "  static { inStatic = 1; }\n"
              "  { inInstance++; }\n"
              "  A() { inConstructor = 2; }\n"
              "  int f() { return inMethod + this.throughThis + A.throughClass; }\n"
              "  Object g() { new Thing(inCreation); new int[] { inArray }; return new "
              "char[inDimension]; }\n"
              "  class Member { int m() { return inMember; } }\n"
              "  Runnable r = new Runnable() { public void run() { inAnonymous = 3; } };\n"
              "}\n"),
     {}},
    {"nested classes are units of their own; fields after one are not collected",
     testJava("class A {\n"
              "  private static int early; // expect [A] Unused private variable \"early\"\n"
              "  static class B {\n"
              "    private static int inner; // expect [B] Unused private variable \"inner\"\n"
              "  }\n"
              "  private static int late;\n"
              "}\n"),
     {{"Test.java:2", "A", "Unused private variable \"early\""},
      {"Test.java:4", "B", "Unused private variable \"inner\""}}},
    {"initializers that name their own field, or each other, end",
     testJava("class A {\n"
              "  private int x = this.x + 1;\n"
              "  private int p = this.q;\n"
              "  private int q = this.p;\n"
              "  private static int s = A.s + 1; // expect [A] Unused private variable \"s\"\n"
              "}\n"),
     {}},
    {"a class named in another class's body is examined where it is declared",
     {{"B.java", "class B {\n"
                 "  private static int s; // expect [B] Unused private variable \"s\"\n"
                 "}\n"},
      {"A.java", "class A {\n"
                 "  private static int s;\n"
                 "  int f(Object o) {\n"
                 "    Object k = B.class;\n"
                 "    if (o instanceof B) return s;\n"
                 "    return 0;\n"
                 "  }\n"
                 "}\n"}},
     {}},
    {"a field of a class declared in a method is no use of the outer field",
     testJava("class A {\n"
              "  private static int n; // expect [A] Unused private variable \"n\"\n"
              "  void f() {\n"
              "    class L { int n; }\n"
              "  }\n"
              "}\n"),
     {}},
    {"uses in the methods and constructors of a class declared in a method",
     testJava("class A {\n"
              "  private static int inMethod, inConstructor;\n"
              "  private static int unused; // expect [A] Unused private variable \"unused\"\n"
              "  void f() {\n"
              "    class L {\n"
              "      L() { inConstructor = 1; }\n"
              "      int g() { return inMethod; }\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"a class declared in a method uses its own fields in its field initializers' creations",
     testJava("class Thing { Thing(int k) { } }\n"
              "class A {\n"
              "  private static int n; // expect [A] Unused private variable \"n\"\n"
              "  void f() {\n"
              "    class L {\n"
              "      private static final int SIZE = 4;\n"
              "      private static final int SPARE = 5; // expect [L] Unused private variable "
              "\"SPARE\"\n"
              "      Object o = new Thing(SIZE);\n"
              "    }\n"
              "  }\n"
              "}\n"),
     {}},
    {"the collecting pass uses what a class declared in an initializer block creates with",
     testJava("class Thing { Thing(int k) { } }\n"
              "class A {\n"
              "  private static final int SIZE = 4;\n"
              "  private static final int SPARE = 5; // expect [A] Unused private variable "
              "\"SPARE\"\n"
              "  {\n"
              "    class L { Object o = new Thing(SIZE); }\n"
              "  }\n"
              "}\n"),
     {}},
};

TEST_F(RuleHarness, Rule29ReportsUnusedPrivateStaticFields) {
    for (const RuleCase& c : rule29Cases) {
        // All rows run inside one test, so the trace adds the row's name to a failure. Without it
        // the message would show two texts and no hint of which program gave them.
        SCOPED_TRACE(c.name);
        // The visitor's number is not the rule's: Rule32Visitor produces the reports of item 29.
        // The whole text is compared, so order, count and wording matter. In the row on nested
        // classes, early and inner are reported but late is not, since it follows class B and is
        // not collected; a visitor that collected it would add a third entry and fail here.
        EXPECT_EQ(report<Rule32Visitor>(c.sources),
                  ruleReportText("Unused private class variable", "Violation", "29", c));
        // Rows that expect no reports, such as the one with uses in all kinds of bodies, could
        // match an empty text even if their source had been rejected. This check tells the two
        // apart, and the parser's output is added only when it fails.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// ---------------------------------------------------------------- rule 30

const RuleCase rule30Cases[] = {
    {"private methods never called, and overloads as one name",
     testJava("class A {\n"
              "  private void tidy() { } // expect [A] Unused private method \"tidy\"\n"
              "  private void load(int n) { }\n"
              "  private void load(String s) { }\n"
              "  private void self() { self(); }\n"
              "  void open() { }\n"
              "  void f() { load(1); }\n"
              "}\n"),
     {}},
    {"calls from methods, constructors, initializers, member and anonymous classes",
     testJava("class A {\n"
              "  private void a() { }\n"
              "  private void b() { }\n"
              "  private static void c() { }\n"
              "  private void d() { }\n"
              "  private void e() { }\n"
              "  private void g() { }\n"
              "  private void h() { }\n"
              "  A() { a(); }\n"
              "  void f() { this.b(); }\n"
              "  static { c(); }\n"
              "  { d(); }\n"
              "  class Member { void m() { e(); } }\n"
              "  Runnable r = new Runnable() { public void run() { g(); } };\n"
              "  void k() { new Runnable() { public void run() { h(); } }; }\n"
              "}\n"),
     {}},
    {"a member class's private method is reported once, with its class",
     testJava("class A {\n"
              "  class B {\n"
              "    private void p() { } // expect [B] Unused private method \"p\"\n"
              "  }\n"
              "}\n"),
     {}},
    {"a class named as a qualifier does not count its methods as called",
     {{"C.java", "class C {\n"
                 "  private void q() { } // expect [C] Unused private method \"q\"\n"
                 "  static void h() { }\n"
                 "}\n"},
      {"A.java", "class A {\n"
                 "  private void p() { } // expect [A] Unused private method \"p\"\n"
                 "  void f() { A.g(); C.h(); Object k = C.class; }\n"
                 "  static void g() { }\n"
                 "}\n"}},
     {}},
    {"readObject and writeObject of a class that implements Serializable",
     testJava("import java.io.*;\n"
              "class S implements Serializable {\n"
              "  private void readObject(ObjectInput in) { }\n"
              "  private void writeObject(ObjectOutput out) { }\n"
              "}\n"
              "class Q implements java.io.Serializable {\n"
              "  private void readObject(ObjectInput in) { }\n"
              "}\n"
              "class T {\n"
              "  private void readObject(ObjectInput in) { } // expect [T] Unused private method "
              "\"readObject\"\n"
              "  private void writeObject(ObjectOutput out) { } // expect [T] Unused private "
              "method \"writeObject\"\n"
              "}\n"),
     {}},
    {"the methods of a class declared in a method are callees",
     testJava("class A {\n"
              "  void f() {\n"
              "    class L { private void p() { } }\n"
              "  }\n"
              "}\n"),
     {}},
    {"calls from field initializers and from the methods of a class declared in a method",
     testJava("class A {\n"
              "  private static Object table = make();\n"
              "  private int n = count() + this.count();\n"
              "  private int self = self();\n"
              "  private static Object make() { return null; }\n"
              "  private int count() { return 1; }\n"
              "  private int self() { return self; }\n"
              "  private void helper() { }\n"
              "  private void tidy() { } // expect [A] Unused private method \"tidy\"\n"
              "  void f() {\n"
              "    class L {\n"
              "      int k = deep();\n"
              "      void g() { helper(); }\n"
              "    }\n"
              "  }\n"
              "  private int deep() { return 0; }\n"
              "}\n"),
     {}},
};

// Calls are matched by name, not by signature: load(1) keeps both load(int) and load(String) from
// being reported. A call from a method's own body counts too, so self, which only calls itself,
// stays silent and tidy is the one report of the first row.
TEST_F(RuleHarness, Rule30ReportsUnusedPrivateMethods) {
    for (const RuleCase& c : rule30Cases) {
        SCOPED_TRACE(c.name);
        // Rule33Visitor produces item 30. Two silences here are deliberate: the private p of a
        // class declared in a method is not reported although nothing calls it, and readObject is
        // excused in S and Q, which name Serializable by its short and its qualified name. T has
        // the same methods without the interface, so both of its methods are reported.
        EXPECT_EQ(report<Rule33Visitor>(c.sources),
                  ruleReportText("Unused private class methods", "Violation", "30", c));
        // Reached even after a mismatch above, since EXPECT_EQ lets the test go on. A syntax error
        // in a row therefore shows the parser's words next to the differing texts.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// Member classes nested a few hundred levels deep, one level a line, each
// level using a field and calling a method of the level around it: every
// level is a unit of both rules, and the using pass of each reaches all the
// deeper ones. The outermost level's b0 is used only by the innermost one.
TEST_F(RuleHarness, Rules29And30OverDeeplyNestedMemberClasses) {
    constexpr int levels = 300;
    std::string text;
    // Each list ends up with seven entries: six from the levels 0, 50, 100, 150, 200 and 250, and
    // one from level 299.
    std::vector<ExpectedReport> fields;
    std::vector<ExpectedReport> methods;
    for (int level = 0; level < levels; ++level) {
        const std::string n = std::to_string(level);
        // At level 0 this is "-1", which never reaches the source: the surrounding level is
        // referred to only from level 1 on.
        const std::string outer = std::to_string(level - 1);
        const std::string at = "Test.java:" + std::to_string(level + 1);
        // Every fiftieth level gets a field u and a method p that nothing names, so that reports
        // are due along the whole depth and not just at its end.
        const bool spare = level % 50 == 0;
        // Level 0 yields "class C0 { private static int f0, g0, u0, b0; private void m0() { int v
        // = f0". The text stops inside the initializer because the next steps still append to it.
        // Each f is read by the m beside it and so is never expected in a report.
        text += "class C" + n + " { private static int f" + n + ", g" + n +
                (spare ? ", u" + n : "") + (level == 0 ? ", b0" : "") + "; private void m" + n +
                "() { int v = f" + n;
        // Level 7 adds " + g6; m6()", which uses the field and the method of the class around it
        // and so keeps both from being reported. The semicolon within ends the declaration of v,
        // so this part has to follow directly on the initializer above.
        if (level > 0)
            text += " + g" + outer + "; m" + outer + "()";
        // This use crosses the 298 classes between C299 and C0. If it were lost on the way, b0
        // would turn up as an extra report, since neither list expects it.
        if (level == levels - 1)
            text += "; v = b0";
        // Only the method body is closed here. The class stays open so that the class on the next
        // line becomes its member.
        text += "; }" + (spare ? " private void p" + n + "() { }" : "") + "\n";
        const std::string type = "C" + n;
        if (level == levels - 1)
            fields.push_back({at, type, "Unused private variable \"g" + n + "\""});
        if (spare)
            fields.push_back({at, type, "Unused private variable \"u" + n + "\""});
        // Each m is called from one level deeper except the last, so m299 is expected. As with the
        // fields, m goes before p for name order.
        if (level == levels - 1)
            methods.push_back({at, type, "Unused private method \"m" + n + "\""});
        if (spare)
            methods.push_back({at, type, "Unused private method \"p" + n + "\""});
    }
    // There must be as many braces as class headers, or the text no longer parses.
    text += std::string(levels, '}') + "\n";

    // Reports are expected from the outermost class inwards, u0 before u50 and g299 last, which is
    // the order in which the loop filled the list.
    EXPECT_EQ(report<Rule32Visitor>(text),
              ruleReportText("Unused private class variable", "Violation", "29", fields));
    EXPECT_TRUE(parsed) << parserOutput;
    EXPECT_EQ(report<Rule33Visitor>(text),
              ruleReportText("Unused private class methods", "Violation", "30", methods));
    EXPECT_TRUE(parsed) << parserOutput;
}

} // namespace

// The parser never leaves an entry of an implements list empty; a tree
// built elsewhere may. The entries after it still count.
TEST_F(RuleReportTest, Rule30SkipsEmptyEntriesOfTheImplementsList) {
    auto* serializable = new RemoteUserType(nullptr, id("Serializable"), id("Serializable.class"));
    NamedFunctionDecl* readObject = method("readObject", block({}));
    NamedFunctionDecl* tidy = method("tidy", block({}));
    // Both methods have to be private, because the rule leaves other methods alone. Without this
    // and the next line, nothing would be reported and the list of interfaces would not be put to
    // the test.
    readObject->setModifiers(JavaModifiers(JavaModifiers::Private));
    tidy->setModifiers(JavaModifiers(JavaModifiers::Private));
    LocalClass* type = withMembers(makeClass("C"), {readObject, tidy});
    // The null entry comes first on purpose. A walk of the list that stopped there would miss
    // Serializable, and readObject would be reported as well.
    type->setInterfaces(new UserTypeList(nullptr, new UserTypeList(serializable)));
    Rule33Visitor rule("T.java", channel, suppressions, false);
    setEnv("TREVIK_VERBOSE", "1");
    nodes({type})->accept(rule);
    // This must be an ASSERT, as the next line reads entry 0, which does not exist when nothing
    // was kept. The count also shows that readObject was excused: a second report would mean that
    // the interface was not found.
    ASSERT_EQ(sink.kept.size(), 1u);
    // The interface excuses readObject but not tidy, so this report shows that the rule examined
    // the class and did not pass over it altogether.
    EXPECT_EQ(sink.fieldOf(0, "message"), "Unused private method \"tidy\"");
}
