/*
 * Checks the kind of a for statement's body and warns unless it is a block.
 */
#include "rules/Rule53Visitor.h"

#include "frontend/javanode.h"

Rule53Visitor::Rule53Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Each for stmt should have a block");
    ruleNumber("37");
    severity("PV");
}

void Rule53Visitor::visitForStmt(ForStmt* stmt) {
    ParentScope parent(*this, stmt);
    // A missing body is reported like a single statement; the null test must come first, since the
    // kind is read through the pointer.
    if (stmt->body() == nullptr || stmt->body()->kind() != NodeKind::BlockStmt)
        warningAt(stmt->sourceInfo(), "Provide a block: \"for ( ... ) { statement(s) }\"");
}
