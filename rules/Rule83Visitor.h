// Rule 62: every use of the negation operator "!", at the line of the
// statement last met.
#pragma once

#include "rules/StatementPositionRule.h"

class Rule83Visitor : public StatementPositionRule {
public:
    Rule83Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The operand is not walked: a negation inside another is not seen.
    void visitTruthNotExpr(TruthNotExpr* expr) override;
};
