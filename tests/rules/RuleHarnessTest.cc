#include "tests/rules/RuleHarness.h"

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
