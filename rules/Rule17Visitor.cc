/*
 * Reports a for statement whose update part is absent, then goes on into its body, so an outer
 * loop is reported before the loops nested in it.
 */
#include "rules/Rule17Visitor.h"

#include "frontend/javanode.h"

Rule17Visitor::Rule17Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Provide incremental in for-statement or use while-statement");
    ruleNumber("17");
    severity("I");
}

void Rule17Visitor::visitForStmt(ForStmt* stmt) {
    // The condition plays no part: for (;;) and for (; i < n;) are both reported.
    if (stmt->update() == nullptr)
        warningAt(stmt->sourceInfo(), "Third argument to \"for\" statement may be missing");
    if (Stmt* body = stmt->body())
        body->accept(*this);
}
