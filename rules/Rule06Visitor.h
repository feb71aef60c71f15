// Rule 6: methods named like a static method of an ancestor class. For each
// top-level class of the file the methods it declares are listed, then its
// ancestors among the analysed sources are walked, nearest first, and every
// method of the list named like a static method of an ancestor is reported,
// whatever its parameters. Member classes are not examined. The chain of
// ancestors ends at a class from the class path and on a cycle.
#pragma once

#include "rules/RuleVisitor.h"

#include <vector>

class Rule06Visitor : public RuleVisitor {
public:
    Rule06Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitParmDecl(ParmDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;

private:
    std::vector<NamedFunctionDecl*> methods_;
    AncestorWalk walk_;
};
