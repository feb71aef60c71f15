// Rule 14: two String objects compared with == or !=. The report carries
// the line of the statement last met (expression statement, if, while, do).
#pragma once

#include "rules/StatementPositionRule.h"

class Rule14Visitor : public StatementPositionRule {
public:
    Rule14Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The operands are not walked.
    void visitEQExpr(EQExpr* expr) override;
    void visitNEExpr(NEExpr* expr) override;

private:
    void checkComparison(BinaryExprNode* expr, const char* op);
};
