/*
 * Passes the body of a for statement to the shared loop rule, which is given the message text at
 * construction.
 */
#include "rules/Rule50Visitor.h"

#include "frontend/javanode.h"

Rule50Visitor::Rule50Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : LoopDeclarationRule(std::move(fileName), channel, suppressions, numericSeverity,
                          "Variable Declaration in a for-statement") {
    description("Avoid declaring variables inside a for loop");
    ruleNumber("34");
    severity("PV");
}

void Rule50Visitor::visitForStmt(ForStmt* stmt) {
    // Only the body is handed over, not the loop header's own parts.
    walkLoopBody(stmt, stmt->body());
}
