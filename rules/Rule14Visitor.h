// Rule 14: two String objects compared with == or !=. The report carries
// the line of the statement last met (expression statement, if, while, do).
#pragma once

#include "rules/RuleVisitor.h"

class Rule14Visitor : public RuleVisitor {
public:
    Rule14Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCompoundStmt(CompoundStmt* stmt) override;
    void visitIfStmt(IfStmt* stmt) override;
    void visitWhileStmt(WhileStmt* stmt) override;
    void visitDoWhileStmt(DoWhileStmt* stmt) override;
    // The operands are not walked.
    void visitEQExpr(EQExpr* expr) override;
    void visitNEExpr(NEExpr* expr) override;
    // Field initializers are not examined.
    void visitFieldDecl(FieldDecl* field) override;
    // A method's body is examined where the method is declared, not where
    // it is called.
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override;

private:
    void checkComparison(BinaryExprNode* expr, const char* op);

    bool inFunction_ = false;
};
