// Rules 32 and 33 (javadoc comments) over small sources: each comment is
// read where its declaration stands, once.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule40Visitor.h"
#include "rules/Rule41Visitor.h"

namespace {

// ---------------------------------------------------------------- rule 33

const RuleCase rule33Cases[] = {
    {"known tags, and unknown ones in the order of the tags",
     testJava("/**\n"
              " * A class.\n"
              " * @author me\n"
              " * @version 1\n"
              " * @see Object\n"
              " */\n"
              "class A {\n"
              "  /**\n"
              "   * @param k a number\n"
              "   * @return nothing\n"
              "   * @foo what // expect [A] Unsupported javadoc tag\n"
              "   * @bar more // expect [A] Unsupported javadoc tag\n"
              "   */\n"
              "  int f(int k) { return k; }\n"
              "}\n"),
     {}},
    {"a comment before a declaration of several fields is read once",
     testJava("class A {\n"
              "  /** @shared // expect [A] Unsupported javadoc tag\n"
              "   * @param p */\n"
              "  int a, b = a, c;\n"
              "  /** @own // expect [A] Unsupported javadoc tag\n"
              "   */\n"
              "  static int d;\n"
              "}\n"),
     {}},
    {"an interface's own comment is not read, its members' are",
     testJava("/** @foo */\n"
              "interface I {\n"
              "  /** @bar // expect [] Unsupported javadoc tag\n"
              "   */\n"
              "  void run();\n"
              "}\n"),
     {}},
    {"a field or class named in bodies is read once, where it is declared",
     {{"B.java", "/** @wrong // expect [B] Unsupported javadoc tag\n"
                 " */\n"
                 "class B {\n"
                 "  /** @bad // expect [B] Unsupported javadoc tag\n"
                 "   */\n"
                 "  static int n;\n"
                 "  int f() { return n + B.n; }\n"
                 "  B() { n = 1; }\n"
                 "}\n"},
      {"A.java", "class A {\n"
                 "  int g() { return B.n; }\n"
                 "  A() { Object o = B.class; }\n"
                 "}\n"}},
     {}},
    {"local and anonymous classes",
     testJava("class A {\n"
              "  void f() {\n"
              "    /** @local // expect [A] Unsupported javadoc tag\n"
              "     */\n"
              "    class L {\n"
              "      /** @field // expect [L] Unsupported javadoc tag\n"
              "       */\n"
              "      int k;\n"
              "      /** @method */\n"
              "      void g() { }\n"
              "    }\n"
              "  }\n"
              "  Runnable r = new Runnable() {\n"
              "    /** @run // expect [1] Unsupported javadoc tag\n"
              "     */\n"
              "    public void run() { }\n"
              "  };\n"
              "}\n"),
     {}},
};

TEST_F(RuleHarness, Rule33ReportsUnknownJavadocTags) {
    for (const RuleCase& c : rule33Cases) {
        SCOPED_TRACE(c.name);
        // Rule41Visitor gives item 33. The class in a report is not always the one the comment
        // describes: the comment on local class L is reported under A, the one on its field under
        // L, and a member of an interface has an empty class name.
        EXPECT_EQ(report<Rule41Visitor>(c.sources),
                  ruleReportText("Bad tag in javadoc comment", "Informational", "33", c));
        // An expected text built from the marks does not depend on the parser, so this tells a
        // broken source from a rule that missed a tag.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// ---------------------------------------------------------------- rule 32

const RuleCase rule32Cases[] = {
    // A comment's position is the line of the token after it.
    {"the first comment closed with */, once per file",
     testJava("/** A class. **/\n"
              "class A {\n"
              "  /** A field. */\n"
              "  int k; // expect [A] Make javadoc comments end with \"**/\"\n"
              "  /** A method. */\n"
              "  void f() { }\n"
              "}\n"),
     {}},
    {"comments closed with **/",
     testJava("/** A class. **/\nclass A {\n  /** A method. ***/\n  void f() { }\n}\n"),
     {}},
};

// In the first row the class comment already ends in two stars, so the field's comment is the
// first one closed plainly. Its mark stands on the line of "int k;", after the comment. The
// method's comment is closed plainly too but has no mark, since the file has had its one report.
// In the second row three stars before the slash are accepted as well.
TEST_F(RuleHarness, Rule32ReportsTheFirstJavadocCommentClosedPlainly) {
    for (const RuleCase& c : rule32Cases) {
        SCOPED_TRACE(c.name);
        // Rule40Visitor gives item 32. Comparing the full text also checks the limit of one report
        // for a file, as a second one would make it longer.
        EXPECT_EQ(report<Rule40Visitor>(c.sources),
                  ruleReportText("Distinguish between javadoc and ordinary comments",
                                 "Informational", "32", c));
        // The second row expects an empty report, which a source that failed to parse might give
        // as well.
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

} // namespace
