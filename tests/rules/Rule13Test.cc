// Rule 13: interface methods implemented with an empty body.
#include "tests/rules/RuleCaseTable.h"
#include "tests/rules/RuleTestSupport.h"

#include "rules/Rule13Visitor.h"

namespace {

// Shared by the rows and by the hand-built tree below. The text names only the method, so the
// class is checked through the separate class entry of a report.
const char* const runText = "method \"run\" implements interface with trivial body";

const RuleCase cases[] = {
    {"empty body of an interface method of the sources",
     testJava("interface I { void run(); void stop(); }\n"
              "class C implements I {\n"
              "  public void run() {}\n"
              "  public void stop() { run(); }\n"
              "  public void other() {}\n"
              "  public void run(int times) {}\n"
              "}\n"),
     {{"Test.java:3", "C", runText}, {"Test.java:6", "C", runText}}},
    {"interfaces of the class path and super-interfaces are not read",
     testJava("interface J { void stop(); }\n"
              "interface I extends J { void run(); }\n"
              "class C implements Runnable { public void run() {} }\n"
              "class D implements I { public void stop() {} public void run() { stop(); } }\n"),
     {}},
    {"abstract methods and initializer blocks",
     testJava("interface I { void run(); }\n"
              "abstract class C implements I {\n"
              "  {}\n"
              "  static {}\n"
              "  public abstract void run();\n"
              "}\n"
              "class D { {} }\n"),
     {}},
    {"an interface named by its qualified name",
     testJava("class O { interface I { void run(); } }\n"
              "class C implements O.I {\n  public void run() {}\n}\n"),
     {{"Test.java:3", "C", runText}}},
    {"an anonymous class implementing an interface",
     testJava("interface I { void run(); }\n"
              "class C {\n"
              "  I i = new I() {\n"
              "    public void run() {}\n"
              "  };\n"
              "}\n"),
     {{"Test.java:4", "1", runText}}},
    {"a member class takes the set over for the rest of its outer class",
     testJava("interface I { void run(); }\n"
              "interface K { void stop(); }\n"
              "class C implements I {\n"
              "  public void run() {}\n"
              "  class D implements K { public void stop() {} }\n"
              "  public void stop() {}\n"
              "  public void run(int times) {}\n"
              "}\n"),
     {{"Test.java:4", "C", runText},
      {"Test.java:5", "D", "method \"stop\" implements interface with trivial body"},
      {"Test.java:6", "C", "method \"stop\" implements interface with trivial body"}}},
    {"a class inside the interface leaves its methods collected",
     testJava("interface I {\n  class Helper {}\n  void run();\n}\n"
              "class C implements I {\n  public void run() {}\n}\n"),
     {{"Test.java:6", "C", runText}}},
};

} // namespace

TEST_F(RuleHarness, Rule13ReportsInterfaceMethodsWithEmptyBodies) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of reports is part of the comparison, which the member class row needs: C, D
        // and C again must appear in that sequence.
        EXPECT_EQ(report<Rule13Visitor>(c.sources),
                  ruleReportText("Implement interfaces nontrivially or abstract", "Violation", "13",
                                 c.reports));
        EXPECT_TRUE(parsed) << parserOutput;
    }
}

// The parser never leaves an entry of an implements list empty; a tree
// built elsewhere may.
TEST_F(RuleReportTest, Rule13SkipsEmptyEntriesOfTheImplementsList) {
    // The interface's run has no body, while the class below gives run an empty block, which is
    // the trivial body the rule looks for.
    auto* iface = new LocalInterface(nullptr, id("I"), "T.java", 1);
    iface->setMembers(nodes({method("run", nullptr)}));
    LocalClass* type = withMembers(makeClass("C"), {method("run", block({}))});
    type->setInterfaces(new UserTypeList(nullptr, new UserTypeList(iface)));
    Rule13Visitor rule("T.java", channel, suppressions, false);
    setEnv("TREVIK_VERBOSE", "1");
    nodes({iface, type})->accept(rule);
    // This has to end the test on failure, because the next line reads record 0.
    ASSERT_EQ(sink.kept.size(), 1u);
    EXPECT_EQ(sink.fieldOf(0, "message"), runText);
}
