// Rule 23: names of the parameters of top-level classes match the pattern
// of "methodparameterregexp", with its modifier filter: the parameters of
// methods and constructors, and the catch parameters of constructor bodies.
// Each name is checked once per class, at the first declaration met; member
// and local classes are not examined.
#pragma once

#include "rules/NameSet.h"
#include "rules/NamingRule.h"

class ParmDecl;
struct NamingRegexps;

class Rule23Visitor : public NamingRule {
public:
    Rule23Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity,
                  const NamingRegexps& naming);

    void visitLocalClass(LocalClass* type) override;
    void visitParmDecl(ParmDecl* parameter) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* method) override;

private:
    NameSet<ParmDecl> parameters_;
    bool outsideClass_ = true;
    bool inMethod_ = false;
};
