// Rule 15: += applied to a String. The report carries the line of the
// expression statement last met.
#pragma once

#include "rules/RuleVisitor.h"

class Rule15Visitor : public RuleVisitor {
public:
    Rule15Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitVarDecl(VarDecl* decl) override;
    void visitCompoundStmt(CompoundStmt* stmt) override;
    // The operands are not walked.
    void visitPlusModifyExpr(PlusModifyExpr* expr) override;
    // Field initializers are not examined.
    void visitFieldDecl(FieldDecl* field) override;
    // A method's body is examined where the method is declared, not where
    // it is called.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;

    // A class or interface is walked where it is declared, not again where
    // an expression names it (A.n, A.class): that would examine its
    // initializer blocks in the middle of another statement.
    void visitLocalClass(LocalClass* type) override;
    void visitLocalInterface(LocalInterface* type) override;

private:
    bool inFunction_ = false;
};
