// Rule 11: per class, the first public or package member declared after a
// private or protected one.
#pragma once

#include "rules/RuleVisitor.h"

class FunctionDecl;

class Rule11Visitor : public RuleVisitor {
public:
    Rule11Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // A member class starts afresh and leaves the outer class afresh too.
    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* field) override;
    // A method named main is left alone.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitLocalInterface(LocalInterface* type) override;
    void visitImplicitConstructorDecl(ImplicitConstructorDecl* decl) override;
    // Instance initializer blocks are not walked: a field or method named in
    // one is a use, not a declaration in member order.
    void visitBlockStmt(BlockStmt* stmt) override;

private:
    // Marks a private or protected member, or reports an open one met after
    // such a member: (Public or Package) + text before the name, + after it.
    void checkMember(const SourceInfo& position, const JavaModifiers& modifiers,
                     const std::string& opening, const std::string& name,
                     const std::string& closing);

    bool seenPrivate_ = false;
    bool reported_ = false;
};
