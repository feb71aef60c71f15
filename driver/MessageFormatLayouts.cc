/*
 * Composes the report layouts out of the basic format nodes. Each call builds a new tree, which
 * reads nothing until a message is rendered with it. Punctuation, blanks and line breaks are text
 * nodes of their own, so the visible layout is the elements read in order. Except for the line of
 * a rule report and the file name, a field the message lacks shows up as an "<UNKNOWN:...>"
 * marker.
 */
#include "driver/MessageFormat.h"

namespace {
CountedRef<MessageFormat> text(const char* value) {
    return makeTextFormat(value);
}

CountedRef<MessageFormat> field(const char* name) {
    return makeFieldFormat(name);
}

// The line, or nothing at all when the report has none.
CountedRef<MessageFormat> optionalLine() {
    // The condition keeps the marker of a plain field format out of the output: a report without a
    // line gives "[Foo.java:]" rather than "[Foo.java:<UNKNOWN:line>]".
    return makeConditionalFormat("line", makeSequenceFormat({field("line")}),
                                 makeSequenceFormat({}));
}
} // namespace

CountedRef<MessageFormat> makeRuleLayout(const std::string& usingIde) {
    std::vector<CountedRef<MessageFormat>> elements;
    if (usingIde != "visualstudio") {
        elements = {text("["), makeFileBaseNameFormat(), text(":"), optionalLine(), text("]")};
    } else {
        // This form keeps the whole path, as in "src/Foo.java(12) :".
        elements = {makeFilePathFormat(), text("("), optionalLine(), text(")"), text(" :")};
    }
    // Both forms share this tail. The temporary vector lives until the loop ends and its elements
    // are not const, so the handles can be moved out of it.
    for (CountedRef<MessageFormat>& element : std::vector<CountedRef<MessageFormat>>{
             text(" "), field("error description"), text("\n   "), field("severity"), text(": "),
             field("ruleset"), text(" item "), field("item"), text(" in class "), field("class"),
             text("\n   "), field("message"), text("\n")})
        elements.push_back(std::move(element));
    return makeSequenceFormat(std::move(elements));
}

CountedRef<MessageFormat> makeParserLayout() {
    // The line is a plain field here, so its absence is visible. A full report reads "Foo.java:12"
    // in quotes, a blank and the message, then ">>  " and the source line below it.
    return makeSequenceFormat({text("\""), makeFileBaseNameFormat(), text(":"), field("line"),
                               text("\" "), field("message"), text("\n>>  "), field("sourceline"),
                               text("\n")});
}

CountedRef<MessageFormat> makeSummaryLayout() {
    // The labels are padded with blanks to line up the numbers, so changing a label means
    // adjusting its padding. The block ends with a line break and four blanks.
    return makeSequenceFormat({
        text("Summary metrics:"),
        text("\n    "),
        text("Number of Classes:            "),
        field("numClasses"),
        text("  ( Final Classes:         "),
        field("numFinalClasses"),
        text("  )\n    "),
        text("Number of Interfaces:         "),
        field("numInterfaces"),
        text("\n    "),
        text("Number of Methods:            "),
        field("numMethods"),
        text("  ( Final Methods:         "),
        field("numFinalMethods"),
        text("  )\n    "),
        text("Number of Static Methods:     "),
        field("numStaticMethods"),
        text("  ( Final Static Methods:  "),
        field("numStaticFinalMethods"),
        text("  )\n    "),
        text("Number of Instance Variables: "),
        field("numFields"),
        text("  ( Finals:                "),
        field("numFinals"),
        text("  )\n    "),
        text("Number of Static Variables:   "),
        field("numStaticVar"),
        text("  ( Final Static:          "),
        field("numStaticFinalVar"),
        text("  )\n    "),
        text("Number of Lines Parsed:       "),
        field("numLinesParsed"),
        text("\n    "),
        text("Number of Files Parsed:       "),
        field("numFiles"),
        text("\n    "),
    });
}
