// Rule 56: final static fields whose names hold small letters. Only the
// fields of top-level classes are examined, each once, where it is
// declared; member and local classes and interfaces are not.
#pragma once

#include "rules/RuleVisitor.h"

class Rule77Visitor : public RuleVisitor {
public:
    Rule77Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;
    void visitComponentRef(ComponentRef* expr) override;

private:
    // The top-level class whose body is walked.
    LocalClass* class_ = nullptr;
};
