/*
 * Passes the body of a do-while statement to the shared loop rule, with a message that names this
 * kind of loop.
 */
#include "rules/Rule52Visitor.h"

#include "frontend/javanode.h"

Rule52Visitor::Rule52Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : LoopDeclarationRule(std::move(fileName), channel, suppressions, numericSeverity,
                          "Variable Declaration in a do-while statement") {
    description("Avoid declaring variables inside a do-while loop");
    ruleNumber("36");
    severity("PV");
}

void Rule52Visitor::visitDoWhileStmt(DoWhileStmt* stmt) {
    // The condition after the body is not handed over.
    walkLoopBody(stmt, stmt->body());
}
