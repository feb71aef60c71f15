// Rule 18: names of classes (member and local classes included) match the
// pattern of "classnameregexp", with its modifier filter.
#pragma once

#include "rules/NamingRule.h"

struct NamingRegexps;

class Rule18Visitor : public NamingRule {
public:
    Rule18Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* field) override;
};
