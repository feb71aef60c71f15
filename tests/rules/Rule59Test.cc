// Rule 59: imports of java.lang. An import keeps no position, so the report
// stands at the first line of the file that spells java.lang, or at the
// file's last line.
#include "tests/rules/RuleCaseTable.h"

#include "rules/Rule80Visitor.h"

#include <filesystem>

namespace {

using namespace std::string_literals;

// The name is given as the message spells it, so an import on demand keeps its star, as in
// java.lang.*.
std::string removeImport(const std::string& name) {
    return "Remove import statement for \"" + name + "\"";
}

// A comment line of about 70,000 characters whose "java.lang" straddles the
// 64 KiB pieces in which the file is read.
std::string longLineSource() {
    return "import java.util.Vector;\n// " + std::string(65504, 'x') +
           "java.lang here\nimport java.lang.String;\nclass A {}\n";
}

const RuleCase cases[] = {
    {"every import of java.lang at the first line that spells java.lang",
     testJava("import java.util.Vector;\n"
              "// Strings and threads\n"
              "import java.lang.String;\n"
              "import java.lang.*;\n"
              "import java.lang.Thread;\n"
              "class A {}\n"),
     {{"Test.java:3", "", removeImport("java.lang.String")},
      {"Test.java:3", "", removeImport("java.lang.*")},
      {"Test.java:3", "", removeImport("java.lang.Thread")}}},
    {"a comment that spells java.lang first",
     testJava("/* uses java.lang.Math */\n\nimport java.lang.Math;\nclass A {}\n"),
     {{"Test.java:1", "", removeImport("java.lang.Math")}}},
    {"other packages, java.lang.ref and java.lang.reflect",
     testJava("import java.util.Vector;\n"
              "import java.util.*;\n"
              "class A { String s = \"java.lang\"; }\n"),
     {}},
    {"packages of the sources below java.lang: ref and reflect are exempt, langx is not",
     {{"java/lang/ref/WeakReference.java",
       "package java.lang.ref;\npublic class WeakReference {}\n"},
      {"java/lang/reflect/Method.java", "package java.lang.reflect;\npublic class Method {}\n"},
      {"java/langx/Util.java", "package java.langx;\npublic class Util {}\n"},
      {"Test.java", "import java.lang.ref.WeakReference;\n"
                    "import java.lang.reflect.*;\n"
                    "import java.langx.Util;\n"
                    "class A { WeakReference w; Method m; Util u; }\n"}},
     {{"Test.java:1", "", removeImport("java.langx.Util")}}},
    {"no line spells java.lang: the last line, not past it",
     testJava("import java . lang . String;\nclass A {}\n\n"),
     {{"Test.java:3", "", removeImport("java.lang.String")}}},
    {"lines end in CR, LF and CR LF, as the lexer counts them",
     testJava("import java.util.Vector;\r// one\r\n\r\nimport java.lang.String;\rclass A {}\r"),
     {{"Test.java:4", "", removeImport("java.lang.String")}}},
    {"the last line of a file with CR line ends and no line end at its end",
     testJava("import java .lang.String;\r\rclass A {}"),
     {{"Test.java:3", "", removeImport("java.lang.String")}}},
    {"bytes of any value",
     {{"Test.java", "// \xff\xfe\x01 java\x00.lang\n"
                    "import java.lang.Integer; // \xe9t\xe9\n"
                    "class A {}\n"s}},
     {{"Test.java:2", "", removeImport("java.lang.Integer")}}},
    {"a line longer than a piece of the read",
     {{"Test.java", longLineSource()}},
     {{"Test.java:2", "", removeImport("java.lang.String")}}},
};

} // namespace

TEST_F(RuleHarness, Rule59ReportsImportsOfJavaLang) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report<Rule80Visitor>(c.sources),
                  ruleReportText("Don't explicitly import package java.lang", "Informational", "59",
                                 c.reports));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// The file is read again when the rule runs; one that has gone since it was
// parsed gives line 1.
TEST_F(RuleHarness, Rule59ReportsAtLineOneWhenTheFileHasGone) {
    const std::string report =
        reportOf({&constructRule<Rule80Visitor, false>},
                 testJava("\n\nimport java.lang.String;\nclass A {}\n"),
                 [](JavaParseEngine& engine) { std::filesystem::remove(engine.fileName(0)); });
    EXPECT_TRUE(parsed) << parserOutput;
    EXPECT_EQ(report,
              ruleReportText("Don't explicitly import package java.lang", "Informational", "59",
                             {{"Test.java:1", "", removeImport("java.lang.String")}}));
}
