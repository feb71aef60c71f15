// Rule 3: a statement group of a switch that falls through into the next
// group. A group counts as left when a break, continue, return or throw
// stands anywhere in it; the report names the group that falls through. The
// last group of a switch is never examined.
#pragma once

#include "rules/RuleVisitor.h"

#include <vector>

class Rule03Visitor : public RuleVisitor {
public:
    Rule03Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitSwitchLabelStmt(SwitchLabelStmt* stmt) override;
    void visitReturnStmt(ReturnStmt* stmt) override;
    void visitThrowStmt(ThrowStmt* stmt) override;
    void visitSwitchStmt(SwitchStmt* stmt) override;
    void visitBreakStmt(BreakStmt* stmt) override;
    void visitContinueStmt(ContinueStmt* stmt) override;

private:
    void leaveGroup();

    // One entry per switch being walked: whether its current group has left
    // the switch.
    std::vector<unsigned char> groupLeft_;
};
