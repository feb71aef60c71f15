/*
 * Checks the text that message formats produce, from single elements up to the complete rule,
 * parser and summary layouts. A format asks a message for fields by name, so the tests pair each
 * format with messages that have or lack certain fields and compare the full output. Most
 * expectations turn on what a missing field becomes: a plain field shows as "<UNKNOWN:name>", a
 * conditional takes its second branch, and the file formats give nothing.
 */
#include "driver/MessageFormat.h"
#include "driver/ErrorMessages.h"
#include "support/Diagnostics.h"
#include "tests/driver/TestMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Format = CountedRef<MessageFormat>;

// A message with just the listed fields, so that leaving one out tests the missing case.
CountedRef<Message> fields(std::vector<std::pair<std::string, std::string>> values) {
    return CountedRef<Message>(new FieldMessage(std::move(values)));
}

// Code "PV" appears in the layouts as "Possible Violation". The line is a parameter because -1
// stands for an unknown line.
CountedRef<Message> ruleReport(const std::string& file, int line) {
    return CountedRef<Message>(
        new JavaRuleMessage(false, file, line, "Foo", "1", "Avoid unused variables", "PV", "T"));
}
} // namespace

TEST(MessageFormat, ElementsAgainstPresentAndMissingFields) {
    // The path mixes both separators and has them in turn, so a cut at the last '/' or the last
    // '\' alone would be told apart from a cut at the first.
    CountedRef<Message> full = fields({{"x", "ex"}, {"file", "C:\\src/dir\\sub/Foo.java"}});
    CountedRef<Message> bare = fields({});
    // One row holds a format with its text for the full message and for the bare one. An empty
    // handle is allowed as a branch or a sequence element and adds no text.
    struct Case {
        const char* what;
        Format format;
        const char* onFull;
        const char* onBare;
    } cases[] = {
        {"text", makeTextFormat("lit"), "lit", "lit"},
        {"field", makeFieldFormat("x"), "ex", "<UNKNOWN:x>"},
        {"conditional", makeConditionalFormat("x", makeTextFormat("yes"), makeTextFormat("no")),
         "yes", "no"},
        {"conditional with empty branches", makeConditionalFormat("x", Format(), Format()), "", ""},
        {"base name after the last of '/' and '\\'", makeFileBaseNameFormat(), "Foo.java", ""},
        {"file path", makeFilePathFormat(), "C:\\src/dir\\sub/Foo.java", ""},
        {"sequence with an empty element",
         makeSequenceFormat(
             {makeTextFormat("<"), Format(), makeFieldFormat("x"), makeTextFormat(">")}),
         "<ex>", "<<UNKNOWN:x>>"},
        {"empty sequence", makeSequenceFormat({}), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format->format(full), c.onFull) << c.what;
        EXPECT_EQ(c.format->format(bare), c.onBare) << c.what;
    }
}

// A separator at position 0 counts like one further on, so "/Foo.java" gives "Foo.java". With a
// separator at the very end, as in "/src/", nothing is left.
TEST(MessageFormat, BaseNameIsTheTextAfterTheLastSeparator) {
    struct Case {
        const char* file;
        const char* base;
    } cases[] = {
        {"/Foo.java", "Foo.java"}, // a source in the root directory
        {"\\Foo.java", "Foo.java"},
        {"Foo.java", "Foo.java"},
        {"/src\\pkg/Foo.java", "Foo.java"},
        {"/src/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeFileBaseNameFormat()->format(fields({{"file", c.file}})), c.base) << c.file;
        // The same paths go through the parser layout, which must cut them in the same way:
        // "/src/" gives "\":3\" m" with no name before the colon.
        EXPECT_EQ(makeParserLayout()->format(fields(
                      {{"file", c.file}, {"line", "3"}, {"message", "m"}, {"sourceline", "s"}})),
                  std::string("\"") + c.base + ":3\" m\n>>  s\n")
            << c.file;
    }
}

TEST(MessageFormat, ElementsHoldTheirPartsAlive) {
    Format inner = makeTextFormat("kept");
    Format outer = makeSequenceFormat({inner, inner});
    // One reference is the local handle and two are the elements of the sequence; the temporary
    // list has already let go of its own.
    EXPECT_EQ(inner->referenceCount(), 3);
    // The count falls to 2, and the text must survive on the references of the sequence alone.
    inner.release();
    EXPECT_EQ(outer->format(fields({})), "keptkept");
}

// "visualstudio" gives the full path with the line in parentheses; the other values give the base
// name in brackets. With line -1 the number is left out but its punctuation stays: "[Foo.java:]"
// and "C:\src\Foo.java() :".
TEST(RuleLayout, PlainAndIdeForms) {
    const std::string rest = " Avoid unused variables\n"
                             "   Possible Violation: Torvane item 1 in class Foo\n"
                             "   T\n";
    struct Case {
        const char* usingIde;
        int line;
        std::string expected;
    } cases[] = {
        {"msvisualstudio", 12, "[Foo.java:12]" + rest},
        {"msvisualstudio", -1, "[Foo.java:]" + rest},
        {"visualstudio", 12, "C:\\src\\Foo.java(12) :" + rest},
        {"visualstudio", -1, "C:\\src\\Foo.java() :" + rest},
        {"", 7, "[Foo.java:7]" + rest},
        {"Visual_Studio", 7, "[Foo.java:7]" + rest}, // only the normalised value counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeRuleLayout(c.usingIde)->format(ruleReport("C:\\src\\Foo.java", c.line)),
                  c.expected)
            << c.usingIde << " line " << c.line;
    }
}

// makeRuleLayout() compares the value as it is given, so the option text has to go through
// normalize_name() first. Case, '_' and '-' then make no difference, but a space does: "visual
// studio" gets the plain form.
TEST(RuleLayout, OptionValuesAsTheOptionLibraryNormalisesThem) {
    struct Case {
        const char* option;
        bool ide;
    } cases[] = {
        {"Visual_Studio", true},     {"visual-studio", true},   {"VISUALSTUDIO", true},
        {"ms_visual_studio", false}, {"msvisualstudio", false}, {"visual studio", false},
    };
    for (const Case& c : cases) {
        std::string text =
            makeRuleLayout(normalize_name(c.option))->format(ruleReport("/src/Foo.java", 3));
        // The first line is enough, because the two forms differ nowhere else.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.ide
                                                       ? "/src/Foo.java(3) : Avoid unused variables"
                                                       : "[Foo.java:3] Avoid unused variables")
            << c.option;
    }
}

// A JavaMessage has no file or line, and these are simply left out, which gives "[:]". The rule's
// own fields have no such fallback and show their names instead.
TEST(RuleLayout, MissingFieldsShowAsUnknown) {
    CountedRef<Message> plain(new JavaMessage(true, "no rule here"));
    EXPECT_EQ(makeRuleLayout("msvisualstudio")->format(plain),
              "[:] <UNKNOWN:error description>\n"
              "   <UNKNOWN:severity>: <UNKNOWN:ruleset> item <UNKNOWN:item> in class "
              "<UNKNOWN:class>\n"
              "   no rule here\n");
}

TEST(ParserLayout, QuotedBaseNameLineTextAndSourceLine) {
    // The second message has no source line, and only that part turns into the unknown mark. In
    // the first the four spaces of the source follow the two of the layout.
    struct Case {
        CountedRef<Message> message;
        const char* expected;
    } cases[] = {
        {fields({{"file", "/work/src/Bar.java"},
                 {"line", "7"},
                 {"message", "syntax error"},
                 {"sourceline", "    int x = ;"}}),
         "\"Bar.java:7\" syntax error\n>>      int x = ;\n"},
        {fields({{"file", "Bar.java"}, {"line", "9"}, {"message", "no source"}}),
         "\"Bar.java:9\" no source\n>>  <UNKNOWN:sourceline>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeParserLayout()->format(c.message), c.expected);
}

TEST(SummaryLayout, BlockByteForByte) {
    // The numbers differ from one another, so two swapped fields would show.
    CountedRef<Message> summary(
        new JavaMetricMessage(12, 3, 4, 120, 5, 16, 7, 80, 9, 10, 11, 1234567, 42));
    // A counter takes at least six columns; 1234567 has seven digits and is not cut, so it ends
    // one column further right than the 42 below it. The text ends with four spaces and no line
    // end, which the caller has to add.
    EXPECT_EQ(makeSummaryLayout()->format(summary),
              "Summary metrics:\n"
              "    Number of Classes:                12  ( Final Classes:              3  )\n"
              "    Number of Interfaces:              4\n"
              "    Number of Methods:               120  ( Final Methods:              5  )\n"
              "    Number of Static Methods:         16  ( Final Static Methods:       7  )\n"
              "    Number of Instance Variables:     80  ( Finals:                     9  )\n"
              "    Number of Static Variables:       10  ( Final Static:              11  )\n"
              "    Number of Lines Parsed:       1234567\n"
              "    Number of Files Parsed:           42\n"
              "    ");
}
