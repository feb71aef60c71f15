// Rule 50: unqualified calls of the class's own methods in expression
// statements, which would read better as this.name(). Each class body is
// walked twice: once to collect the class's own fields and instance methods
// by name, once to examine the expression statements of its methods,
// constructors and initializer blocks; a call nested in the arguments of
// another call is not examined. Every class (member, local and anonymous
// ones too) is examined against its own members; the class around it goes
// on with its own.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class BodyDecl;
class Decl;

class Rule71Visitor : public RuleVisitor {
public:
    Rule71Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitLocalClass(LocalClass* type) override;
    void visitFieldDecl(FieldDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitExplicitCallExpr(ExplicitCallExpr* expr) override;

private:
    // Walks the body of a method or constructor of the class in the
    // checking walk.
    void examineBody(BodyDecl* decl);

    // Fields and methods share one entry per name.
    NameSet<Decl> members_;
    bool collecting_ = true;
    // The expression statement being examined, none outside one.
    CompoundStmt* statement_ = nullptr;
    LocalClass* class_ = nullptr;
};
