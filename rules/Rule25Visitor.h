// Rule 25: names of the class (static) variables a class declares match the
// pattern of "classvariableregexp", with its modifier filter.
#pragma once

#include "rules/NamingRule.h"

struct NamingRegexps;

class Rule25Visitor : public NamingRule {
public:
    Rule25Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
};
