// The shape of the parameterised rule tests: a case is one source in
// Test.java and the reports it must give, each as line, class and message,
// or, with no reports listed, as marker comments in the source (see
// RuleCaseTable.h); the description, severity word and item are the rule's.
#pragma once

#include "tests/rules/RuleCaseTable.h"

#include <ostream>
#include <string>
#include <vector>

namespace sourcecases {

struct Report {
    int line;
    std::string className;
    std::string message;
};

struct Case {
    std::string name;
    std::string source;
    std::vector<Report> reports;
};

// The reports of one rule in Test.java, in the plain rule layout.
inline std::string layout(const std::string& description, const std::string& severity,
                          const std::string& item, const std::vector<Report>& reports) {
    std::string text;
    for (const Report& r : reports)
        text += "[Test.java:" + std::to_string(r.line) + "] " + description + "\n   " + severity +
                ": Torvane item " + item + " in class " + r.className + "\n   " + r.message +
                "\n\n";
    return text;
}

// The same for a case: its listed reports, or its marked ones when it lists
// none.
inline std::string layout(const std::string& description, const std::string& severity,
                          const std::string& item, const Case& c) {
    if (c.reports.empty())
        return ruleReportText(description, severity, item,
                              markedReports({{"Test.java", c.source}}));
    return layout(description, severity, item, c.reports);
}

inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

inline std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace sourcecases
