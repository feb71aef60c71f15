// The shape of the rule tables: a Java source (one file, Test.java, unless
// the case names its files) and the reports it must give, each written as
// line, class and message; the description, severity word and item are the
// rule's and stand once per table.
#pragma once

#include "tests/rules/RuleHarness.h"

#include <string>
#include <vector>

struct ExpectedReport {
    const char* at; // "file:line"
    const char* className;
    std::string message;
};

struct RuleCase {
    const char* name;
    std::vector<JavaSource> sources;
    std::vector<ExpectedReport> reports;
};

// What the plain rule layout shows for the reports, in order.
inline std::string ruleReportText(const std::string& description, const std::string& severityWord,
                                  const std::string& item,
                                  const std::vector<ExpectedReport>& reports) {
    std::string text;
    for (const ExpectedReport& report : reports)
        text += std::string("[") + report.at + "] " + description + "\n   " + severityWord +
                ": Torvane item " + item + " in class " + report.className + "\n   " +
                report.message + "\n\n";
    return text;
}

// A source in Test.java.
inline std::vector<JavaSource> testJava(const char* text) {
    return {{"Test.java", text}};
}
