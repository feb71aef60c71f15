/*
 * Warns about a for statement without a condition before walking its body, so the warning for an
 * outer loop comes before those for the loops nested in it.
 */
#include "rules/Rule66Visitor.h"

#include "frontend/javanode.h"

Rule66Visitor::Rule66Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Provide condition in for-statement");
    ruleNumber("45");
    severity("PV");
}

void Rule66Visitor::visitForStmt(ForStmt* stmt) {
    if (stmt->condition() == nullptr)
        warningAt(stmt->sourceInfo(), "Condition in \"for\" statement may be missing");
    ParentScope parent(*this, stmt);
    if (Stmt* body = stmt->body())
        body->accept(*this);
}
