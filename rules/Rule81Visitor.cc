/*
 * Walks the expression of each expression statement and reports an assignment met while the right
 * operand of another is being walked. All twelve assignment operators pass through one helper,
 * which keeps the outer and inner operator texts for the message. Two flags, reset around each
 * statement, tell whether an outer assignment is open and whether a report was already made.
 */
#include "rules/Rule81Visitor.h"

#include "frontend/javanode.h"

Rule81Visitor::Rule81Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Do not use embedded assignments");
    ruleNumber("60");
    severity("PV");
}

void Rule81Visitor::visitCompoundStmt(CompoundStmt* stmt) {
    setSourceInfo(stmt->sourceInfo());
    reported_ = false;
    inAssign_ = false;
    if (Node* expression = stmt->expression()) {
        ParentScope parent(*this, stmt);
        expression->accept(*this);
    }
    // The helper does not check that a statement is open, so flags left set would carry over to an
    // assignment met outside one.
    reported_ = false;
    inAssign_ = false;
}

// For a += b = 1 the outer call stores "+=" and walks b = 1; the inner call stores "=" and warns
// that "=" is nested inside of "+=". The inner right operand is not walked, so a = b = c = 0 gives
// one report.
void Rule81Visitor::assignment(BinaryExprNode* expr, const char* op) {
    (inAssign_ ? innerOp_ : outerOp_) = op;
    if (reported_)
        return;
    if (inAssign_) {
        positionAtEnclosingStatement();
        warning("Do not nest \"" + innerOp_ + "\" inside of \"" + outerOp_ + "\"");
        reported_ = true;
        return;
    }
    if (Node* value = expr->right()) {
        SaveAndRestore<bool> inAssign(inAssign_, true);
        ParentScope parent(*this, expr);
        ExpressionScope operand(*this);
        value->accept(*this);
    }
}

void Rule81Visitor::visitModifyExpr(ModifyExpr* expr) {
    assignment(expr, "=");
}
void Rule81Visitor::visitPlusModifyExpr(PlusModifyExpr* expr) {
    assignment(expr, "+=");
}
void Rule81Visitor::visitMinusModifyExpr(MinusModifyExpr* expr) {
    assignment(expr, "-=");
}
void Rule81Visitor::visitMultModifyExpr(MultModifyExpr* expr) {
    assignment(expr, "*=");
}
void Rule81Visitor::visitDivModifyExpr(DivModifyExpr* expr) {
    assignment(expr, "/=");
}
void Rule81Visitor::visitModModifyExpr(ModModifyExpr* expr) {
    assignment(expr, "%=");
}
void Rule81Visitor::visitAndModifyExpr(AndModifyExpr* expr) {
    assignment(expr, "&=");
}
void Rule81Visitor::visitXorModifyExpr(XorModifyExpr* expr) {
    assignment(expr, "^=");
}
void Rule81Visitor::visitIorModifyExpr(IorModifyExpr* expr) {
    assignment(expr, "|=");
}
void Rule81Visitor::visitLShiftModifyExpr(LShiftModifyExpr* expr) {
    assignment(expr, "<<=");
}
void Rule81Visitor::visitRShiftModifyExpr(RShiftModifyExpr* expr) {
    assignment(expr, ">>=");
}
void Rule81Visitor::visitZeroRShiftModifyExpr(ZeroRShiftModifyExpr* expr) {
    assignment(expr, ">>>=");
}

void Rule81Visitor::visitVarDecl(VarDecl*) {}

void Rule81Visitor::visitFieldDecl(FieldDecl*) {}
