#include "rules/Rule03Visitor.h"

#include "frontend/javanode.h"

Rule03Visitor::Rule03Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Switch statement with bad case");
    ruleNumber("3");
    severity("PSV");
}

// The selector is not walked; entering the first group reports nothing.
void Rule03Visitor::visitSwitchStmt(SwitchStmt* stmt) {
    ScopedPush<unsigned char> groups(groupLeft_, true);
    ParentScope parent(*this, stmt);
    if (stmt->body() != nullptr)
        stmt->body()->accept(*this);
}

void Rule03Visitor::visitSwitchLabelStmt(SwitchLabelStmt* stmt) {
    if (groupLeft_.empty()) {
        RuleVisitor::visitSwitchLabelStmt(stmt);
        return;
    }
    // The position is still the one of the previous group.
    if (!groupLeft_.back())
        warning("Missing break or return");
    groupLeft_.back() = false;
    {
        ParentScope parent(*this, stmt);
        if (stmt->statement() != nullptr)
            stmt->statement()->accept(*this);
    }
    setSourceInfo(stmt->sourceInfo());
}

void Rule03Visitor::leaveGroup() {
    if (!groupLeft_.empty())
        groupLeft_.back() = true;
}

void Rule03Visitor::visitBreakStmt(BreakStmt*) {
    leaveGroup();
}

void Rule03Visitor::visitContinueStmt(ContinueStmt*) {
    leaveGroup();
}

void Rule03Visitor::visitReturnStmt(ReturnStmt*) {
    leaveGroup();
}

void Rule03Visitor::visitThrowStmt(ThrowStmt*) {
    leaveGroup();
}

// A method called from an initializer block is met there as the callee and
// would be examined a second time: it is examined where it is declared.
