#include "tests/rules/RuleCaseTable.h"

namespace {
// Reports every field of a class and every call it walks.
class FieldProbe : public RuleVisitor {
public:
    FieldProbe(std::string file, JavaMessageStrategy& channel, const SuppressList& suppressions,
               bool numericSeverity)
        : RuleVisitor(std::move(file), channel, suppressions, numericSeverity) {
        description("Probe");
        ruleNumber("99");
        severity("PV");
    }
    void visitFieldDecl(FieldDecl* field) override {
        setSourceInfo(field->sourceInfo());
        warning("field " + wcsToString(field->nameText()));
    }
};
} // namespace

TEST_F(RuleHarness, ReportsInTheRuleLayoutPerFileAndSkipsFilesThatDoNotParse) {
    std::string report = this->report<FieldProbe>(
        {{"A.java", "class A {\n  int x;\n}\n"}, {"p/B.java", "package p;\nclass B { int y; }\n"}});
    EXPECT_TRUE(parsed);
    EXPECT_EQ(report, "[A.java:2] Probe\n"
                      "   Possible Violation: Torvane item 99 in class A\n"
                      "   field x\n"
                      "\n"
                      "[B.java:2] Probe\n"
                      "   Possible Violation: Torvane item 99 in class B\n"
                      "   field y\n"
                      "\n");

    EXPECT_EQ(this->report<FieldProbe>("class C { int z; void f( }"), "");
}

// Marked reports take the file's base name and the marker's line, in source
// order; a block marker ends at its "*/", so one line can carry two.
TEST_F(RuleHarness, MarkerCommentsGiveTheExpectedReports) {
    const RuleCase marked = {
        "markers",
        {{"A.java", "class A {\n"
                    "  int x; // expect [A] field x\n"
                    "  int y, z; /* expect [A] field y */ /* expect [A] field z */\n"
                    "}\n"},
         {"p/B.java", "package p;\nclass B { int w; } // expect [B]  field w  \n"}},
        {}};
    const std::vector<ExpectedReport> reports = markedReports(marked.sources);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].at, "A.java:2");
    EXPECT_EQ(reports[1].message, "field y");
    EXPECT_EQ(reports[2].at, "A.java:3");
    EXPECT_EQ(reports[2].message, "field z");
    EXPECT_EQ(reports[3].at, "B.java:2");
    EXPECT_EQ(reports[3].className, "B");
    EXPECT_EQ(reports[3].message, "field w");
    EXPECT_EQ(report<FieldProbe>(marked.sources),
              ruleReportText("Probe", "Possible Violation", "99", marked));

    // A marker on the wrong line, or a wrong class, fails the comparison.
    const RuleCase misplaced = {
        "misplaced", testJava("class A { // expect [A] field x\n  int x;\n}\n"), {}};
    EXPECT_NE(report<FieldProbe>(misplaced.sources),
              ruleReportText("Probe", "Possible Violation", "99", misplaced));
    EXPECT_EQ(markedReports(testJava("class A { int x; } // expect [] outside\n"))[0].className,
              "");
}
