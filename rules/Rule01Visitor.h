// Rule 1: local variables of a method that are never used. Each method body
// is walked twice: once to collect its local variables, once to strike out
// every variable that is used; what is left is reported, in name order.
// Constructor bodies and field initializers are not examined, and
// parameters are never reported.
#pragma once

#include "rules/NameSet.h"
#include "rules/RuleVisitor.h"

class Rule01Visitor : public RuleVisitor {
public:
    Rule01Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitArrayType(ArrayType* type) override;
    void visitLocalClass(LocalClass* type) override;
    void visitVarDecl(VarDecl* decl) override;
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override;
    void visitNewExpr(NewExpr* expr) override;
    void visitDeclStmt(DeclStmt* stmt) override;

private:
    // Walks what a class declared inside the method runs (its methods,
    // constructors, initializers and member classes) for uses of the
    // method's variables.
    void walkUsesInLocalClass(LocalClass* type);

    NameSet<VarDecl> variables_;
    bool collecting_ = true;
    bool inFunction_ = false;
    bool inDeclaration_ = false;
    int initializerDepth_ = 0;
};
