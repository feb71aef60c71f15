/*
 * Warns at an if statement whose else branch isEmptyStatement accepts; neither branch is walked,
 * so the later if statements of an else-if chain are not examined.
 */
#include "rules/Rule64Visitor.h"

#include "frontend/javanode.h"

Rule64Visitor::Rule64Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid if-statements with empty else body ");
    ruleNumber("43");
    severity("I");
}

void Rule64Visitor::visitIfStmt(IfStmt* stmt) {
    if (isEmptyStatement(stmt->elseStmt()))
        warningAt(stmt->sourceInfo(), "Consider providing a body for the if-else statement");
}
