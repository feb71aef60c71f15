// The shape of the rule tables: a Java source (one file, Test.java, unless
// the case names its files) and the reports it must give; the description,
// severity word and item are the rule's and stand once per table.
//
// A case gives its reports either as a list (file and line, class, message)
// or, with an empty list, as marker comments in the Java text, on the line
// that must report:
//     "  int y; // expect [A] Make package instance variable \"y\" ...\n"
//     "  int a, b; /* expect [A] first */ /* expect [A] second */\n"
// The class in brackets may be empty (a report outside every class). A
// "//" marker runs to the end of its line, a "/*" marker to its "*/".
// Marked reports are expected in source order: the files in the case's
// order, then by line, then left to right; a rule that reports in another
// order lists its reports instead.
#pragma once

#include "tests/rules/RuleHarness.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

struct ExpectedReport {
    std::string at; // "file:line"
    std::string className;
    std::string message;
};

struct RuleCase {
    const char* name;
    std::vector<JavaSource> sources;
    std::vector<ExpectedReport> reports;
};

// The reports that the marker comments of the sources ask for, in source
// order. A marker without its closing bracket (or "*/") is taken as far as
// it goes and shows up in the comparison.
inline std::vector<ExpectedReport> markedReports(const std::vector<JavaSource>& sources) {
    static const std::string lineMarker = "// expect [";
    static const std::string blockMarker = "/* expect [";
    std::vector<ExpectedReport> reports;
    for (const JavaSource& source : sources) {
        // The plain layout shows the file's base name.
        const std::string file = source.name.substr(source.name.rfind('/') + 1);
        int line = 1;
        std::size_t start = 0;
        while (start <= source.text.size()) {
            std::size_t end = source.text.find('\n', start);
            if (end == std::string::npos)
                end = source.text.size();
            const std::string text = source.text.substr(start, end - start);
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t toEnd = text.find(lineMarker, at);
                const std::size_t block = text.find(blockMarker, at);
                const std::size_t found = std::min(toEnd, block);
                if (found == std::string::npos)
                    break;
                const bool isBlock = found == block;
                const std::size_t open = found + lineMarker.size();
                std::size_t close = text.find(']', open);
                if (close == std::string::npos)
                    close = text.size();
                std::size_t last = isBlock ? text.find("*/", close) : text.size();
                if (last == std::string::npos)
                    last = text.size();
                std::string message = close < last ? text.substr(close + 1, last - close - 1) : "";
                const std::size_t first = message.find_first_not_of(' ');
                message = first == std::string::npos
                              ? std::string()
                              : message.substr(first, message.find_last_not_of(' ') - first + 1);
                reports.push_back(
                    {file + ":" + std::to_string(line), text.substr(open, close - open), message});
                at = isBlock ? last + 2 : text.size();
            }
            ++line;
            start = end + 1;
        }
    }
    return reports;
}

// What the plain rule layout shows for the reports, in order.
inline std::string ruleReportText(const std::string& description, const std::string& severityWord,
                                  const std::string& item,
                                  const std::vector<ExpectedReport>& reports) {
    std::string text;
    for (const ExpectedReport& report : reports)
        text += "[" + report.at + "] " + description + "\n   " + severityWord + ": Torvane item " +
                item + " in class " + report.className + "\n   " + report.message + "\n\n";
    return text;
}

// The same for a case: its list of reports, or its marked ones when the
// list is empty.
inline std::string ruleReportText(const std::string& description, const std::string& severityWord,
                                  const std::string& item, const RuleCase& c) {
    return ruleReportText(description, severityWord, item,
                          c.reports.empty() ? markedReports(c.sources) : c.reports);
}

// A source in Test.java.
inline std::vector<JavaSource> testJava(const char* text) {
    return {{"Test.java", text}};
}

// A harness that checks one rule against a table of cases: each case's
// report is the one it lists or marks, and its sources parse.
class RuleCaseHarness : public RuleHarness {
protected:
    template <class Rule>
    void expectCases(std::span<const RuleCase> cases, const std::string& description,
                     const std::string& severityWord, const std::string& item) {
        for (const RuleCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(report<Rule>(c.sources), ruleReportText(description, severityWord, item, c));
            EXPECT_TRUE(parsed) << parserOutput;
        }
    }
};
