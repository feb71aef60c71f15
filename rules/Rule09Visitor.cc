/*
 * Warns about assignments met while inCondition_ is set, which visitIfStmt does for the condition
 * alone.
 */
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
    setSourceInfo(stmt->sourceInfo());
    if (Node* condition = stmt->condition()) {
        // The flag is restored before the branches are walked, so if (ok) x = 1; reports nothing.
        SaveAndRestore<bool> inCondition(inCondition_, true);
        condition->accept(*this);
    }
    if (Stmt* then = stmt->thenStmt())
        then->accept(*this);
    if (Stmt* otherwise = stmt->elseStmt())
        otherwise->accept(*this);
}

void Rule09Visitor::visitModifyExpr(ModifyExpr* expr) {
    // For if (a = b = c) the outer assignment gives one warning, naming a, and the inner one is
    // not visited.
    ExpressionScope operands(*this);
    if (inCondition_)
        warning("Assigning \"" + simpleNameOf(expr->left()) + "\" inside an if-statement ");
}

void Rule09Visitor::visitEQExpr(EQExpr* expr) {
    visitBinaryExpr(expr);
}
