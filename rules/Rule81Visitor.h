// Rule 60: an assignment nested in another (a = b = 0, a += b = 1), once per
// expression statement, at the line of the statement last met.
#pragma once

#include "rules/RuleVisitor.h"

class Rule81Visitor : public RuleVisitor {
public:
    Rule81Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCompoundStmt(CompoundStmt* stmt) override;
    // Only the right operand of an assignment is walked.
    void visitModifyExpr(ModifyExpr* expr) override;
    void visitPlusModifyExpr(PlusModifyExpr* expr) override;
    void visitMinusModifyExpr(MinusModifyExpr* expr) override;
    void visitMultModifyExpr(MultModifyExpr* expr) override;
    void visitDivModifyExpr(DivModifyExpr* expr) override;
    void visitModModifyExpr(ModModifyExpr* expr) override;
    void visitAndModifyExpr(AndModifyExpr* expr) override;
    void visitXorModifyExpr(XorModifyExpr* expr) override;
    void visitIorModifyExpr(IorModifyExpr* expr) override;
    void visitLShiftModifyExpr(LShiftModifyExpr* expr) override;
    void visitRShiftModifyExpr(RShiftModifyExpr* expr) override;
    void visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* expr) override;
    // Variable and field initializers are not examined.
    void visitVarDecl(VarDecl* decl) override;
    void visitFieldDecl(FieldDecl* field) override;

private:
    void assignment(BinaryExprNode* expr, const char* op);

    bool inAssign_ = false;
    bool reported_ = false;
    std::string outerOp_ = "=";
    std::string innerOp_ = "=";
};
