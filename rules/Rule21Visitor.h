// Rule 21: names of the local variables of top-level classes match the
// pattern of "localvariableregexp", with its modifier filter. Each name is
// checked once per class, at the first declaration met; member and local
// classes are not examined.
#pragma once

#include "rules/NameSet.h"
#include "rules/NamingRule.h"

class VarDecl;
struct NamingRegexps;

class Rule21Visitor : public NamingRule {
public:
    Rule21Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
    void visitVarDecl(VarDecl* variable) override;

private:
    NameSet<VarDecl> variables_;
    bool outsideClass_ = true;
};
