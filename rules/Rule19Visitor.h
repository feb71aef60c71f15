// Rule 19: names of the instance variables a class declares match the
// pattern of "instancevariableregexp", with its modifier filter.
#pragma once

#include "rules/NamingRule.h"

struct NamingRegexps;

class Rule19Visitor : public NamingRule {
public:
    Rule19Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
};
