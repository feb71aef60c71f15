// Rule 38: an if statement with an else branch whose then branch is another
// if statement, so that a reader may take the else for the inner if's.
#pragma once

#include "rules/RuleVisitor.h"

class Rule54Visitor : public RuleVisitor {
public:
    Rule54Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Reported at the outer if statement; both branches are walked on, the
    // condition is not.
    void visitIfStmt(IfStmt* stmt) override;
};
