#include "rules/Rule16Visitor.h"

#include "frontend/javanode.h"

Rule16Visitor::Rule16Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Provide \"default:\" label for each switch statement");
    ruleNumber("16");
    severity("PV");
}

void Rule16Visitor::visitSwitchStmt(SwitchStmt* stmt) {
    ScopedPush<unsigned char> labels(hasDefault_, false);
    {
        ParentScope parent(*this, stmt);
        if (stmt->body() != nullptr)
            stmt->body()->accept(*this);
    }
    if (!hasDefault_.back())
        warningAt(stmt->sourceInfo(), "Missing \"default:\" label");
}

void Rule16Visitor::visitSwitchLabelStmt(SwitchLabelStmt* stmt) {
    if (!hasDefault_.empty()) {
        for (NodeLink* cell = stmt->labels(); cell != nullptr; cell = cell->next)
            if (cell->label() != nullptr && cell->label()->code() == NodeKind::DefaultLabel)
                hasDefault_.back() = true;
    }
    ParentScope parent(*this, stmt);
    if (stmt->statement() != nullptr)
        stmt->statement()->accept(*this);
}

// A method called from an initializer block is met there as the callee and
// would be examined a second time: it is examined where it is declared.
