// Rule 45: a for statement without a condition.
#pragma once

#include "rules/RuleVisitor.h"

class Rule66Visitor : public RuleVisitor {
public:
    Rule66Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Reported at the for statement; only the body is walked on, so loops
    // nested in it are examined.
    void visitForStmt(ForStmt* stmt) override;
};
