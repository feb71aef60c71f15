// Rule 44: x = x op y, which x op= y says shorter. The report carries the
// line of the expression statement last met.
#pragma once

#include "rules/RuleVisitor.h"

class Rule65Visitor : public RuleVisitor {
public:
    Rule65Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitCompoundStmt(CompoundStmt* stmt) override;
    // Plain assignments only; the operands are not walked.
    void visitModifyExpr(ModifyExpr* expr) override;

private:
    // Whether the target is an operand of the chain of "+" below its top
    // node (a "+" or a "-"): the left sides always, the right sides of the
    // "+" nodes unless leftSideOnly (the target is concatenated to).
    bool inPlusChain(Node* chain, Node* target, bool leftSideOnly) const;
};
