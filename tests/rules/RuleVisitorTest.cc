// The rule base: its identity and severity codes, the modifier filter, the
// class-name stack kept through a walk.
#include "RuleTestSupport.h"

#include <string>
#include <vector>

namespace {

using RuleVisitorTest = RuleReportTest;

// ProbeRule sets a description, number and severity in its constructor, so this test derives a
// bare rule that only inherits the base constructors and shows what the base leaves unset.
TEST_F(RuleVisitorTest, AFreshRuleHasNoIdentityAndNoPosition) {
    struct Bare : RuleVisitor {
        using RuleVisitor::RuleVisitor;
    } rule("T.java", channel, suppressions, true);
    EXPECT_EQ(rule.description(), "");
    EXPECT_EQ(rule.ruleNumber(), "");
    EXPECT_EQ(rule.severity(), "");
    EXPECT_TRUE(rule.numericSeverity());
    EXPECT_EQ(rule.fileName(), "T.java");
    // The file name given to the constructor is not a position: until setSourceInfo is called,
    // currentFile() and currentLine() answer with these placeholders, although fileName() is
    // already "T.java".
    EXPECT_EQ(rule.currentFile(), "UNKNOWN FILE");
    EXPECT_EQ(rule.currentLine(), -1);
    EXPECT_EQ(rule.className(), "");
}

// With numeric severity on, the code is turned into its digit when it is set, so severity()
// returns "3" for "V"; with it off, any text is stored as it comes, even "whatever".
TEST_F(RuleVisitorTest, SeverityCodesAndDigits) {
    struct Row {
        bool numeric;
        // The order matters for the numeric rows: "V" then "X" stores "3" and then leaves it, and
        // in "PV" then "3" the digit is itself no known code, so "2" stays.
        std::vector<const char*> codes; // set one after the other
        const char* stored;
    };
    const Row rows[] = {
        {false, {"I"}, "I"},
        {false, {"PSV"}, "PSV"},
        {false, {"whatever"}, "whatever"},
        {true, {"I"}, "1"},
        {true, {"PV"}, "2"},
        {true, {"V"}, "3"},
        {true, {"PSV"}, "4"},
        {true, {"SV"}, "5"},
        // Unknown codes, and codes in other letter case, keep what was there.
        {true, {"X"}, ""},
        {true, {"V", "X"}, "3"},
        {true, {"SV", "v"}, "5"},
        {true, {"PV", "3"}, "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.numeric ? "numeric " : "") + row.codes.back());
        // The empty code replaces ProbeRule's default "PV"; with that default the lone "X" row
        // would find "2" left over instead of "".
        ProbeRule rule("T.java", channel, suppressions, row.numeric, "1", "");
        for (const char* code : row.codes)
            rule.severity(code);
        EXPECT_EQ(rule.severity(), row.stored);
    }
}

// The report shows the word for the code, with or without digits.
TEST_F(RuleVisitorTest, SeverityWordsInTheReport) {
    // At level 1 reports go to the channel and from there to the sink; with the variable unset
    // nothing would be kept to look at.
    setEnv("TREVIK_VERBOSE", "1");
    struct Row {
        const char* code;
        const char* word;
    };
    const Row rows[] = {
        {"I", "Informational"},     {"PV", "Possible Violation"},
        {"V", "Violation"},         {"PSV", "Possible Severe Violation"},
        {"SV", "Severe Violation"},
    };
    // The sink is not cleared between rows, so the index runs on through both passes and the ten
    // reports are each read at their own place.
    size_t index = 0;
    for (bool numeric : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.code) + (numeric ? " as a digit" : ""));
            ProbeRule rule("T.java", channel, suppressions, numeric, "7", row.code);
            rule.reportAt("T.java", 3, "text");
            // This has to be an assertion that stops the test, because fieldOf reads
            // kept.at(index), which throws when the report did not arrive.
            ASSERT_EQ(sink.kept.size(), index + 1);
            EXPECT_EQ(sink.fieldOf(index, "severity"), row.word);
            EXPECT_EQ(sink.fieldOf(index, "error description"), "Probe rule");
            EXPECT_EQ(sink.fieldOf(index, "item"), "7");
            ++index;
        }
    }
}

// An empty filter accepts any modifiers. Other filters are whole words, neither trimmed nor
// treated as wildcards, so " public" and "pub*" match nothing here, and neither does "static".
// "package" asks for the absence of an access modifier: static and synchronized do not disturb it,
// while public, private or protected do.
TEST_F(RuleVisitorTest, ModifierFilter) {
    using M = JavaModifiers;
    struct Row {
        const char* filter;
        uint32_t modifiers;
        bool matches;
    };
    const Row rows[] = {
        {"", 0, true},
        {"", M::Private | M::Static, true},
        {"public", M::Public, true},
        {"PUBLIC", M::Public | M::Static, true},
        {"Public", M::Private, false},
        {" public", M::Public, false},
        {"public ", M::Public, false},
        {"private", M::Private, true},
        {"private", M::Protected, false},
        {"protected", M::Protected | M::Final, true},
        {"final", M::Final | M::Public, true},
        {"Final", M::Static, false},
        {"package", 0, true},
        {"package", M::Static | M::Synchronized, true},
        {"PACKAGE", M::Final, false},
        {"package", M::Public, false},
        {"package", M::Private, false},
        {"package", M::Protected, false},
        {"static", M::Static, false},
        {"pub*", M::Public, false},
    };
    ProbeRule rule("T.java", channel, suppressions);
    for (const Row& row : rows) {
        // The quotes keep the blanks in filters such as "public " visible in a failure message.
        SCOPED_TRACE(std::string("'") + row.filter + "' on " + std::to_string(row.modifiers));
        EXPECT_EQ(rule.matchModifier(row.filter, JavaModifiers(row.modifiers)), row.matches);
    }
}

// Records the enclosing class seen at every field.
class ClassNameRecorder : public RuleVisitor {
public:
    ClassNameRecorder(JavaMessageStrategy& channel, const SuppressList& suppressions)
        : RuleVisitor("T.java", channel, suppressions, false) {}
    void visitFieldDecl(FieldDecl* decl) override {
        // An entry is the field's name, a colon and the innermost class name, with "+" added when
        // Outer is anywhere on the stack; b inside Inner gives "b:Inner+".
        std::string entry = wcsToString(decl->name()->text()) + ":" + className();
        if (classNameInStack("Outer"))
            entry += "+";
        seen += (seen.empty() ? "" : " ") + entry;
    }
    std::string seen;
};

TEST_F(RuleVisitorTest, ClassNamesFollowTheWalk) {
    // class Outer { int a; class Inner { int b; interface I { int d; } }
    //               int c; { Outer.a++; } }
    LocalClass* outer = makeClass("Outer");
    LocalClass* inner = makeClass("Outer$Inner");
    // The interface does not become the current class name: its field d is recorded below under
    // Inner, the class around it.
    LocalInterface* face = new LocalInterface(nullptr, id("Outer$Inner$I"), "T.java", 1);
    FieldDecl* a = field("a");
    withMembers(face, {field("d")});
    withMembers(inner, {field("b"), face});
    withMembers(outer, {a, inner, field("c"),
                        block({exprStmt(new PostIncrementExpr(new ComponentRef(outer, a)))})});

    ClassNameRecorder rule(channel, suppressions);
    outer->accept(rule);
    // The initializer block meets field a at its use (Outer.a); Outer itself,
    // met there as the qualifier, is not walked again, and the names stay
    // balanced.
    EXPECT_EQ(rule.seen, "a:Outer+ b:Inner+ d:Inner+ c:Outer+ a:Outer+");
    // Each name pushed during the walk must be popped again, or a rule would credit later reports
    // to a class it has already left.
    EXPECT_EQ(rule.className(), "");
    EXPECT_FALSE(rule.classNameInStack("Outer"));
    EXPECT_EQ(rule.parentCount(), 0);
}

// Only the part of a name after its last '$' is kept, so "a$b$Deep" is found as "Deep" and
// "Outer$Inner" only as "Inner". Lookups search the whole stack and respect letter case.
TEST_F(RuleVisitorTest, ClassNameStackByHand) {
    ProbeRule rule("T.java", channel, suppressions);
    // A fresh rule already finds the empty name on its stack; the same question after the extra
    // pops below gets the opposite answer.
    EXPECT_TRUE(rule.classNameInStack(""));
    rule.pushClassName(makeClass("Outer"));
    rule.pushClassName(makeClass("Outer$Inner"));
    rule.pushClassName(makeClass("a$b$Deep"));
    EXPECT_EQ(rule.className(), "Deep");
    EXPECT_TRUE(rule.classNameInStack("Outer"));
    EXPECT_TRUE(rule.classNameInStack("Inner"));
    EXPECT_FALSE(rule.classNameInStack("Outer$Inner"));
    EXPECT_FALSE(rule.classNameInStack("outer"));
    rule.popClassName();
    EXPECT_EQ(rule.className(), "Inner");
    rule.popClassName();
    EXPECT_EQ(rule.className(), "Outer");
    // Popping past the bottom is harmless and leaves the empty name.
    for (int i = 0; i < 10; ++i)
        rule.popClassName();
    // className() still answers "" when nothing is left to name, so an empty result does not tell
    // whether the empty name is on the stack.
    EXPECT_EQ(rule.className(), "");
    EXPECT_FALSE(rule.classNameInStack(""));
    // The surplus pops must not be counted as a debt: the very next push is the current class
    // again.
    rule.pushClassName(makeClass("Again"));
    EXPECT_EQ(rule.className(), "Again");
}

} // namespace
