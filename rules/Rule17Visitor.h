// Rule 17: a for statement without an increment part.
#pragma once

#include "rules/RuleVisitor.h"

class Rule17Visitor : public RuleVisitor {
public:
    Rule17Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // Only the body is walked on: loops nested in it are examined.
    void visitForStmt(ForStmt* stmt) override;
};
