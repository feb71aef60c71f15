// Rule 5: fields that hide a field of an ancestor class. For each class of
// the file (member classes included) the fields it declares are listed, then
// its ancestors among the analysed sources are walked, nearest first, and
// every field of the list named like a field of an ancestor that is not
// private is reported once per such ancestor. The chain of ancestors ends
// at a class from the class path and on a cycle.
#pragma once

#include "rules/RuleVisitor.h"

#include <string>
#include <vector>

class Rule05Visitor : public RuleVisitor {
public:
    Rule05Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitParmDecl(ParmDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;

private:
    std::vector<FieldDecl*> fields_;
    AncestorWalk walk_;
};
