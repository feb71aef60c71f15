// Rule 10: instance variables of classes that are not private.
#pragma once

#include "rules/RuleVisitor.h"

class Rule10Visitor : public RuleVisitor {
public:
    Rule10Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Classes are walked as the rule base walks them: name, body, name.
    void visitFieldDecl(FieldDecl* field) override;
    // Interfaces, method and constructor bodies are not examined.
    void visitLocalInterface(LocalInterface* type) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;
    // Nor instance initializer blocks: the fields used in them are not
    // declared there.
    void visitBlockStmt(BlockStmt* stmt) override;
};
