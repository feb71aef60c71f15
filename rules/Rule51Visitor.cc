/*
 * Passes the body of a while statement to the shared loop rule, with a message that names this
 * kind of loop.
 */
#include "rules/Rule51Visitor.h"

#include "frontend/javanode.h"

Rule51Visitor::Rule51Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : LoopDeclarationRule(std::move(fileName), channel, suppressions, numericSeverity,
                          "Variable Declaration in a while-statement") {
    description("Avoid declaring variables inside a while loop");
    ruleNumber("35");
    severity("PV");
}

void Rule51Visitor::visitWhileStmt(WhileStmt* stmt) {
    // The condition is not handed over, only the body is.
    walkLoopBody(stmt, stmt->body());
}
