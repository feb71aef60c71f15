// Rule 22: names of interfaces match the pattern of "interfaceregexp", with
// its modifier filter.
#pragma once

#include "rules/NamingRule.h"

struct NamingRegexps;

class Rule22Visitor : public NamingRule {
public:
    Rule22Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalInterface(LocalInterface* type) override;
};
