/*
 * Warns at a for statement whose body isEmptyStatement accepts; the handler walks neither header
 * nor body, so a for statement nested in the body is not examined.
 */
#include "rules/Rule60Visitor.h"

#include "frontend/javanode.h"

Rule60Visitor::Rule60Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Avoid for-statements with empty body ");
    ruleNumber("39");
    severity("PV");
}

void Rule60Visitor::visitForStmt(ForStmt* stmt) {
    if (isEmptyStatement(stmt->body()))
        warningAt(stmt->sourceInfo(), "Consider providing a body for the for statement");
}
