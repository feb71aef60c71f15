#include "rules/Rule09Visitor.h"

#include "frontend/javanode.h"

Rule09Visitor::Rule09Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid assignment within an if condition");
    ruleNumber("9");
    severity("V");
}

void Rule09Visitor::visitIfStmt(IfStmt* stmt) {
    inCondition_ = true;
    setSourceInfo(stmt->sourceInfo());
    if (Node* condition = stmt->condition())
        condition->accept(*this);
    inCondition_ = false;
    if (Stmt* then = stmt->thenStmt())
        then->accept(*this);
    if (Stmt* otherwise = stmt->elseStmt())
        otherwise->accept(*this);
}

void Rule09Visitor::visitModifyExpr(ModifyExpr* expr) {
    incExpressionDepth();
    if (inCondition_)
        warning("Assigning \"" + simpleNameOf(expr->left()) + "\" inside an if-statement ");
    decExpressionDepth();
}

void Rule09Visitor::visitEQExpr(EQExpr* expr) {
    visitBinaryExpr(expr);
}
