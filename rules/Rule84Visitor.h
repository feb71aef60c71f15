// Rule 63: a floating-point parameter compared with == or !=, at the line of
// the statement last met. Only a parameter's declared type is known here:
// locals, fields and other expressions are not reported.
#pragma once

#include "rules/StatementPositionRule.h"

class Rule84Visitor : public StatementPositionRule {
public:
    Rule84Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    // The operands are not walked.
    void visitEQExpr(EQExpr* expr) override;
    void visitNEExpr(NEExpr* expr) override;

private:
    // Reports the left operand, else the right one.
    void checkComparison(BinaryExprNode* expr, const char* word);
    bool check(Node* operand, const char* word);
};
