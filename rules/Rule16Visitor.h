// Rule 16: a switch statement without a default label, reported at the
// switch. An inner switch is reported before the switch that holds it.
#pragma once

#include "rules/RuleVisitor.h"

#include <vector>

class Rule16Visitor : public RuleVisitor {
public:
    Rule16Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitSwitchLabelStmt(SwitchLabelStmt* stmt) override;
    void visitSwitchStmt(SwitchStmt* stmt) override;

private:
    // One entry per switch being walked: whether it has a default label.
    std::vector<unsigned char> hasDefault_;
};
