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

private:
    bool inFunction_ = false;
};
