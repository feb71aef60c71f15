// Rule 26: names of the class (static) methods a class declares match the
// pattern of "classmethodregexp", with its modifier filter.
#pragma once

#include "rules/NamingRule.h"

struct NamingRegexps;

class Rule26Visitor : public NamingRule {
public:
    Rule26Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
};
