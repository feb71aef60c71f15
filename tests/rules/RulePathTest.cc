// The whole road of a report: a rule derived from RuleVisitor walks a tree
// built by hand, reports through setSourceInfo and warning, and the counting
// channel hands the message to a stream strategy with the rule layout.
#include "RuleTestSupport.h"

#include "driver/MessageFormat.h"

#include <sstream>
#include <string>

namespace {

// Reports every field it meets, at the field's position.
class FieldReporter : public RuleVisitor {
public:
    FieldReporter(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity)
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        description("Avoid fields");
        ruleNumber("9");
        severity("V");
    }
    void visitFieldDecl(FieldDecl* decl) override {
        setSourceInfo(decl->sourceInfo());
        warning("Field \"" + wcsToString(decl->name()->text()) + "\"");
    }
};

class RulePathTest : public RuleReportTest {
protected:
    // class Outer { int a; class Inner { int b; } int c; } in /src/Outer.java
    LocalClass* tree() {
        auto fieldAt = [&](const char* name, int line) {
            return new FieldDecl(id(name), IntType::theInt, SourceInfo("/src/Outer.java", line));
        };
        LocalClass* inner = withMembers(makeClass("Outer$Inner"), {fieldAt("b", 4)});
        return withMembers(makeClass("Outer"), {fieldAt("a", 2), inner, fieldAt("c", 6)});
    }
};

TEST_F(RulePathTest, ReportsReachTheStreamThroughTheChannel) {
    setEnv("TREVIK_VERBOSE", "1");
    for (const char* ide : {"msvisualstudio", "visualstudio"}) {
        SCOPED_TRACE(ide);
        std::ostringstream out;
        StreamStrategy stream(&out, makeRuleLayout(ide));
        JavaMessageStrategy reports(&stream);
        reports.setErrorLimit(10);
        suppressions = SuppressList();
        suppressions.add("9", false, "*", "Inner", "*");

        FieldReporter rule("/src/Outer.java", reports, suppressions, false);
        tree()->accept(rule);

        const bool plain = std::string(ide) != "visualstudio";
        auto head = [&](int line) {
            return plain ? "[Outer.java:" + std::to_string(line) + "] Avoid fields\n"
                         : "/src/Outer.java(" + std::to_string(line) + ") : Avoid fields\n";
        };
        EXPECT_EQ(out.str(), head(2) +
                                 "   Violation: Torvane item 9 in class Outer\n"
                                 "   Field \"a\"\n\n" +
                                 head(6) +
                                 "   Violation: Torvane item 9 in class Outer\n"
                                 "   Field \"c\"\n\n");
        // The suppressed report in Inner was never offered to the channel.
        EXPECT_EQ(reports.warningCount(), 2);
        EXPECT_EQ(reports.errorCount(), 0);
    }
}

// Numeric severity reaches the report as the same word.
TEST_F(RulePathTest, NumericSeverityShowsTheSameWord) {
    setEnv("TREVIK_VERBOSE", "1");
    FieldReporter rule("/src/Outer.java", channel, suppressions, true);
    EXPECT_EQ(rule.severity(), "3");
    tree()->accept(rule);
    ASSERT_EQ(sink.kept.size(), 3u);
    EXPECT_EQ(sink.fieldOf(1, "severity"), "Violation");
    EXPECT_EQ(sink.fieldOf(1, "class"), "Inner");
    EXPECT_EQ(sink.fieldOf(1, "line"), "4");
}

} // namespace
