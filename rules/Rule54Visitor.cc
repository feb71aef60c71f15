/*
 * Checks the shape of each if statement it reaches, then goes on into its branches, so nested ifs
 * and else-if chains are checked too.
 */
#include "rules/Rule54Visitor.h"

#include "frontend/javanode.h"

Rule54Visitor::Rule54Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid dangling else statements");
    ruleNumber("38");
    severity("PV");
}

void Rule54Visitor::visitIfStmt(IfStmt* stmt) {
    ParentScope parent(*this, stmt);
    Stmt* then = stmt->thenStmt();
    // A then branch in braces is a block and passes. In if (a) if (b) x(); else y(); the else
    // belongs to the inner if, so the outer one has none and is not reported.
    if (then != nullptr && then->kind() == NodeKind::IfStmt && stmt->elseStmt() != nullptr)
        warningAt(stmt->sourceInfo(),
                  "Possible confusion: which \"if\" does the \"else\" belong to?");
    if (then != nullptr)
        then->accept(*this);
    if (Stmt* otherwise = stmt->elseStmt())
        otherwise->accept(*this);
}
