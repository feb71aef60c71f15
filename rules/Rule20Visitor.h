// Rule 20: names of the instance methods a class declares match the pattern
// of "methodregexp", with its modifier filter.
#pragma once

#include "rules/NamingRule.h"

struct NamingRegexps;

class Rule20Visitor : public NamingRule {
public:
    Rule20Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
};
